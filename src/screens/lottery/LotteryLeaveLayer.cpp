/*
 * Lays the question over a dimmed lottery as one frame that holds two prize cards, a warning bar
 * and the answer buttons. Everything but the dimming hangs from the frame, so the one scale action
 * on it opens the whole question. The mode of the draws picks the cards, and their counts fill the
 * badges. A press travels through LotteryView to the delegate as the command given to that button.
 */
#include "screens/lottery/LotteryLeaveLayer.h"

#include "screens/lottery/LotteryDraws.h"
#include "services/Common.h"
#include "ui/Layout.h"
#include "ui/widgets/XButton.h"

using namespace engine;

namespace {

constexpr std::uint8_t kDimOpacity = 200;

// On the frame.
constexpr Point kLeftCardTop{120, 408};
constexpr Point kRightCardTop{300, 408};
constexpr Point kWarningBar{210, 132};
constexpr Point kCloseButton{396, 454};
constexpr Point kRefuseButton{25, 20};
constexpr Point kContinueButton{219, 20};
constexpr Point kPrice{307, 90};

} // namespace

bool LotteryLeaveLayer::init(LotteryViewDelegate* delegate, const LotteryDraws& draws)
{
    if (!initView(delegate, kDimOpacity))
        return false;
    XSprite* frame = layout::addSprite(this, picture("choujiang_image_kuang.png"), Common::viewCenter());
    growOpen(frame);
    addPrizes(frame, draws);
    layout::addSprite(frame, picture("choujiang_image_jingshitiao.png"), kWarningBar);
    layout::addSprite(frame, picture("choujiang_word_jingshitiao.png"), kWarningBar);
    addAnswers(frame, draws);
    return true;
}

void LotteryLeaveLayer::addPrizes(Node* frame, const LotteryDraws& draws)
{
    if (draws.mode() == LotteryDraws::Mode::NoPack) {
        addCertainBadge(frame, addCardAt(frame, kFourthPlaneCard, kLeftCardTop));
        addShardBadge(frame, addCardAt(frame, kFifthPlaneCard, kRightCardTop));
    } else {
        const Card& plane =
            draws.mode() == LotteryDraws::Mode::LimitCountBought ? kFifthPlaneCard : kFourthPlaneCard;
        addCardAt(frame, kCrystalCard, kLeftCardTop);
        addCertainBadge(frame, addCardAt(frame, plane, kRightCardTop));
    }
    // The badges are made with empty labels, so the counts come after the cards. The first call
    // needs the certain badge, which both branches add; the second does nothing where no shard
    // badge was hung.
    refreshGetAngle(draws);
    refreshChipNum(draws);
}

void LotteryLeaveLayer::addAnswers(Node* frame, const LotteryDraws& draws)
{
    const auto addAnswer = [&](const char* face, const char* caption, Point corner, LotteryCommand command) {
        XButton* button =
            addButton(frame, XButton::createWithHighlight(picture(face)), kAnchorBottomLeft, corner, command);
        // The caption is placed from the button's anchor point, here the bottom left corner, so
        // the middle is half the size away.
        layout::addSprite(button, picture(caption), {button->getWidth() / 2, button->getHeight() / 2});
    };
    addAnswer("choujiang_batton_huang.png", "choujiang_word_jixv.png", kContinueButton,
              LotteryCommand::Continue);
    addAnswer("choujiang_batton_xinranjixv.png", "choujiang_word_jvjue.png", kRefuseButton,
              LotteryCommand::Refuse);
    addButton(frame, XButton::createWithHighlight(picture("choujiang_batton_guanbi1.png")), kAnchorCenter,
              kCloseButton, LotteryCommand::CloseLeaveLayer);
    // The price belongs to a paid draw, so it stays away while free draws are left.
    if (draws.freeDraws() == 0)
        addPrice(frame, LotteryCommand::DrawOnce, kPrice);
}
