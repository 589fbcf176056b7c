/*
 * Runs an enemy frame by frame as a small state machine: it moves, changes form or shoots. Each
 * frame steps the animations, then takes one step of the track and turns the result into a
 * position, a heading, a form change or death. Volleys start from a frame timer, and the end of a
 * one-shot body animation leads on to the next state. State changes go through setAction(), which
 * also clears the timer and stops the guns, so a value meant to survive must be set after it. The
 * track stands still during a form change.
 */
#include "battle/entities/enemy/EnemyPlane.h"

#include "anim/AnimationElement.h"
#include "battle/entities/EntityDelegates.h"
#include "battle/entities/enemy/AttackPoint.h"
#include "battle/entities/enemy/EnemyAnimations.h"
#include "battle/entities/player/XPlane.h"
#include "gamedata/client/Client.h"
#include "services/sound/NSound.h"
#include "services/util/XTool.h"

namespace {

constexpr int kQuarterTurn = 90;
constexpr float kFullTurn = 360;
// The share of the angle to its target that a turret turns each frame.
constexpr float kTurretEase = 0.06f;

} // namespace

void EnemyPlane::initTrack(const Table<TrackGroup>& groups, float x, float y)
{
    startTrack(groups, engine::Point(x, y));
}

void EnemyPlane::initTrack(const Table<TrackGroup>& groups)
{
    startTrack(groups, std::nullopt);
}

void EnemyPlane::startTrack(const Table<TrackGroup>& groups, std::optional<engine::Point> from)
{
    m_track.start(groups, from);
    setAction(Action::Move);
    // Puts the picture at the start before the first frame step.
    setPos(getPosX(), getPosY());
}

void EnemyPlane::setStandByTime(int frames)
{
    m_standby = true;
    m_standbyFrames = frames;
    m_root->setVisible(false);
}

void EnemyPlane::cycle(float)
{
    if (m_dead) {
        // die() only sets a flag. The cycle after it allows the removal, so even a death within a
        // cycle lasts until the next call.
        m_removable = true;
        return;
    }
    for (AnimationElement* element : m_elements)
        element->cycle();
    ++m_shownFrames;
    if (m_standby) {
        cycleStandby();
        return;
    }

    showSoundPlay();
    if (m_action == Action::Move) {
        cycleMove();
        // Asked after the move, so the flag used is the one for the state the track is in now.
        if (m_track.isMoving() ? m_data->shootWhileMoving : m_data->shootWhileWaiting)
            cycleNextShoot();
    } else if (m_action == Action::Shoot) {
        cycleMove();
        // If the move has just changed the form, m_shooting is already false and this does
        // nothing: the volley is cut short.
        cycleShoot();
    }
    if (getAttackType() == kAttackTypeTurret)
        cycleRotation();
    m_flash.cycle(*m_body);
    cycleHpBar();
    // Stops at 0, which isSelfDestructDue() reports. A negative count means no countdown and is
    // left alone.
    if (m_selfDestructFrames > 0)
        --m_selfDestructFrames;
}

void EnemyPlane::cycleStandby()
{
    // A new enemy told to wait 60 frames appears on the 61st call and starts to move on the next.
    if (m_shownFrames <= m_standbyFrames)
        return;
    m_standby = false;
    // The sound delay counts from the moment the enemy appears, not from its creation.
    m_shownFrames = 0;
    m_root->setVisible(true);
}

void EnemyPlane::showSoundPlay()
{
    if (m_soundPlayed || m_shownFrames < m_data->soundFrame)
        return;
    m_soundPlayed = true;
    if (m_data->hasSound)
        client::sound().playEffect(m_soundPath.c_str());
}

void EnemyPlane::cycleMove()
{
    // Read first, because the step may load a track group with another form.
    const int formBefore = getForm();
    const EnemyTrack::Step step = m_track.cycleMove(bSprint);
    setPos(getPosX(), getPosY());
    if (step.heading)
        setDir(*step.heading);
    if (getForm() != formBefore)
        fadeOutHpBar();
    if (step.changeForm)
        setAction(Action::ChangeForm);
    if (step.die)
        die();
}

void EnemyPlane::setPos(float x, float y)
{
    m_root->setPosition(x, y);
}

void EnemyPlane::setDir(int degrees)
{
    m_dir = degrees;
    // A heading of -90, straight down, gives rotation 0, and a heading of 0 gives -90. Turrets are
    // left out because cycleRotation() turns the same sprite.
    if (m_data->faceDirection && getAttackType() != kAttackTypeTurret)
        m_root->setRotation(-degrees - kQuarterTurn);
}

void EnemyPlane::cycleRotation()
{
    XPlane* plane = m_delegate->getPlane();
    const float wanted = XTool::getRotateDegrees(getPosX(), getPosY(), plane->getBodyX(), plane->getBodyY());
    // Brings the difference into -180 to 180, so the turret takes the short way round. From 10 to
    // a wanted 350 the difference of 340 becomes -20, and this frame turns it by -1.2 to 8.8.
    const float shortestTurn = std::remainder(wanted - m_root->getRotation(), kFullTurn);
    m_root->setRotation(std::fmod(m_root->getRotation() + shortestTurn * kTurretEase, kFullTurn));
}

void EnemyPlane::cycleNextShoot()
{
    const Table<EnemyAttackPointData>& points = m_data->attackPointsOf(getForm());
    if (points.empty())
        return;
    ++m_shootTimer;
    // Volleys are counted across all forms: a new form does not start the count again.
    const bool spent = m_data->shootLoop != EnemyData::kShootForever && m_volleys >= m_data->shootLoop;
    // With an interval of 30, a timer cleared by the last volley lets the next one start on the
    // 31st call.
    if (spent || m_shootTimer <= m_shootInterval)
        return;

    ++m_volleys;
    // Each volley gets fresh guns, one for each attack point of the current form.
    m_guns.clear();
    for (EnemyAttackPointData* point : points) {
        m_guns.push_back(AttackPoint::create(this, point));
        m_guns.back()->setDelegate(m_delegate);
    }
    setAction(Action::Shoot);
}

void EnemyPlane::cycleShoot()
{
    // m_shooting is false while the start or end animation plays, so the guns fire only between
    // the two.
    if (!m_shooting || !AttackPoint::cycleAll(m_guns))
        return;
    m_shootTimer = 0;
    m_shooting = false;
    if (const int end = enemyAnimation::volleyEnd(getForm()); hasAnimation(end))
        startAnimation(end, false);
    else
        setAction(Action::Move);
}

void EnemyPlane::setAction(Action action)
{
    // Asking for the current action again must not clear the timer or cut off a volley.
    if (action == m_action)
        return;
    m_action = action;
    m_shootTimer = 0;
    m_shooting = false;
    // The fire layers are hidden while the form changes; otherwise they start again with the
    // pictures of the current form.
    showFire(action != Action::ChangeForm);

    const int form = getForm();
    switch (action) {
    case Action::Move: startAnimation(enemyAnimation::body(form), true); break;
    case Action::ChangeForm:
        if (hasAnimation(enemyAnimation::formChange(form)))
            startAnimation(enemyAnimation::formChange(form), false);
        else
            finishFormChange();
        break;
    case Action::Shoot:
        if (hasAnimation(enemyAnimation::volleyStart(form)))
            startAnimation(enemyAnimation::volleyStart(form), false);
        else
            openFire(enemyAnimation::body(form));
        break;
    }
}

void EnemyPlane::animationDidFinish(AnimationElement* animation)
{
    // The fire layers and the effect report here too, but only the body drives the states.
    if (animation != m_body)
        return;
    const int id = m_body->getAnimationId();
    if (id == enemyAnimation::formChange(getForm()))
        finishFormChange();
    else if (id == enemyAnimation::volleyStart(getForm()))
        openFire(id);
    else if (id == enemyAnimation::volleyEnd(getForm()))
        setAction(Action::Move);
}

// A new form fires at once.
void EnemyPlane::finishFormChange()
{
    setAction(Action::Move);
    // Must follow setAction(), which clears the timer.
    m_shootTimer = m_shootInterval;
}

void EnemyPlane::openFire(int fallbackAnimation)
{
    const int loop = enemyAnimation::volleyLoop(getForm());
    // The fallback may be the start animation that has just ended. Asking for it as a loop differs
    // from how it was played, so startAnimation() runs it again.
    startAnimation(hasAnimation(loop) ? loop : fallbackAnimation, true);
    m_shooting = true;
}

void EnemyPlane::showFire(bool shown)
{
    m_fireBack->setVisible(shown);
    m_fireFront->setVisible(shown);
    if (shown) {
        m_fireBack->startAnimation(enemyAnimation::fireBack(getForm()));
        m_fireFront->startAnimation(enemyAnimation::fireFront(getForm()));
    }
}

bool EnemyPlane::hasAnimation(int id) const
{
    // A length of zero means that the file has no such animation.
    return m_body->getAnimationTime(id) > 0;
}

// A loop that is already playing goes on undisturbed.
void EnemyPlane::startAnimation(int id, bool loop)
{
    if (id == m_body->getAnimationId() && loop == m_bodyLoops)
        return;
    m_bodyLoops = loop;
    m_body->startAnimation(id, loop);
}
