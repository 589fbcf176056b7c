/*
 * Adds a stamp animation to a pack offer and chooses the way on from the place where the offer was
 * opened. openAnimCallback creates the stamp, its attack frame plays the sound, and its end leaves
 * a particle echo and a shock wave. The context given to init is kept in m_context, and
 * rewardType, buyCallback and closeLogic branch on it.
 */
#include "screens/shop/DiscountGiftPopUpUI.h"

#include "engine/nodes/ParticleSystem.h"
#include "gamedata/client/Client.h"
#include "screens/shop/ShopRoutes.h"
#include "services/graphics/TextureManager.h"
#include "services/sound/NSound.h"
#include "ui/Layout.h"

using namespace engine;

namespace {

// Used for the animation and again as the echo's texture, so that both show the same picture.
constexpr const char* kStampPicture = "gameUI/giftUI/29_4.png";
constexpr int kStampComesDown = 0;
// From the middle of the poster's right edge.
constexpr Point kStampOffset{-90, 55};
constexpr float kEchoScale = 1.35f;
constexpr Point kBannerCorner{38, 120};
constexpr Point kGlintPosition{355, 160};

} // namespace

bool DiscountGiftPopUpUI::init(PopupUIDelegate* opener, int context)
{
    constexpr Pack kPack{
        .sale = {"DiscountGiftPopUpUI", kPayDiscountGift, ZtPayEvent::EVENT_TYPE_BUY_DISCOUNT_GIFT_SUCCESS,
                 UIEvent::EVENT_TYPE_BUY_DISCOUNT_GIFT},
        .gift = PlayerLogUtil::kGiftDiscount,
        .poster = "gameUI/giftUI/30libao_image_kuang1.png",
        .price = "￥ 14.00元",
        .priceFontSize = 20,
        .priceOffset = -13,
        .closeMargin = {80, 115},
    };
    if (!initPack(opener, kPack))
        return false;
    m_context = context;
    addDecoration("gameUI/giftUI/29_1.png", kBannerCorner);
    addGoldenEffects(kGlintPosition);
    return true;
}

Point DiscountGiftPopUpUI::stampPosition() const
{
    // Shared by the stamp and its echo, which keeps one on top of the other. On a panel 400 wide
    // and 600 high it gives (310, 355).
    return Point(m_panel->getWidth(), m_panel->getHeight() / 2) + kStampOffset;
}

void DiscountGiftPopUpUI::openAnimCallback()
{
    m_stamp = layout::add(m_panel, layout::animation("gameUI/giftUI/dazhe.am", {kStampPicture}),
                          stampPosition(), kFrontZ);
    // The delegate and the frame callback are set before the start, so that neither the attack
    // frame nor the end can pass unnoticed.
    m_stamp->setDelegate(this);
    m_stamp->setAttackFrameCallback(CallbackStruct::create([this](Node*) { animationAttackCallBack(); }));
    m_stamp->startAnimation(kStampComesDown, false);
}

void DiscountGiftPopUpUI::animationAttackCallBack()
{
    client::sound().playEffect(kSoundDiscountPack);
}

void DiscountGiftPopUpUI::animationDidFinish(AnimationElement*)
{
    ParticleSystem* echo =
        layout::addParticles(m_panel, "particle/ui-29baicai-size.plist", stampPosition(), kFrontZ);
    echo->setTexture(TextureManager::getInstance()->cacheTexture(kStampPicture));
    // Replaces the duration from the particle file, so the echo goes on instead of running out.
    echo->setDuration(ParticleSettings::kEndless);
    echo->setScale(kEchoScale);
    addShockWave();
}

void DiscountGiftPopUpUI::cycle(float dt)
{
    PackOfferPopUp::cycle(dt);
    // The stamp is null until openAnimCallback has run, while cycle may be called earlier.
    if (m_stamp)
        m_stamp->cycle();
}

UIEvent::Type DiscountGiftPopUpUI::rewardType() const
{
    // A battle alone does not decide: with kContextResult the type stays the ordinary one, and the
    // fight scene's type is used just for an offer opened in battle with another context.
    return routes::isInBattle() && m_context != kContextResult
               ? UIEvent::EVENT_TYPE_BUY_LIMIT_TIME_GIFT_IN_FIGHT_SCENE
               : UIEvent::EVENT_TYPE_BUY_DISCOUNT_GIFT;
}

// Above a result, bought or not, the offer only closes: the result's own buttons lead on.
void DiscountGiftPopUpUI::buyCallback()
{
    if (m_context == kContextResult)
        return;
    // The branch picks the route and the receiver together: GS_Game in battle, GS_Main elsewhere.
    if (routes::isInBattle()) {
        routes::startThirdStage();
        UIEvent::dispatchEvent("GS_Game", UIEvent::EVENT_TYPE_BUY_LIMIT_TIME_GIFT_IN_FIGHT_SCENE);
    } else {
        routes::startOpeningWithNewPlane();
        UIEvent::dispatchEvent("GS_Main", UIEvent::EVENT_TYPE_BUY_ANY_PLANE_IN_MAIN_SCENE);
    }
}

void DiscountGiftPopUpUI::closeLogic()
{
    if (m_context == kContextResult)
        return;
    // Nothing is tested here, so what follows a refusal is left to the two routes.
    routes::offerCountPackOrThirdStage();
    routes::offerCountPackOrOpening();
}
