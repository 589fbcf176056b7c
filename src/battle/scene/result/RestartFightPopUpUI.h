#pragma once

#include "ui/popups/PopupUILayer.h"

class XButton;
class XButtonGroup;

// Asks whether to start the stage again with the plane that was just bought. The fight so far then counts
// as lost.
class RestartFightPopUpUI : public PopupUILayer {
public:
    static RestartFightPopUpUI* createWithAttribute(PopupUIDelegate* opener)
    {
        return engine::make<RestartFightPopUpUI>(opener);
    }
    bool init(PopupUIDelegate* opener);
    ~RestartFightPopUpUI() override;

    bool handleEvent(XTouchEvent* event) override;
    void actionPerformed(XActionEvent* event) override;

private:
    engine::Ref<XButtonGroup> m_buttons;
    XButton* m_yesButton = nullptr;
};
