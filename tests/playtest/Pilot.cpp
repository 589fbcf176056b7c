/*
 * Steers a battle through touch events, frame by frame. fly() picks what the battle's state calls
 * for: fight() while it is being fought, tapThrough() in a dialogue, and a lifted finger
 * otherwise. Once enough steps have passed, decide() looks at the field and picks a velocity,
 * which steer() goes on applying in the frames between looks. m_finger tells whether the steering
 * finger is down, so a press on a button has to go through liftFinger() first.
 */
#include "playtest/Pilot.h"

#include "app/SceneManager.h"
#include "app/Utilities.h"
#include "battle/entities/player/XPlane.h"
#include "battle/scene/Battlefield.h"
#include "battle/scene/Entities.h"
#include "battle/scene/GS_Game.h"
#include "battle/scene/Stock.h"
#include "battle/scene/dialogue/Conversation.h"
#include "battle/scene/dialogue/Guide.h"
#include "battle/scene/hud/BattleHud.h"
#include "battle/scene/hud/MagnetOffer.h"
#include "defense/DefenseFightScene.h"
#include "gamedata/business/FightBusiness.h"
#include "gamedata/client/Client.h"
#include "support/GameDriver.h"
#include "ui/popups/PopupUIManager.h"
#include "ui/widgets/XButton.h"

#include <algorithm>

using namespace engine;
using namespace entities;

namespace {

constexpr int kStepsBetweenLooks = 4;
constexpr int kBombWhenHitWithin = 7;
constexpr int kFramesBetweenTaps = 20;
constexpr float kEdge = 36;
constexpr float kCruiseHeight = 190;
constexpr Point kFingerBelowPlane{0, -24};
// A plane that falls this far behind is not following: something else has taken the finger.
constexpr float kLostGrip = 60;

// At a rate of 2 a frame is one step and a look falls due after four frames; at a rate of 1 it
// falls due after two.
float stepsPerFrame()
{
    return 2 / Common::getFpsRate();
}

Rect room()
{
    return grown(Rect({}, Common::viewSize()), -kEdge);
}

bool isDefense(GS_Game& game)
{
    return dynamic_cast<DefenseFightScene*>(&game);
}

// Clear of every button.
Point openSpot()
{
    return {Common::viewWidth() / 2, Common::viewHeight() / 3};
}

// Behind the loading panel stands the fight before the one that is wanted.
bool isFightOver()
{
    const GS_Game* game = SceneManager::getInstance()->getBattle();
    return game && !Utilities::getInstance()->getLoadingAnim() &&
           (client::fight().isCleared || game->getState() == kBattleStateRevive ||
            game->getState() == kBattleStateDataError);
}

// Null while there is nothing for a pilot to do.
GS_Game* battleToFly()
{
    GS_Game* game = SceneManager::getInstance()->getBattle();
    if (!game || client::fight().isCleared || !PopupUIManager::getInstance()->isEmptyOfArray())
        return nullptr;
    constexpr kBattleState kFlyable[] = {kBattleStateLoading, kBattleStateReady, kBattleStateFight,
                                         kBattleStateDialogue, kBattleStateStageOver};
    return std::ranges::count(kFlyable, game->getState()) ? game : nullptr;
}

} // namespace

Pilot::Record Pilot::fly(int frames)
{
    const int first = m_driver.frame();
    while (m_driver.frame() - first < frames && !isFightOver()) {
        // The reference keeps this battle alive for keepRecord(), as the step in between may
        // change the scene.
        const Ref<GS_Game> game = battleToFly();
        if (!game) {
            liftFinger();
            m_driver.step();
            continue;
        }
        if (game->getState() == kBattleStateFight) {
            fight(*game);
        } else {
            liftFinger();
            if (game->getState() == kBattleStateDialogue && m_driver.frame() % kFramesBetweenTaps == 0)
                tapThrough(*game);
        }
        m_driver.step();
        keepRecord(*game);
    }
    liftFinger();
    m_record.seconds = (m_driver.frame() - first) * Common::getAnimationInterval();
    return m_record;
}

void Pilot::fight(GS_Game& game)
{
    if (XButton* magnet = game.magnetOffer().getButton(); magnet->isEnabled())
        press(magnet);
    else if (game.getPlane()->isAutoPilot() || game.getPlane()->isDead())
        liftFinger();
    else if ((m_driver.frame() - m_lastLookFrame) * stepsPerFrame() >= kStepsBetweenLooks)
        decide(game);
    else
        steer(game);
}

void Pilot::decide(GS_Game& game)
{
    // The elapsed steps are worked out before m_lastLookFrame moves on, or they would be zero.
    // They exceed four after a pause such as a dialogue.
    m_lookout.look(game, (m_driver.frame() - m_lastLookFrame) * stepsPerFrame());
    m_lastLookFrame = m_driver.frame();

    const float column = m_lookout.target().value_or(Common::viewCenter()).x;
    // Loot comes before the target. Without loot the wish is a point at cruising height in the
    // target's column, and without a target in the middle column.
    const Point wish = m_lookout.loot().value_or(Point(column, kCruiseHeight));
    const Rect hitBox = game.getPlane()->getHitBox();
    // In the defense battle the reach shrinks to the plane's own centre, since there the finger
    // aims and steer() leaves the velocity unused.
    const Rect reach = isDefense(game) ? Rect(hitBox.center(), {}) : room();
    const Dodger::Course course = Dodger(hitBox, reach, m_lookout.threats()).choose(wish);
    m_velocity = course.velocity;

    XButton* bomb = game.hud().getBombButton();
    if (course.hitIn <= kBombWhenHitWithin && game.isHurtPlane() && stock::count(kItemBomb) > 0 &&
        !game.isBombActive() && bomb->isEnabled()) {
        press(bomb);
        ++m_record.bombs;
    } else {
        steer(game);
    }
}

void Pilot::steer(GS_Game& game)
{
    if (isDefense(game)) {
        aim();
        return;
    }
    const Point plane = positionOf(*game.getPlane());
    // Lifting here gives up the old goal: the next call starts again from the plane's real
    // position.
    if (m_finger && (m_planeGoal - plane).length() > kLostGrip) {
        liftFinger();
        return;
    }
    if (!m_finger) {
        m_planeGoal = plane;
        // The touch goes down clear of the buttons and only then moves to the plane, so that
        // taking hold presses none of them.
        m_driver.touchDown(openSpot());
        m_driver.touchMove(plane + kFingerBelowPlane);
    }
    const Point next = m_planeGoal + m_velocity * stepsPerFrame();
    // The goal, not the finger, is kept inside the room: with the goal at its lowest, 36, the
    // finger is at 12 and still within the view.
    m_planeGoal = {std::clamp(next.x, room().x, room().maxX()), std::clamp(next.y, room().y, room().maxY())};
    m_finger = m_planeGoal + kFingerBelowPlane;
    m_driver.touchMove(*m_finger);
}

void Pilot::aim()
{
    if (!m_finger)
        m_driver.touchDown(openSpot());
    const Point target = m_lookout.target().value_or(Common::viewCenter());
    m_finger = {std::clamp(target.x, room().x, room().maxX()), std::clamp(target.y, room().y, room().maxY())};
    m_driver.touchMove(*m_finger);
}

void Pilot::tapThrough(GS_Game& game)
{
    const Guide* guide = game.conversation().getGuide();
    if (guide && guide->getButton()) {
        press(guide->getButton());
        // The shield that a guide has the pilot try is not lost to a hit.
        m_protection = 0;
    } else {
        m_driver.tap(openSpot());
    }
}

void Pilot::press(XButton* button)
{
    liftFinger();
    const Point middle = button->toWorldSpace(button->getTouchRect().center());
    m_driver.touchDown(middle);
    m_driver.touchUp(middle);
}

void Pilot::liftFinger()
{
    // The exchange empties m_finger as it reads it, so a second call does nothing and callers need
    // not check.
    if (m_finger)
        m_driver.touchUp(*std::exchange(m_finger, std::nullopt));
}

// A hit takes a shield or, without one, a life.
void Pilot::keepRecord(GS_Game& game)
{
    // From 3 lives and 1 shield to 3 and 0 the sum falls from 4 to 3, which is one hit.
    // m_protection starts at 0, so the first record counts none.
    const int protection = stock::count(kItemLife) + stock::count(kItemShield);
    if (protection < m_protection && !client::fight().isCleared)
        ++m_record.hits;
    m_protection = protection;
    m_record.mostBullets = std::max<int>(m_record.mostBullets, game.field().enemyBullets().size());
}
