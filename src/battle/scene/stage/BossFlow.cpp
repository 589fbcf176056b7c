/*
 * Leads a boss from its queued stage row to its removal. While a row waits, cycleBoss() holds the
 * stage script until the field is empty and a dialogue due beforehand is over, then shows the
 * warning. cycleBossWaring() counts the warning's steps and creates the boss shortly before the
 * banner goes. From then on cycleBoss() moves the boss, its music, its ramming and its bar.
 * onFormSpent() either asks for the next form or starts the blast, whose last phase removes the
 * boss and lets the script go on.
 */
#include "battle/scene/stage/BossFlow.h"

#include "battle/entities/enemy/Boss.h"
#include "battle/entities/enemy/EnemyBullet.h"
#include "battle/entities/player/XPlane.h"
#include "battle/scene/Battlefield.h"
#include "battle/scene/Entities.h"
#include "battle/scene/FightZ.h"
#include "battle/scene/GS_Game.h"
#include "battle/scene/LootField.h"
#include "battle/scene/hud/BossBar.h"
#include "battle/scene/hud/BossWarning.h"
#include "battle/scene/stage/StagePreloader.h"
#include "battle/scene/stage/StageScript.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/ColorLayer.h"
#include "gamedata/business/FightBusiness.h"
#include "gamedata/client/Client.h"
#include "gamedata/records/enemy/BossData.h"
#include "gamedata/records/stage/EnemyAction.h"
#include "gamedata/records/stage/StageInfoData.h"
#include "gamedata/tables/GameData.h"
#include "services/Frames.h"
#include "services/sound/NSound.h"
#include "services/util/XTool.h"

using namespace engine;
using namespace entities;

namespace {

// The trigger indexes of a boss row's dialogues.
enum Trigger { kTriggerBefore = 1, kTriggerAfter = 2, kTriggerFirstFormHp = 3 };
constexpr int kFormsWithHpDialogue = 2;

constexpr double kWarningStandsSeconds = 1.0;
constexpr double kWarningStepSeconds = 0.4;

constexpr float kFormChangeSpeed = 10;
constexpr std::uint8_t kDimOpacity = 128;
constexpr float kDimSeconds = 0.3f;

constexpr int kTremblingFrames = 180;
constexpr int kShakingFrames = 50;
constexpr int kDeadFrames = 2;

// Up to that many steps of that length, along each axis.
struct Shake {
    int steps;
    int length;

    Point draw() const
    {
        // Steps of 4 and a length of 5 give offsets between -20 and 20 that are multiples of 5, so
        // the view jumps visibly instead of quivering.
        return {XTool::getNextRnd(-steps, steps) * length, XTool::getNextRnd(-steps, steps) * length};
    }
};
constexpr Shake kTrembling{1, 3};
constexpr Shake kShaking{4, 5};

} // namespace

const Table<BossData>* BossFlow::formsOf(const EnemyAction& row, int bossIndex)
{
    const GameData* tables = GameData::sharedGameData();
    const Table<BossData>* forms = row.actionType == EnemyAction::Type::MidBoss
                                       ? tables->getBossDatas(bossIndex, true)
                                       : tables->getBossLarDatas(bossIndex, true);
    // A missing table and an empty one both come back as null, so callers that test for null may
    // use front() on the result.
    return forms && !forms->empty() ? forms : nullptr;
}

void BossFlow::initDimmer()
{
    // The layer starts fully transparent and stays in place; dimming changes nothing but its
    // opacity.
    m_bossDimLayer = ColorLayer::create({0, 0, 0, 0});
    m_game.getFightLayer()->addChild(m_bossDimLayer, kFightZBossDimmer);
}

void BossFlow::enqueue(EnemyAction* row)
{
    m_bossActions.emplace_back(row);
}

void BossFlow::cycleBoss()
{
    if (isIdle())
        return;
    // Called anew in each frame for as long as there is a boss or a row to deal with.
    m_game.script().hold();
    if (!m_boss) {
        waitForEntrance();
        return;
    }

    m_boss->cycle(0);
    if (!m_bossMusicOn && m_boss->isBossBGM())
        startBossMusic();
    // A change of form asked for during a bomb waits until the bomb is over. The request stays set
    // meanwhile.
    if (m_bossTransformPending && !m_game.isBombActive())
        bossTransform(m_boss->getFormIndex() + 1);
    ram();
    m_game.setPlanePauseShoot(false);
    cycleBossHP();
    // This has to follow the calls that use m_boss without a test, since its last phase removes
    // the boss. Hence the test below it.
    cycleBossBlast();
    if (m_boss)
        m_game.loot().generateHurtLoot(*m_boss);
}

void BossFlow::waitForEntrance()
{
    // During the warning there is no boss yet, so this method is still called; without the first
    // test it would start the warning again in each frame.
    if (isWarning() || !m_game.field().enemies().empty())
        return;
    FightBusiness& fight = client::fight();
    const EnemyAction& row = *m_bossActions.front();
    // The method comes back here in each frame until the dialogue is no longer due. The inner test
    // keeps it from being opened again while it shows.
    if (!fight.isBossAllowed && m_game.script().isDialogueDue(row, kTriggerBefore)) {
        if (!m_game.isDialogueShowing()) {
            m_game.script().openDialogue(row);
            fight.isPreBossDialogueShown = true;
        }
        return;
    }
    // Once this is set, the question about the dialogue is not asked again on later calls.
    fight.isBossAllowed = true;
    showBossWarning();
}

// Enters the data-error state when there are none.
const Table<BossData>* BossFlow::waitingForms()
{
    const EnemyAction& row = *m_bossActions.front();
    // The first id of the row names the boss, so a boss row needs at least one.
    const Table<BossData>* forms = formsOf(row, row.norIds.front());
    if (!forms)
        m_game.gotoCrcError();
    return forms;
}

void BossFlow::showBossWarning()
{
    const Table<BossData>* forms = waitingForms();
    if (!forms)
        return;
    // Rounded down: a bossLevel of 15 at a rate of 1.5 is 22.5 and shows as 22.
    const int level =
        static_cast<int>(std::floor(m_bossActions.front()->bossLevel * m_game.getSubStageInfo()->levelRate));
    m_game.bossBar().setLevel(level);
    m_game.bossWarning().show(level, forms->front()->bossName);

    client::sound().pauseBackgroundMusic();
    // Cleared so that cycleBoss() starts the music again when the new boss asks for it.
    m_bossMusicOn = false;
    enterWarningStep(WarningStep::Unfolding);
    client::sound().playEffect(kSoundBossWarning);
    m_game.setPlanePauseShoot(true);
}

void BossFlow::enterWarningStep(WarningStep step)
{
    m_warningStep = step;
    m_warningFrame = 0;
}

void BossFlow::cycleBossWaring()
{
    if (!isWarning())
        return;
    m_game.script().skipStep();
    const auto hasLasted = [this](double seconds) {
        // Turns seconds into frames: at an interval of 0.05 a second is 20 frames and 0.4 seconds
        // are 8.
        return m_warningFrame >= seconds / Common::getAnimationInterval();
    };
    BossWarning& banner = m_game.bossWarning();
    // The first step waits for the banner itself, the later ones for time. At most one step is
    // taken in a call.
    if (m_warningStep == WarningStep::Unfolding && banner.isUnfolded()) {
        enterWarningStep(WarningStep::Standing);
    } else if (m_warningStep == WarningStep::Standing && hasLasted(kWarningStandsSeconds)) {
        enterWarningStep(WarningStep::Rushing);
        banner.rushStripes();
    } else if (m_warningStep == WarningStep::Rushing && hasLasted(kWarningStepSeconds)) {
        enterWarningStep(WarningStep::Fading);
        // The boss is made while the banner still covers the view, so it is already moving when
        // the banner has faded.
        createBoss();
        banner.fadeOut();
    } else if (m_warningStep == WarningStep::Fading && hasLasted(kWarningStepSeconds)) {
        enterWarningStep(WarningStep::None);
        banner.hide();
    }
    ++m_warningFrame;
}

void BossFlow::createBoss()
{
    const Table<BossData>* forms = waitingForms();
    if (!forms)
        return;
    // The pictures of all forms are loaded now, so that a later change of form need not load them
    // in mid-fight.
    if (!Boss::isCacheBossResource()) {
        StagePreloader preloader;
        for (const BossData* form : *forms)
            preloader.loadBossRes(*form);
    }
    m_boss = Boss::create(*forms, &m_game);
    if (!m_boss) {
        m_game.gotoCrcError();
        return;
    }
    // The row leaves the queue only once the boss exists. m_row keeps it for the whole fight,
    // because the dialogues at low hit points and after death are looked up by it.
    m_row = m_bossActions.front();
    m_bossActions.pop_front();
    m_boss->setRandomOrder(true);
    m_boss->initHpRate(1);
    m_boss->setKind(m_row->actionType == EnemyAction::Type::LargeBoss);
    m_boss->setDialogue(m_game.script().dialogueOf(*m_row).getCurDialogueId());
    m_game.getFightLayer()->addChild(m_boss, kFightZBoss);
    m_bossTransformPending = false;

    m_game.bossBar().setFormCount(m_boss->getFormNum());
    m_game.bossBar().setVisible(true);
    // Fills the bar at once, so it does not show the state of an earlier boss until the next
    // cycle.
    cycleBossHP();
}

void BossFlow::startBossMusic()
{
    m_bossMusicOn = true;
    client::sound().playBackgroundMusic(kMusicBoss);
    // For a stage's second boss the track is already the current one, and the warning has paused it.
    client::sound().resumeBackgroundMusic();
}

void BossFlow::ram()
{
    XPlane* plane = m_game.getPlane();
    // Asked in each frame, so hurtPlane() is called again for as long as the two boxes overlap.
    if (m_boss->isDead() || !m_boss->isCollideAttack() || plane->isDead())
        return;
    if (const Rect* box = m_boss->getAttackRect();
        box && placed(*box, *m_boss).intersects(plane->getHitBox()))
        m_game.hurtPlane(m_boss->getCollideAttack());
}

void BossFlow::cycleBossHP()
{
    m_game.bossBar().refresh(*m_boss);
    // The dialogue waits until the hit points have been filled, as a bar still filling would look
    // like a boss already worn down.
    if (!m_game.rules().hasBossHpDialogue || m_boss->isDead() || !m_boss->isHpFilled() ||
        m_boss->getFormNum() > kFormsWithHpDialogue)
        return;
    StageScript& script = m_game.script();
    // Form 0 asks for trigger 3 and form 1 for trigger 4. A link with a delay of 5000 opens as
    // soon as the form has 5000 hit points or fewer.
    const int form = m_boss->getFormIndex();
    // For these triggers a link's delay is the hit points at which it opens.
    if (script.isDialogueDue(*m_row, kTriggerFirstFormHp + form) &&
        script.dialogueOf(*m_row).getCurDealyFream() >= m_boss->getHp(form))
        script.openDialogue(*m_row);
}

void BossFlow::onFormSpent()
{
    // With two forms, index 0 leads to a change of form and index 1 to the blast. The change is
    // merely noted here and made by cycleBoss(); the blast starts at once, but not a second time
    // if one is running.
    if (m_boss->getFormIndex() + 1 < m_boss->getFormNum())
        m_bossTransformPending = true;
    else if (!isBlasting())
        bossBlast();
}

void BossFlow::bossTransform(int form)
{
    m_bossTransformPending = false;
    // Explosion and loot come before setFormIndex(), so that they are drawn from the boss while it
    // still has its spent form.
    explodeForm();
    m_game.loot().generateEnemyLoot(*m_boss);
    m_boss->setFormIndex(form);
    m_boss->moveToPos(Common::viewWidth() / 2, m_boss->getAppearY(), kFormChangeSpeed);
    m_boss->setAction(kBossActionEnter);
    if (!m_bossDimmed)
        dim();
}

void BossFlow::explodeForm()
{
    m_game.field().play({.id = m_boss->getDestroyBlastType(), .at = positionOf(*m_boss), .sounds = true});
}

void BossFlow::dim()
{
    m_bossDimmed = true;
    // The boss is lifted above the layer before it darkens, so that the fight dims and the boss
    // does not.
    m_boss->setZOrder(kFightZBossAboveDimmer);
    m_bossDimLayer->setOpacity(0);
    m_bossDimLayer->runAction(act::fadeTo(kDimSeconds, kDimOpacity));
}

bool BossFlow::pausesGuns() const
{
    // The guns rest during the warning, while the boss cannot be damaged, while a change of form
    // is waiting and during the blast.
    return isWarning() || (m_boss && !m_boss->isDamageable()) || m_bossTransformPending || isBlasting();
}

void BossFlow::onGunsResumed()
{
    if (!m_bossDimmed)
        return;
    // The fade to dark may still be running; it is stopped and its end value set, so that the way
    // back starts from a known opacity.
    m_bossDimLayer->stopAllActions();
    m_bossDimLayer->setOpacity(kDimOpacity);
    // The boss returns to its usual depth after the fade. Done earlier, it would be darkened by
    // what is left of the dimming.
    m_bossDimLayer->runAction(
        act::sequence({act::fadeTo(kDimSeconds, 0), act::call([this] { closeBossColorCallback(); })}));
}

void BossFlow::closeBossColorCallback()
{
    // The boss may have been removed while the layer was still fading.
    if (m_boss)
        m_boss->setZOrder(kFightZBoss);
}

void BossFlow::bossBlast()
{
    explodeForm();
    m_boss->blast();
    enterBlastPhase(BlastPhase::Trembling);
}

void BossFlow::enterBlastPhase(BlastPhase phase)
{
    m_blastPhase = phase;
    // The count starts from 0 in each phase; the trembling relies on this to know its first frame.
    m_blastFrame = 0;
}

void BossFlow::cycleBossBlast()
{
    switch (m_blastPhase) {
    case BlastPhase::None: break;
    case BlastPhase::Trembling:
        m_game.shakeFightLayer(kTrembling.draw());
        // The loot falls once, in the first frame of the trembling, and not with each pass.
        if (m_blastFrame == 0)
            m_game.loot().generateEnemyLoot(*m_boss);
        // The count is raised before the comparison and must exceed the limit, so a limit of 180
        // frames ends on the 181st call.
        if (++m_blastFrame > frames::fromCount(kTremblingFrames)) {
            enterBlastPhase(BlastPhase::Shaking);
            m_game.clearHostiles();
        }
        break;
    case BlastPhase::Shaking:
        m_game.shakeFightLayer(kShaking.draw());
        if (++m_blastFrame == frames::fromCount(kShakingFrames)) {
            // The boss dies here but stays on the layer; removeBoss() follows on the second call
            // of the next phase.
            m_boss->die();
            enterBlastPhase(BlastPhase::Dead);
            m_game.clearHostiles();
            m_game.script().release();
        }
        break;
    case BlastPhase::Dead:
        if (++m_blastFrame == kDeadFrames)
            removeBoss();
        break;
    }
}

void BossFlow::removeBoss()
{
    StageScript& script = m_game.script();
    client::fight().isBossKilled = true;
    // Asked before m_boss is cleared, since the answer needs the boss. The dialogue itself opens
    // at the end, when the field has been cleared.
    const bool hasLastWords = m_boss->hasDialogue() && script.isDialogueDue(*m_row, kTriggerAfter);
    // The member is already null when the node leaves its parent, so nothing run by the removal
    // can reach the old boss through it.
    std::exchange(m_boss, nullptr)->removeFromParent();
    enterBlastPhase(BlastPhase::None);
    m_game.bossBar().setVisible(false);
    m_game.clearHostiles();
    // cycleBoss() held the script at the start of this same frame, so it is let go again here.
    script.release();
    EnemyBullet::purgeCache();
    if (hasLastWords)
        script.openDialogue(*m_row);
    // When the script is over, the guns are left as they are.
    if (!script.isOver())
        m_game.setPlanePauseShoot(false);
}
