/*
 * Supplies the shared positions, backdrop, board, question text and buttons for the battle's
 * panels. Positions start from centered(), so a parent has to stand at the view's origin for them
 * to fit.
 */
#include "battle/scene/panels/PanelLook.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/ColorLayer.h"
#include "services/Common.h"
#include "ui/Layout.h"
#include "ui/text/XLabel.h"
#include "ui/widgets/XButton.h"

using namespace engine;

namespace panelLook {

namespace {

constexpr float kHalfPairGap = 13;
constexpr int kQuestionSize = 26;

} // namespace

Point centered(float height)
{
    return Common::viewCenter() + Point(0, height);
}

Point leftOfPair(const XButton* button, float height)
{
    // Half the gap plus half the button: a button 100 wide is centred 63 left of the middle, and
    // an equal pair leaves 26 points between its edges.
    return centered(height) - Point(kHalfPairGap + button->getWidth() / 2, 0);
}

Point rightOfPair(const XButton* button, float height)
{
    return centered(height) + Point(kHalfPairGap + button->getWidth() / 2, 0);
}

Node* addBackdrop(Node* parent)
{
    return layout::add(parent, ColorLayer::create({0, 0, 0, kBackdropOpacity}), {});
}

XSprite* addBoard(Node* parent, float height, int z)
{
    return layout::addSprite(parent, kBoardPicture, centered(height), z);
}

void addQuestion(Node* parent, const char* text, Point position)
{
    layout::add(parent, XLabel::create(text, kQuestionSize, kAlignCenter), position);
}

void unfold(Node* board)
{
    // An earlier scaling still under way would work against the new one.
    board->stopAllActions();
    board->setScaleY(kFoldedScale);
    board->runAction(act::scaleTo(kUnfoldSeconds, 1));
}

XButton* button(const char* picture, const char* caption)
{
    XButton* made = layout::buttonOrBlind(XButton::createWithHighlight(picture));
    // Without a caption the button keeps just its background picture.
    if (caption)
        made->setFrontImageScale(caption);
    return made;
}

XButton* yellowButton(const char* caption)
{
    return button("gameUI/gameUI/jiemian-huang.png", caption);
}

XButton* blueButton(const char* caption)
{
    return button("gameUI/gameUI/jiemian-lan.png", caption);
}

} // namespace panelLook
