/*
 * Builds the pieces from which a reward is shown: a delayed sound, an animated title, a dressed
 * board and a row for one item. dressBoard ends by calling addTitle and hands its result on, so a
 * null title reaches its caller too. Nothing is kept here: the nodes belong to the parents they
 * are added to, and the caller has to step the title.
 */
#include "screens/shop/RewardLayout.h"

#include "anim/AnimationBatchSprite.h"
#include "engine/actions/Actions.h"
#include "gamedata/client/Client.h"
#include "screens/shop/RewardPictures.h"
#include "services/sound/NSound.h"
#include "ui/Layout.h"
#include "ui/widgets/ClipLayer.h"

using namespace engine;

namespace reward {
namespace {

constexpr float kFanfareDelay = 0.2f;
constexpr Point kClipMargin{12, 13};
constexpr float kHeadingBelowTop = 30;
constexpr float kTitleBelowTop = 40;
constexpr float kNameGap = 10;
constexpr float kSignGap = 5;

} // namespace

void playFanfare(Node* owner)
{
    // Loaded before the delay starts, so that the sound is ready when its moment comes.
    client::sound().preloadEffect(kSoundReward);
    owner->runAction(act::sequence(
        {act::delay(kFanfareDelay), act::call([] { client::sound().playEffect(kSoundReward); })}));
}

AnimationBatchSprite* addTitle(Node* parent, Point position, AnimationBatchSpriteDelegate* delegate)
{
    AnimationBatchSprite* title = AnimationBatchSprite::create(
        "gameUI/getReward/iconBig/choujiang-donghua.am", {"gameUI/getReward/iconBig/choujiang_word1.png"});
    if (!title)
        return nullptr;
    // The delegate is set before the animation starts, so that it cannot miss an event of the
    // first run.
    title->setDelegate(delegate);
    title->startAnimation(kTitleArrives, false);
    return layout::add(parent, title, position);
}

AnimationBatchSprite* dressBoard(Node* board, AnimationBatchSpriteDelegate* delegate)
{
    const auto [width, height] = board->getContentSize();
    // The margin is taken off on both sides: a board of 400 by 300 leaves 376 by 274 for the
    // sparkles.
    const Size inside(width - 2 * kClipMargin.x, height - 2 * kClipMargin.y);
    ClipLayer* clip = layout::add(board, ClipLayer::createWithSize(inside), kClipMargin);
    // Positions are in the clip's space here, so the middle is half the inner size, without the
    // margin.
    for (const char* effect : {"particle/ui-huodejiemian2.plist", "particle/ui-huodejiemian3.plist"})
        layout::addParticles(clip, effect, {inside.width / 2, inside.height / 2});

    layout::addSprite(board, "gameUI/lotteryNew/choujiang_word_gongxihuode.png",
                      {width / 2, height - kHeadingBelowTop});
    return addTitle(board, {width / 2, height - kTitleBelowTop}, delegate);
}

Node* addItemRow(Node* parent, int itemId, const std::string& amount, Point position, bool showsCard)
{
    Node* row = layout::add(parent, Node::create(), position);
    // The card is made even when it is not to be seen, because its size sets the row's size and
    // the place of all the other parts.
    XSprite* card =
        layout::addPicture(row, "gameUI/getReward/iconBig/choujiang_image_kapian.png", kAnchorBottomLeft, {});
    card->setVisible(showsCard);
    row->setContentSize(card->getContentSize());
    const Point middle = card->getCenter();
    layout::addPicture(row, lotteryRewardImageBigPath(itemId), kAnchorCenter, middle);
    // From here each part starts where the one before it ends, so the order matters. With a card
    // 80 wide the name starts at 90; if it is 60 wide it ends at 150, the sign starts at 155, and
    // the amount follows the sign without a gap.
    const XSprite* name = layout::addPicture(row, lotteryRewardNameImagePath(itemId), kAnchorLeft,
                                             {card->getWidth() + kNameGap, middle.y});
    const XSprite* sign = layout::addPicture(row, "gameUI/getReward/iconBig/choujiang_word_X.png",
                                             kAnchorLeft, {name->boundingBox().maxX() + kSignGap, middle.y});
    layout::addGlyphs(row, amount, kAtlasRewardValue, kAnchorLeft, {sign->boundingBox().maxX(), middle.y});
    return row;
}

} // namespace reward
