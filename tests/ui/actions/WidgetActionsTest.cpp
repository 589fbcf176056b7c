/*
 * Runs actions on nodes in a live scene, frame by frame, and compares what they do to the node
 * with the expected course. A frame is a sixtieth of a second, so 30 steps are half of an action
 * of one second. Some checks follow the whole course, others only its middle and its end.
 */
#include "engine/actions/Actions.h"
#include "support/WidgetFixture.h"
#include "ui/actions/XFadeTo.h"
#include "ui/actions/XProgressTo.h"
#include "ui/actions/XRemove.h"
#include "ui/actions/XShake.h"
#include "ui/actions/XTypeWriting.h"
#include "ui/text/XStyledLabel.h"

using namespace engine;

namespace {

using WidgetActionsTest = WidgetFixture;

TEST_F(WidgetActionsTest, AShakeJumpsOnceAPeriodAndGoesHomeEvenWhenCutShort)
{
    constexpr Point kHome{100, 100};
    Node* node = add(Node::create(), kHome);
    node->runAction(XShake::create(1, 0.1f, 5, 0));
    int jumps = 0;
    // 27 frames are 0.45 s, which holds four periods of 0.1 s. The rectangle below has no height,
    // so y must not change.
    for (int frame = 0; frame < 27; ++frame) {
        const Point before = node->getPosition();
        step();
        jumps += node->getPosition() != before;
        EXPECT_TRUE(Rect(95, 100, 10, 0).contains(node->getPosition()));
    }
    EXPECT_EQ(jumps, 4);
    node->stopAllActions();
    EXPECT_EQ(node->getPosition(), kHome);
}

TEST_F(WidgetActionsTest, TypingRevealsWholeCharactersAndWholeTags)
{
    const auto typed = [this](XLabel* label, const char* text) {
        add(label)->runAction(XTypeWriting::create(0.3f, text));
        std::vector<std::string> stages{label->getString()};
        for (int frame = 0; frame < 20; ++frame) {
            step();
            if (label->getString() != stages.back())
                stages.push_back(label->getString());
        }
        return stages;
    };
    using Stages = std::vector<std::string>;
    EXPECT_EQ(typed(XLabel::create("old"), "苍a鹭"), (Stages{"", "苍", "苍a", "苍a鹭"}));
    // A tag appears together with the character behind it. The closing tag has none, so it is not
    // among the stages.
    EXPECT_EQ(typed(XStyledLabel::create("old", 20), "a<c=ff0000>红b</c>"),
              (Stages{"", "a", "a<c=ff0000>红", "a<c=ff0000>红b"}));
}

TEST_F(WidgetActionsTest, ASpriteIsCroppedFadedAndRemoved)
{
    // The reference keeps the sprite alive once XRemove has taken it off the scene.
    const Ref<XSprite> sprite = add(XSprite::create(picture("bar.png", 100, 10)));
    sprite->setOpacity(200);
    sprite->runAction(act::sequence(
        {act::parallel({XProgressTo::create(1, 0), XFadeTo::create(1, 100)}), XRemove::create()}));
    step(30);
    EXPECT_NEAR(sprite->getWidth(), 50, 2);
    EXPECT_NEAR(sprite->getOpacity(), 150, 2);
    step(32);
    EXPECT_EQ(sprite->getParent(), nullptr);
}

} // namespace
