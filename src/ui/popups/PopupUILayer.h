#pragma once

#include "ui/input/XActionEvent.h"
#include "ui/popups/IUIConst.h"
#include "ui/popups/PopPanel.h"
#include "ui/popups/PopupUIDelegate.h"

class GSLayer;

// Base of the pop-up windows: a panel of the overlay service that also stands in the pop-up registry.
// It builds nothing visible, swallows every key, and tells its opener when it closes.
class PopupUILayer : public PopPanel, public XActionListener {
public:
    static PopupUILayer* create(PopupUIDelegate* delegate) { return engine::make<PopupUILayer>(delegate); }
    bool init(PopupUIDelegate* delegate);
    ~PopupUILayer() override;

    // Hands the pop-up to the overlay service, which owns it from then on. The screen is not used.
    void show(IUIConst::PopUpUIId id, GSLayer* screen = nullptr);
    // Tells the delegate and leaves the scene. A second call does nothing.
    void close() override;
    void cleanup() override;
    IUIConst::PopUpUIId getPopUpId() const { return m_popUpId; }

    void cycle(float) override {}
    // True while the registry's top entry has this pop-up's id; subclasses use it as a gate.
    bool handleEvent(XTouchEvent* event) override;
    bool handleKeyClicked(kKeyCode) override { return true; }
    void actionPerformed(XActionEvent*) override {}

protected:
    PopupUIDelegate* getDelegate() const { return m_delegate; }

private:
    PopupUIDelegate* m_delegate = nullptr;
    IUIConst::PopUpUIId m_popUpId{};
};
