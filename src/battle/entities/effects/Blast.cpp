/*
 * Plays one explosion: it waits out a delay, starts its sound and animation, and ends through
 * die() when the animation reports that it has finished. Building and arming are separate steps,
 * so a pooled blast keeps its sprites and only has its state set anew by the longer init(). From
 * then on cycle() drives it, counting frames rather than time.
 */
#include "battle/entities/effects/Blast.h"

#include "anim/AnimationElement.h"
#include "battle/entities/AnimationModels.h"
#include "battle/entities/EntityCacheElement.h"
#include "gamedata/client/Client.h"
#include "gamedata/records/effects/BlastData.h"
#include "services/sound/NSound.h"

using namespace engine;

namespace {

using BlastCacheElement = EntityCacheElement<Blast, BlastData>;
using Models = AnimationModels<Blast, AnimationElement>;

constexpr float kUpright = 90;

enum BlendMode { kBlendTest = 1, kBlendDstColorAlpha, kBlendOverlay, kBlendOrigin, kBlendAdditive };

} // namespace

Blast* Blast::create(BlastData* record, char silent, float x, float y, int delayFrames)
{
    if (!record)
        return nullptr;
    Blast* blast = isCache() ? addBlast(record) : make<Blast>(record);
    blast->init(record, silent, x, y, delayFrames);
    return blast;
}

Blast* Blast::addBlast(BlastData* record)
{
    return BlastCacheElement::take(record);
}

void Blast::purgeCache()
{
    BlastCacheElement::purge();
    Models::purge();
}

void Blast::initMedia()
{
    client::sound().preloadEffect(kEffectBlast);
}

bool Blast::init(BlastData* record)
{
    if (!record)
        return false;
    m_record = record;
    m_root = XSprite::create();
    m_root->setVisible(false);
    addChild(m_root);
    m_element = Models::copyFor(*record);
    m_root->addChild(m_element);
    return true;
}

bool Blast::init(BlastData* record, char silent, float x, float y, int delayFrames)
{
    if (!record)
        return false;
    m_record = record;
    m_silent = silent;
    m_pos = {x, y};
    m_delay = delayFrames;
    m_waitedFrames = 0;
    m_playedFrames = 0;
    m_waiting = true;
    m_dead = false;
    m_damaging = false;
    m_attack = 0;
    m_attackPlane = kHarmless;
    m_mirror = false;
    setDivideData(0, 0);

    m_root->setVisible(false);
    m_root->setPosition(m_pos);
    m_root->setScale(record->scale);
    setDir(kUpright);
    return true;
}

void Blast::cycle(float)
{
    if (m_dead)
        return;
    // A delay of 0 starts the blast on the first call and a delay of 3 on the fourth. The
    // animation itself advances from the call after that.
    if (!m_waiting) {
        ++m_playedFrames;
        m_element->cycle();
    } else if (++m_waitedFrames > m_delay) {
        start();
    }
}

void Blast::start()
{
    if (!m_silent)
        client::sound().playEffect(kSoundExplosion);
    if (m_element) {
        m_element->setDelegate(this);
        m_element->startAnimation(m_record->animId, false);
    }
    // The scene waits for every explosion to end, which one that has nothing to play would never do.
    if (!m_element || !m_element->isPlaying()) {
        die();
        return;
    }
    // Cleared only here, once the element is known to play, so cycle() and getAttackRect() can use
    // m_element without a test.
    m_waiting = false;
    m_root->setVisible(true);
}

void Blast::animationDidFinish(AnimationElement* element)
{
    element->stopAnimation();
    die();
}

void Blast::setMirror(bool mirror)
{
    m_mirror = mirror;
    // Taken from the record's scale and not from the current one, so that repeating a call does
    // not flip the picture back.
    m_root->setScaleX(mirror ? -m_record->scale : m_record->scale);
}

void Blast::setDir(float degrees)
{
    // A direction of 90 leaves the picture unrotated, and 0, which is east, turns it by 90.
    m_root->setRotation(kUpright - degrees);
}

void Blast::setBlendFuncParam(int mode)
{
    if (!m_element)
        return;
    switch (mode) {
    case kBlendTest: m_element->setBlendFuncTest(); break;
    case kBlendDstColorAlpha: m_element->setBlendFuncDstColorAlpha(); break;
    case kBlendOverlay: m_element->setBlendFuncOverlay(); break;
    case kBlendOrigin: m_element->setBlendFuncOrigin(); break;
    case kBlendAdditive: m_element->setBlendFuncParam(BlendFactor::SrcAlpha, BlendFactor::One); break;
    }
}

Rect Blast::getAttackRect() const
{
    if (m_waiting)
        return {};
    Rect box = m_element->attackRect(m_record->scale);
    // A box from 10 to 40 becomes one from -40 to -10: the old right edge, negated, is the new
    // left edge.
    if (m_mirror)
        box.x = -box.maxX();
    return box;
}

void Blast::setAttack(int attack)
{
    m_attack = attack;
    // Set even for an attack of 0, and cleared when the blast is armed again.
    m_damaging = true;
}

void Blast::setDivideData(int delayFrames, int weaponBulletId)
{
    m_divideDelay = delayFrames;
    m_divideBulletId = weaponBulletId;
}

bool Blast::isDivideDue() const
{
    // With a delay of 5 this holds from the fifth played frame onwards, not just on it, until
    // setDivideData(0, 0) turns it off. Frames spent waiting do not count.
    return m_divideDelay > 0 && m_divideBulletId > 0 && m_playedFrames >= m_divideDelay;
}
