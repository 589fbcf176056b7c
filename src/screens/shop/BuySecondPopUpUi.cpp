/*
 * Puts a purchase question on a board with a buy and a cancel button. The opener's class decides
 * twice: in init it selects the terms and the price, and on a press it selects the method that
 * starts the purchase. The type tells a single lottery draw from a batch of five. The board and
 * the buy button must exist before the terms, which are placed on both.
 */
#include "screens/shop/BuySecondPopUpUi.h"

#include "gamedata/client/Client.h"
#include "screens/hangar/GS_Main.h"
#include "screens/lottery/GS_LotteryPerfectPass.h"
#include "services/sound/NSound.h"
#include "ui/Layout.h"
#include "ui/popups/UIEvent.h"
#include "ui/text/XStyledLabel.h"
#include "ui/widgets/XButton.h"

using namespace engine;

namespace {

constexpr std::uint8_t kDimOpacity = 200;
constexpr Point kButtonMargin{20, 5};
constexpr int kTermsFontSize = 25;
constexpr float kTermsWrapWidth = 680;
constexpr float kTermsLineSpace = 35;
constexpr float kTermsY = 85;
constexpr int kPriceFontSize = 20;
constexpr float kPriceAboveButton = 15;

} // namespace

bool BuySecondPopUpUi::init(PopupUIDelegate* opener, int type)
{
    if (!initDimmed(opener, kDimOpacity))
        return false;
    m_type = type;
    initLayout();
    // The hangar is recognised by its class and not by the type, so the type has no influence on
    // its terms.
    if (dynamic_cast<GS_Main*>(opener))
        initMainLayout();
    else
        initLotteryLayout();
    return true;
}

void BuySecondPopUpUi::initLayout()
{
    constexpr const char* kBuy = "gameUI/lotteryNew/choujiang_batton_buy.png";
    constexpr const char* kBuyWord = "gameUI/lotteryNew/choujiang_word_goumai.png";

    m_board = addPanel("gameUI/lotteryNew/choujiang_image_quedingkuang.png");
    m_buyButton =
        addButton(m_board, XButton::create(kBuy, "gameUI/lotteryNew/choujiang_batton_buy1.png", kBuy),
                  kAnchorBottomRight, {m_board->getWidth() - kButtonMargin.x, kButtonMargin.y});
    m_buyButton->setFrontImages(kBuyWord, "gameUI/lotteryNew/choujiang_word_goumai1.png", kBuyWord);
    m_buyButton->setFrontAnchorPoint(kAnchorCenter);
    // The button is anchored at its bottom right corner, so its middle lies half the width to the
    // left and half the height up.
    m_buyButton->setFrontImageOffPosition(Point(-m_buyButton->getWidth() / 2, m_buyButton->getHeight() / 2));
    addButton(m_board, XButton::createWithHighlight("gameUI/lotteryNew/choujiang_batton_qvxiao.png"),
              kAnchorBottomLeft, kButtonMargin);
}

void BuySecondPopUpUi::initLotteryLayout()
{
    // A type that is neither of these two leaves the board without terms or price.
    if (m_type == UIEvent::EVENT_TYPE_LOTTERY_ONCE)
        addTerms("花费<c=f7e903>1</c>元，立即获得<c=f7e903>1</c>次抽奖次数", "￥ 1.00元");
    else if (m_type == UIEvent::EVENT_TYPE_LOTTERY_FIVE)
        addTerms("花费<c=f7e903>4</c>元，立即获得<c=f7e903>5</c>次抽奖次数", "￥ 4.00元");
}

void BuySecondPopUpUi::initMainLayout()
{
    addTerms("花费<c=f7e903>2.00</c>元，可直接强化战机", "￥ 2.00元");
    NSound& sound = client::sound();
    // Silences what is still playing first, so that the confirmation is not mixed with it; the
    // other order would cut it off as well.
    sound.stopAllEffects();
    sound.playEffect(kSoundConfirmPurchase);
}

void BuySecondPopUpUi::addTerms(const char* terms, const char* price)
{
    layout::add(m_board,
                XStyledLabel::create(terms, kDefaultFontName, kTermsFontSize, kAlignCenter, kAlignCenter,
                                     kTermsWrapWidth, kTermsLineSpace),
                {m_board->getWidth() / 2, kTermsY});

    XLabel* label = XLabel::create(price, kPriceFontSize);
    label->setOpacity(kPriceOpacity);
    // Centres the label by its left edge, counted from the button's bottom right corner. For a
    // button 100 wide and a label 40 wide, x is -70, so the label runs to -30 around the button's
    // middle at -50.
    layout::add(
        m_buyButton, label,
        {-(m_buyButton->getWidth() + label->getWidth()) / 2, m_buyButton->getHeight() + kPriceAboveButton});
}

void BuySecondPopUpUi::actionPerformed(XActionEvent* event)
{
    if (event->getSource() == m_buyButton)
        buy();
    else
        cancel();
}

void BuySecondPopUpUi::buy()
{
    // The popup does not close itself here, since the purchase is in the opener's hands. With an
    // opener of neither class the press has no effect.
    if (auto* hangar = dynamic_cast<GS_Main*>(getDelegate())) {
        hangar->strengthenGlib();
    } else if (auto* lottery = dynamic_cast<GS_LotteryPerfectPass*>(getDelegate())) {
        if (m_type == UIEvent::EVENT_TYPE_LOTTERY_FIVE)
            lottery->clickTheLotteryFiveBtn();
        else
            lottery->clickTheLotteryBtn();
    }
}

void BuySecondPopUpUi::cancel()
{
    // The type is still read after closing, so close must not destroy the popup at once. In the
    // hangar's case no event follows.
    close();
    if (m_type == UIEvent::EVENT_TYPE_LOTTERY_ONCE || m_type == UIEvent::EVENT_TYPE_LOTTERY_FIVE)
        UIEvent::dispatchEvent("GS_LotteryPerfectPass", static_cast<UIEvent::Type>(m_type));
}
