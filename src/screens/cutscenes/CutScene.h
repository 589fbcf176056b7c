#pragma once

#include "ui/GSLayer.h"
#include "ui/widgets/XButtonGroup.h"

// What the opening and the ending share: a black veil that lifts as they begin and falls as they end,
// and a group for their buttons.
class CutScene : public GSLayer {
public:
    bool init() override;
    bool handleEvent(XTouchEvent* event) override;

protected:
    // The veil covers everything of a lower z.
    static constexpr int kVeilZ = 4;

    XButtonGroup* buttons() const { return m_buttons; }
    // Lets the veil fall and then calls overCallBack(). A second call does nothing.
    void fadeAway();
    virtual void overCallBack() = 0;

private:
    engine::Ref<XButtonGroup> m_buttons;
    engine::Node* m_veil = nullptr;
    bool m_fading = false;
};
