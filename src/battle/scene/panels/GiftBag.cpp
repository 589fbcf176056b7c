/*
 * Shows a chest that sells one of two offers, chosen by the time left on the limited gift. init()
 * builds it only if the goods are not yet sold, and a null m_chest keeps show() from ever
 * revealing it. m_timeOver is a snapshot taken by checkTimeOver(), so the offer changes between
 * showings and not under the player's finger; show() reads it, and cycle() keeps the countdown and
 * sparkle running while the chest is visible.
 */
#include "battle/scene/panels/GiftBag.h"

#include "app/Utilities.h"
#include "engine/nodes/ParticleSystem.h"
#include "gamedata/business/GiftBusiness.h"
#include "gamedata/client/Client.h"
#include "gamedata/profile/UserEntity.h"
#include "services/Common.h"
#include "services/graphics/TextureManager.h"
#include "services/util/DateTimeUtil.h"
#include "services/util/StringUtil.h"
#include "ui/Layout.h"
#include "ui/widgets/AtlasNumLabel.h"
#include "ui/widgets/XButton.h"

using namespace engine;

namespace {

// From the middle of the view.
constexpr Point kChestPosition{-80, -200};
// Relative to the middle of the view the touch area spans x -140 to 140 and y -250 to -150.
constexpr Rect kTouchArea{-140, -250, 280, 100};

// On the chest, which is mirrored.
constexpr Point kCaptionPosition{-170, 20};
constexpr Point kTimePosition{-160, 0};
constexpr Point kParticlePosition{15, 15};
constexpr Rect kSparkleRect{0, 40, 142, 110};

constexpr int kChestIdle = 0;

long long secondsLeft()
{
    return client::gifts().getLimitTimeGiftRemainTime();
}

bool isSoldOut()
{
    const UserEntity& user = client::user();
    return user.count(kItemPlane4) > 0 || user.isBuyLimitTimeGift;
}

} // namespace

bool GiftBag::init(Handler offerLimitTime, Handler offerDiscount)
{
    m_offerLimitTime = std::move(offerLimitTime);
    m_offerDiscount = std::move(offerDiscount);
    hide();
    if (isSoldOut())
        return true;
    addChest();
    addButton(this, XButton::create(0, 0, kTouchArea.width, kTouchArea.height),
              Common::viewCenter() + kTouchArea.origin(), [this] { press(); });
    checkTimeOver();
    return true;
}

void GiftBag::addChest()
{
    m_chest =
        layout::animation("gameUI/baseUI/baoxiang.am", {"gameUI/baseUI/base_image_baoxiangshanguang.png"});
    layout::add(this, m_chest, Common::viewCenter() + kChestPosition)->setScaleX(-1);
    m_chest->startAnimation(kChestIdle);

    m_caption = layout::addSprite(m_chest, "gameUI/gameUI/libaozi.png", kCaptionPosition);
    // The chest's own mirroring would turn the words round; a second one makes them readable
    // again. The time label needs the same.
    m_caption->setScaleX(-1);

    m_sparkle = layout::addParticles(m_chest, "particle/ui-baoxiang-1.plist", kParticlePosition);
    if (Texture* sheet =
            TextureManager::getInstance()->cacheTexture("gameUI/baseUI/base_image_baoxiangshanguang.p"))
        m_sparkle->setTextureWithRect(sheet, kSparkleRect);
    layout::addParticles(m_chest, "particle/ui-baoxiang-guang.plist", kParticlePosition);
}

void GiftBag::show()
{
    if (!m_chest || isSoldOut())
        return;
    m_caption->setVisible(m_timeOver);
    // The member is cleared along with the removal, so no pointer to the old label is left behind.
    if (m_timeOver)
        m_chest->removeChild(std::exchange(m_timeLabel, nullptr));
    refreshTimeLabel();
    setVisible(true);
    setButtonsOn(true);
}

void GiftBag::hide()
{
    setVisible(false);
    setButtonsOn(false);
}

void GiftBag::hideIfSoldOut()
{
    if (isSoldOut())
        hide();
}

void GiftBag::checkTimeOver()
{
    m_timeOver = secondsLeft() <= 0;
}

void GiftBag::cycle()
{
    if (!isVisible())
        return;
    m_chest->cycle();
    // The sparkle runs out by itself and is restarted here each time it has.
    if (!m_sparkle->isActive())
        m_sparkle->resetSystem();
    refreshTimeLabel();
}

void GiftBag::refreshTimeLabel()
{
    const long long seconds = secondsLeft();
    // Rebuilds the label only when the second has changed. The initial -1 differs from any real
    // remaining time, so the first call builds it. With 125 seconds left the text is " 02m05".
    if (m_timeOver || std::exchange(m_shownSeconds, seconds) == seconds)
        return;
    m_chest->removeChild(m_timeLabel);
    m_timeLabel = AtlasNumLabel::createWithNumberString(
        StringUtil::format(" %02lldm%02lld", seconds / DateTimeUtil::kSecondsPerMinute,
                           seconds % DateTimeUtil::kSecondsPerMinute),
        kAtlasGiftTime);
    if (m_timeLabel)
        layout::add(m_chest, m_timeLabel, kTimePosition)->setScaleX(-1);
}

void GiftBag::press()
{
    // The clock is read afresh here. If the time ran out while the chest was on show, m_timeOver
    // is still false, and the player gets a message instead of the discount offer.
    if (secondsLeft() > 0)
        m_offerLimitTime();
    else if (m_timeOver)
        m_offerDiscount();
    else
        Utilities::getInstance()->showTipDialog("限时礼包已结束，更多优惠活动敬请期待!");
}
