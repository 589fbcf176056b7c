/*
 * Runs one conversation from its table record to its end. show() collects the lines, gotoGuide()
 * halts the fight where the mode asks for it, and nextDialogue() moves from line to line, driven
 * by taps or by cycle(). After the last line close() clears the view, and leaveDialogue() follows
 * 0.4 seconds later to run the after-action, resume the fight and hand back the script row.
 * m_dialogueShowing stays true through that delay, so show() refuses a new conversation until it
 * is over.
 */
#include "battle/scene/dialogue/Conversation.h"

#include "battle/entities/player/XPlane.h"
#include "battle/scene/GS_Game.h"
#include "battle/scene/Stock.h"
#include "battle/scene/dialogue/Guide.h"
#include "battle/scene/hud/BattleHud.h"
#include "gamedata/client/Client.h"
#include "gamedata/tables/GameData.h"
#include "services/Common.h"
#include "services/Frames.h"
#include "services/sound/NSound.h"
#include "ui/Layout.h"
#include "ui/input/XTouchEvent.h"
#include "ui/overlays/SpeakerPair.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XButtonGroup.h"

#include <algorithm>
#include <utility>

using namespace engine;
using LineState = SpeakerPair::LineState;

namespace {

// Values of a record's dialogueType. For others, 0 included, runAfterAction() does nothing.
enum AfterAction { kTopWeapon = 1, kFreshPlane = 2, kFreshPlaneWithWingmen = 3 };

// On the UI layer.
constexpr int kDialogueZ = 1;
// Below the speakers, so that a guide's shade does not darken the text.
constexpr int kGuideZ = -1;
constexpr int kBoxRise = 100;
constexpr float kClosingSeconds = 0.4f;
// A finger that has moved so far means to steer.
constexpr float kDragDistance = 10;
constexpr int kTopWeaponGrades = 4;

} // namespace

// Defaulted here, where SpeakerBox and XButtonGroup are complete types; the header only declares
// them.
Conversation::Conversation() = default;
Conversation::~Conversation() = default;

bool Conversation::init(GS_Game* game, BattleHud* hud)
{
    m_game = game;
    m_hud = hud;
    game->getUiLayer()->addChild(this, kDialogueZ);

    const int height = Common::viewHeight();
    // Integer arithmetic: in a view 960 high, the left box stands at 768 + 100 = 868 and the right
    // one at 548 + 100 = 648.
    m_speakers = SpeakerPair::create({.leftY = height * 4 / 5 + kBoxRise,
                                      .rightY = height * 4 / 7 + kBoxRise,
                                      .charactersPerSecond = game->rules().charactersPerSecond,
                                      .isCompact = true});
    addChild(m_speakers);
    m_bombGuide = layout::add(this, Guide::createForButton(hud->getBombButton()), {}, kGuideZ);
    m_shieldGuide = layout::add(this, Guide::createForButton(hud->getShieldButton()), {}, kGuideZ);
    m_steeringGuide = layout::add(this, Guide::createForSteering(), {}, kGuideZ);

    m_dialogueButtons = XButtonGroup::create(this);
    // Covers the whole view, so a tap anywhere moves the text on. It has no picture, and show()
    // and close() switch it on and off.
    m_dialogueTouchArea =
        layout::addButton(this, m_dialogueButtons, XButton::create(0, 0, Common::viewWidth(), height), {});
    m_dialogueTouchArea->setSoundOn(false);
    m_dialogueTouchArea->setVisible(false);
    preload();
    return true;
}

void Conversation::preload()
{
    for (const DialogueCont* line : GameData::sharedGameData()->dialogueConts) {
        if (line->voiceId != 0 && m_game->rules().hasVoices)
            client::sound().preloadEffect(static_cast<kSound>(line->voiceId));
        const auto shows = [line](const SpeakerBox* box) { return box->getPortraitId() == line->speakerId; };
        // Many lines share a speaker, so only the first line with a given portrait makes a box.
        if (std::ranges::none_of(m_preloaded, shows)) {
            m_preloaded.emplace_back(SpeakerBox::create(
                {SpeakerBox::Side::Left, line->speakerId, line->speakerName, line->speakerName}));
        }
    }
}

void Conversation::show(const EnemyAction* row, int dialogueId)
{
    if (m_dialogueShowing)
        return;
    const GameData& tables = *GameData::sharedGameData();
    const DialogueData* record = tables.getDialogueDatas().row(dialogueId);
    if (!record) {
        // Or whatever waits for this dialogue would wait for ever.
        m_game->onDialogueOver(row);
        return;
    }
    m_lines.clear();
    // Times and ids are parallel lists, so the shorter one sets the end. An id without a row is
    // left out together with its time.
    for (size_t i = 0; i < std::min(record->lineTimes.size(), record->lineIds.size()); ++i) {
        if (DialogueCont* content = tables.dialogueConts.row(record->lineIds[i]))
            m_lines.push_back({content, frames::fromSeconds(record->lineTimes[i])});
    }
    m_dialogueShowing = true;
    m_row = row;
    m_dialogueMode = record->guideKind;
    m_dialogueAfter = record->dialogueType;
    m_dialogueLine = -1;
    m_dialogueTouchArea->setStatus(kButtonNormal);
    m_dialogueTouchArea->setVisible(true);
    // Must come before nextDialogue(): if no line was found, that closes the conversation at once,
    // and close() has to find the guide to drop it.
    gotoGuide();
    nextDialogue();
}

void Conversation::gotoGuide()
{
    switch (m_dialogueMode) {
    case Mode::Story: break;
    case Mode::Bomb:
        m_hud->showBombUI();
        m_guide = m_bombGuide;
        break;
    case Mode::Steering: m_guide = m_steeringGuide; break;
    case Mode::Shield:
        // The lesson is to press the shield button, so the player gets one shield for it. The
        // label does not follow the stock by itself, hence the refresh.
        stock::add(kItemShield, 1);
        m_hud->refreshShields();
        m_guide = m_shieldGuide;
        break;
    // Talk over the fight ends here, before the state changes, so the fight goes on beneath it.
    default: return;
    }
    m_game->setState(kBattleStateDialogue);
    if (m_guide)
        m_guide->show();
}

void Conversation::dropGuide()
{
    // m_guide is cleared before the guide fades, so touches stop going to its button at once.
    if (Guide* guide = std::exchange(m_guide, nullptr))
        guide->leave();
}

bool Conversation::leaveGuide(Mode mode)
{
    if (!m_guide || m_dialogueMode != mode)
        return false;
    // The fight resumes now, not after the closing delay. When leaveDialogue() runs later it
    // resumes the fight only if the state is still kBattleStateDialogue.
    close();
    m_game->gotoGame();
    return true;
}

void Conversation::cycle()
{
    if (!m_dialogueShowing)
        return;
    m_speakers->step();
    // Only a story and talk over the fight move on by themselves, and only after the line is fully
    // typed and its time has passed. Guides wait for the player.
    if (advancesByItself() && m_speakers->getLineState() == LineState::Complete) {
        const int frames = m_lines[m_dialogueLine].frames;
        if (frames > 0 && m_speakers->getFramesComplete() >= frames)
            nextDialogue();
    }
    if (m_dialogueMode == Mode::Story)
        m_game->skipScriptStep();
}

void Conversation::cycleGuide()
{
    if (m_guide)
        m_guide->step();
}

void Conversation::cycleArrow()
{
    m_speakers->setArrowAllowed(m_game->getState() != kBattleStateDialogue);
    m_speakers->stepArrow();
}

bool Conversation::handleEvent(XTouchEvent* event)
{
    // While a button's guide shows, that button alone gets the touches, so the text cannot be
    // tapped away. The steering guide has no button and goes on to the code below.
    if (m_guide && m_guide->getButton())
        return m_guide->getButton()->handleEvent(event);
    // Dropping the press also keeps one drag from counting twice, since isDragStart() needs a
    // pressed area. Text that waits for a tap takes the drag as one; finishing the typing first
    // lets tap() go on to the next line.
    if (m_game->getState() == kBattleStateFight && isDragStart(*event)) {
        // Talk must not take the controls away in a running fight.
        m_dialogueTouchArea->setStatus(kButtonNormal);
        if (!advancesByItself()) {
            m_speakers->onTypeWritingFinish();
            tap();
        }
        return false;
    }
    return m_dialogueButtons->handleEvent(event);
}

bool Conversation::isDragStart(XTouchEvent& event)
{
    if (event.getAction() == kTouchBegan)
        m_pressPoint = event.getLocation();
    // From a press at (100, 100), a move to (106, 108) is exactly 10 long and does not count yet;
    // (107, 108) does.
    return event.getAction() == kTouchMoved && m_dialogueTouchArea->getStatus() == kButtonPressed &&
           (event.getLocation() - m_pressPoint).length() > kDragDistance;
}

void Conversation::actionPerformed(XActionEvent*)
{
    // Once the hand has been watched, a touch ends the guide and resumes the fight, but the
    // conversation stays open. Before that, the touch is an ordinary tap on the text.
    if (m_guide == m_steeringGuide && m_guide->takesTouches()) {
        dropGuide();
        m_game->gotoGame();
    } else {
        tap();
    }
}

void Conversation::tap()
{
    // The first tap completes the text and the next one moves on. In another state of the line a
    // tap does nothing.
    if (m_speakers->getLineState() == LineState::Typing)
        m_speakers->onTypeWritingFinish();
    else if (m_speakers->getLineState() == LineState::Complete)
        nextDialogue();
}

void Conversation::nextDialogue()
{
    const auto isVoiced = [this](int index) {
        return m_game->rules().hasVoices && index >= 0 && m_lines[index].content->voiceId != 0;
    };
    // The voice of the line being left must not talk over the next one. Before the first line the
    // index is -1, which isVoiced() turns away before it reads m_lines.
    if (isVoiced(m_dialogueLine))
        client::sound().stopAllEffects();
    if (++m_dialogueLine >= std::ssize(m_lines)) {
        close();
        return;
    }
    const DialogueCont& line = *m_lines[m_dialogueLine].content;
    m_speakers->showLine(line);
    if (isVoiced(m_dialogueLine))
        client::sound().playEffect(static_cast<kSound>(line.voiceId));
}

void Conversation::close()
{
    m_speakers->dismiss();
    dropGuide();
    m_dialogueTouchArea->setStatus(kButtonNormal);
    m_dialogueTouchArea->setVisible(false);
    scheduleOnce(&Conversation::leaveDialogue, kClosingSeconds);
}

void Conversation::leaveDialogue()
{
    // Cleared first, so that onDialogueOver() may start the next conversation. For the same reason
    // m_row is emptied before that call and not after it, which would wipe the new row.
    m_dialogueShowing = false;
    runAfterAction();
    if (m_game->getState() == kBattleStateDialogue)
        m_game->gotoGame();
    m_game->onDialogueOver(std::exchange(m_row, nullptr));
}

// The guides that these lead to have nothing to show, so what ends them happens at once.
void Conversation::runAfterAction()
{
    const int action = std::exchange(m_dialogueAfter, 0);
    if (action == kTopWeapon)
        m_game->planeUpgradeWeapon(kTopWeaponGrades);
    if (action != kFreshPlane && action != kFreshPlaneWithWingmen)
        return;
    // Passes 0 for kFreshPlane and 1 for kFreshPlaneWithWingmen.
    m_game->changePlane(static_cast<char>(action - kFreshPlane));
    m_hud->showBombUI();
    m_game->getPlane()->flyTo({Common::viewWidth() / 2, Common::viewHeight() / 4});
    if (action == kFreshPlaneWithWingmen)
        m_game->getPlane()->showWingman();
}
