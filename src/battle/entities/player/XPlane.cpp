/*
 * Assembles the player's fighter from its record and steps it once a frame. init() builds the node
 * tree from the hull outward, then the flashes, shield, hit marker, wingmen, guns and particles,
 * since the later parts hang on the layers or copy the animation made earlier. cycle() advances
 * the animations before the movement and the other counters, and finishes by deriving the marker's
 * place and the wing tips from the hull's current boxes. The marker's box and place go through the
 * keyed value store, and the getters keep a copy until the next frame. A dead plane is not stepped
 * at all.
 */
#include "battle/entities/player/XPlane.h"

#include "anim/AnimationElement.h"
#include "battle/entities/KeyedValue.h"
#include "battle/entities/effects/ParticleSprite.h"
#include "battle/entities/player/DashEffect.h"
#include "battle/entities/player/PlaneAnimations.h"
#include "engine/nodes/ParticleBatch.h"
#include "gamedata/client/Client.h"
#include "gamedata/client/HeronData.h"
#include "gamedata/records/effects/ParticleData.h"
#include "gamedata/tables/GameData.h"
#include "services/Common.h"
#include "services/graphics/TextureManager.h"
#include "services/sound/NSound.h"

using namespace engine;

namespace {

enum NodeOrder { kWingmenZ, kSecondFlashZ, kPlaneLayerZ, kDashZ };
// The graze sparks are at 0.
enum PlaneLayerOrder {
    // Counting up from -7 puts the hull at -4 and the gun flash at -1, so all of these lie below
    // the sparks at 0, with the shield and the hit marker above. A new entry before the flash
    // needs a lower start, or the flash reaches 0.
    kParticlesZ = -7,
    kFireBackZ,
    kWingsBehindZ,
    kHullZ,
    kWingsInFrontZ,
    kFireFrontZ,
    kFlashZ,
    kShieldZ = 1,
    kHitMarkerZ
};

constexpr int kPlaneWithWingTips = 3;
constexpr int kWingTipGroups[] = {2, 3};
constexpr int kShieldAnimation = 0;
constexpr int kHitMarkerAnimation = 0;

} // namespace

const std::string XPlane::hpKey = "plane_planeHp";
const std::string XPlane::hpMaxKey = "plane_planeHpMax";
const std::string XPlane::shieldKey = "plane_planeShield";
const std::string XPlane::mainAttackStr = "plane_mainAttack";
const std::string XPlane::assistAttackStr = "plane_assistAttack";
const std::string XPlane::alphaTimeKey = "plnae_alphaTime";
const std::string XPlane::alphaKey = "plane_alpha";
const std::string XPlane::bPauseShootKey = "plane_bpauseshoot";
const std::string XPlane::bPauseShootByPlaneKey = "plane_bpauseshootbyplane";
const std::string XPlane::bodyPosXKey = "plane_bodyposx";
const std::string XPlane::bodyPosYKey = "plane_bodyposy";
const std::string XPlane::bodyRectXKey = "plane_bodyrectx";
const std::string XPlane::bodyRectYKey = "plane_bodyrecty";
const std::string XPlane::bodyRectWidthKey = "plane_bodyrectwidth";
const std::string XPlane::bodyRectHeightKey = "plane_bodyrectheight";
const std::string XPlane::hurtlessChanceStr = "plane_hurtlessChance";
const std::string XPlane::hurtlessRateStr = "plane_hurtlessRate";
const std::string XPlane::shieldExtraTimeStr = "plane_shieldExtraTime";
const std::string XPlane::hurtToDieHpRateStr = "plane_hurtToDieHpRate";
const std::string XPlane::unredeceChanceStr = "plane_unredeceChance";
const std::string XPlane::upgradeChanceStr = "plane_upgradeChance";
const std::string XPlane::upgradeGradeStr = "plane_upgradeGrade";
const std::string XPlane::addHpRateStr = "plane_addHpRate";
const std::string XPlane::addHpATTRateStr = "plane_addHpATTRate";
const std::string XPlane::energyTransRateStr = "plane_energyTransRate";

bool XPlane::init(PlaneAttackPointDelegate* delegate, int planeId)
{
    m_gunDelegate = delegate;
    m_planeId = planeId;
    m_record = HeronData::sharedData()->getPlaneData(planeId);
    if (!m_record || !buildHull())
        return false;
    buildGunFlashes();
    loadRes();
    // The keys are static and shared by all planes, so these calls replace whatever an earlier
    // plane stored.
    keyed::set(mainAttackStr, GameData::sharedGameData()->getMainAttack());
    keyed::set(assistAttackStr, GameData::sharedGameData()->getAssistAttack());

    initWingman();
    initWeapon();
    setMoveRate(1);
    setHpCur(1);
    setPauseShoot(false);
    setPauseShootByPlane(false);
    m_speed = m_record->speed;
    client::sound().preloadEffect(kEffectPlaneShoot);
    buildParticles();
    return true;
}

// Makes the animation, if it could be loaded, a child that is stepped with the plane.
AnimationElement* XPlane::adopt(AnimationElement* animation, Node* parent, int z)
{
    if (animation) {
        parent->addChild(animation, z);
        // The list holds bare pointers that are stepped every frame, so an adopted animation must
        // stay in the tree as long as the plane is in use.
        m_animations.push_back(animation);
    }
    return animation;
}

bool XPlane::buildHull()
{
    m_wingmanLayer = Node::create();
    addChild(m_wingmanLayer, kWingmenZ);
    m_planeLayer = XSprite::create();
    addChild(m_planeLayer, kPlaneLayerZ);

    TextureNames images;
    for (const std::string& name : m_record->getImageFileNames())
        images.push_back("plane/" + name + ".png");
    m_hull = adopt(AnimationElement::create("plane/" + m_record->getAmFileName() + ".am", images),
                   m_planeLayer, kHullZ);
    // The hull is the one animation the plane cannot do without: others are built from it, and the
    // body and attack boxes are read from it without a null check.
    if (!m_hull)
        return false;
    m_hull->startAnimation(ANIMATION_MOVE_NORMAL);
    m_hull->setDelegate(this);
    m_hull->setAttackFrameCallback(CallbackStruct::create([this](Node*) { onAttackFrame(); }));

    adopt(AnimationElement::create(m_hull), m_planeLayer, kFireBackZ)->startAnimation(ANIMATION_FIRE_BACK);
    adopt(AnimationElement::create(m_hull), m_planeLayer, kFireFrontZ)->startAnimation(ANIMATION_FIRE_FRONT);
    m_wingEffects.build(m_hull, kWingsBehindZ, kWingsInFrontZ);
    return true;
}

void XPlane::buildGunFlashes()
{
    // Made before the files are tried, so the node exists even for a plane without flashes;
    // m_gunFlashes then keeps its two nulls.
    m_flashNode = Node::create();
    addChild(m_flashNode, kSecondFlashZ);
    AnimationElement* first = AnimationElement::create(m_record->bulletAnimFile, m_record->bulletImageFiles);
    if (!first)
        return;
    // The second flash is built from the first and hangs under a node of its own, outside the
    // plane layer and drawn beneath it.
    m_gunFlashes = {adopt(first, m_planeLayer, kFlashZ),
                    adopt(AnimationElement::create(first), m_flashNode, 0)};
    for (AnimationElement* flash : m_gunFlashes) {
        flash->setPosition(m_record->gunFlashPosition);
        flash->setDelegate(this);
    }
}

void XPlane::loadRes()
{
    m_dashEffect = DashEffect::create();
    addChild(m_dashEffect, kDashZ);

    m_shield = XSprite::create();
    m_planeLayer->addChild(m_shield, kShieldZ);
    auto* bubble =
        AnimationElement::create("gameUI/effect/shield-player.am", {"gameUI/effect/shield_player.png"});
    // The bubble may be missing, but its parent sprite always exists, so hiding the shield does
    // not depend on the file.
    if (adopt(bubble, m_shield, 0))
        bubble->startAnimation(kShieldAnimation);
    hideShield();
    keyed::set(shieldKey, 0);

    m_hitMarker = adopt(AnimationElement::create("gameUI/effect/hero.am", {"gameUI/effect/hero.png"}),
                        m_planeLayer, kHitMarkerZ);
    if (m_hitMarker)
        m_hitMarker->startAnimation(kHitMarkerAnimation);
    // The box is stored only here, while its place is refreshed every frame. Without a marker
    // animation the box has no size, and all four values are written as zero.
    const Rect box = m_hitMarker ? m_hitMarker->bodyRect(1) : Rect();
    keyed::set(bodyRectXKey, box.x);
    keyed::set(bodyRectYKey, box.y);
    keyed::set(bodyRectWidthKey, box.width);
    keyed::set(bodyRectHeightKey, box.height);
    // Gives the two position keys a value before the first cycle(), so that a hit test made
    // earlier does not read an older plane's place.
    cycleBodyAE();
}

void XPlane::buildParticles()
{
    auto* batch =
        ParticleBatch::create(TextureManager::getInstance()->cacheTexture("particle/pack/plane.png"));
    m_planeLayer->addChild(batch, kParticlesZ);
    const auto add = [&](int groupId, Point position) {
        ParticleSprite* sprite =
            ParticleSprite::create(batch, GameData::sharedGameData()->particleGroupDatas.row(groupId));
        // A group that yields no sprite is left out of m_particles, and the null is returned so
        // that a wing tip can be tested for it later.
        if (sprite) {
            sprite->setPos(position);
            m_particles.emplace_back(sprite);
        }
        return sprite;
    };

    for (int i = 0; i < std::ssize(m_record->particleIds); ++i)
        add(m_record->particleIds[i], m_record->getPartPos(i));
    // These two start at the origin and get their real place in cycleParticles(). They were added
    // to m_particles as well, so the loop there steps them.
    if (m_planeId == kPlaneWithWingTips)
        m_wingTips = {add(kWingTipGroups[0], {}), add(kWingTipGroups[1], {})};
}

void XPlane::cycle(float dt)
{
    if (m_dead)
        return;
    ++m_statistics.frame;
    for (AnimationElement* animation : m_animations)
        animation->cycle();
    m_wingEffects.cycle();
    if (m_dashEffect)
        m_dashEffect->cycle();

    cycleMove();
    cycleSprint();
    cycleStandby();
    cycleTurnTo();
    cycleShoot(dt);
    cycleWingman();
    cycleAlpha();
    cyclePass();
    cycleHpShow();
    // This and cycleParticles() come late because they read the boxes of the hull's frame, which
    // the steps above may have changed.
    cycleBodyAE();
    cycleParticles();
}

void XPlane::cycleBodyAE()
{
    const Point centre = bodyCentre();
    if (m_hitMarker)
        m_hitMarker->setPosition(centre);
    keyed::set(bodyPosXKey, centre.x);
    keyed::set(bodyPosYKey, centre.y);
    // Dropping both copies makes the next getter call read the store again. Without this, hit
    // tests would go on using the place of an earlier frame.
    m_markerBox.reset();
    m_markerPlace.reset();
}

void XPlane::cycleParticles()
{
    const Rect* box = m_hull->attackRectOnly();
    const auto [left, right] = m_wingTips;
    // With the attack box's maxX at 40 and maxY at 10, the tips go to (-40, 10) and (40, 10). On a
    // frame without that box they stay where they were, and on other planes both pointers are
    // null.
    if (box && left)
        left->setPos({-box->maxX(), box->maxY()});
    if (box && right)
        right->setPos({box->maxX(), box->maxY()});
    for (ParticleSprite* sprite : m_particles)
        sprite->cycle(0);
}

const Rect& XPlane::getBodyAERect()
{
    // Filled by the first call after cycleBodyAE(), so a value stored later in the frame shows
    // only in the next one. The reference points into this copy; a caller that needs it beyond the
    // frame must copy the rectangle.
    if (!m_markerBox) {
        m_markerBox.emplace(keyed::get<float>(bodyRectXKey), keyed::get<float>(bodyRectYKey),
                            keyed::get<float>(bodyRectWidthKey), keyed::get<float>(bodyRectHeightKey));
    }
    return *m_markerBox;
}

Point XPlane::getBodyAEPosition()
{
    if (!m_markerPlace)
        m_markerPlace.emplace(keyed::get<float>(bodyPosXKey), keyed::get<float>(bodyPosYKey));
    return *m_markerPlace;
}

const Rect* XPlane::getBodyRect() const
{
    return m_hull->bodyRect();
}

Point XPlane::bodyCentre() const
{
    return m_hull->bodyRect(1).center();
}

Point XPlane::attackPoint() const
{
    const Rect* box = m_hull->attackRectOnly();
    if (!box)
        return m_pos;
    // The box is relative to the unturned hull, so its centre is turned with the guns and then
    // moved to the plane. With no rotation, a plane at (100, 50) and a centre of (0, 30) give
    // (100, 80).
    return Transform::placement(m_pos, m_gunRotation, 1, 1).apply(box->center());
}

bool XPlane::isInView() const
{
    // Only the position counts, not the hull's box, so a plane that is partly outside is still in
    // view.
    return Rect(0, 0, Common::viewWidth(), Common::viewHeight()).contains(m_pos);
}
