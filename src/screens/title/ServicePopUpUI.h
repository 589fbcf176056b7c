#pragma once

#include "ui/popups/PopupUILayer.h"
#include "ui/widgets/XButtonGroup.h"

#include <optional>
#include <vector>

class AnimationElement;

// Two pages in one window, which a swipe in either direction exchanges: what the host says about the game,
// and a short help. The title screen and the hangar open it.
class ServicePopUpUI : public PopupUILayer {
public:
    static ServicePopUpUI* createWithAttribute(PopupUIDelegate* opener)
    {
        return engine::make<ServicePopUpUI>(opener);
    }
    bool init(PopupUIDelegate* opener);

    void cycle(float dt) override;
    bool handleEvent(XTouchEvent* event) override;
    void actionPerformed(XActionEvent*) override { close(); }

private:
    void initLayout();
    void addCloseButton(XSprite* frame);
    void addSwipeHints(XSprite* frame);
    void handleSwipe(const XTouchEvent& event);
    // Both pages move by the distance, in design points.
    void slide(float distance);

    engine::Ref<XButtonGroup> m_buttons;
    engine::Node* m_shownPage = nullptr;
    engine::Node* m_otherPage = nullptr;
    std::vector<AnimationElement*> m_swipeHints;
    std::optional<float> m_swipeStartX;
    bool m_sliding = false;
};
