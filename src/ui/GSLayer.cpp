/*
 * Begins a screen by having Utilities remove two backgrounds, and later tints a share button white
 * or grey by what isCanShareShot() answers.
 */
#include "ui/GSLayer.h"

#include "app/Utilities.h"
#include "ui/widgets/XButton.h"

bool GSLayer::init()
{
    if (!Layer::init())
        return false;
    Utilities::getInstance()->removeStageBg();
    Utilities::getInstance()->removeSummeryBg();
    return true;
}

void GSLayer::refreshShareShotBtn(XButton* button)
{
    constexpr engine::Color kUnavailable{166, 166, 166};
    if (!button)
        return;
    button->setStatus(kButtonNormal);
    button->setBtnColor(isCanShareShot() ? engine::kWhite : kUnavailable);
}
