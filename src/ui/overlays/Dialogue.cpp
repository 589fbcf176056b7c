/*
 * Plays the lines of one dialogue row in order over a dimmed view. nextDialogue() hands a line to
 * the speaker pair, cycle() steps the typing and moves on once the line has stood for its wait,
 * and a tap reaches actionPerformed() through a button as large as the view. After the last line
 * finish() fades the dimming out and closes the panel.
 */
#include "ui/overlays/Dialogue.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/ColorLayer.h"
#include "gamedata/client/Client.h"
#include "gamedata/records/stage/DialogueData.h"
#include "gamedata/tables/GameData.h"
#include "services/Common.h"
#include "services/Frames.h"
#include "services/sound/NSound.h"
#include "ui/Layout.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XButtonGroup.h"

using namespace engine;
using LineState = SpeakerPair::LineState;

namespace {

constexpr std::uint8_t kDimOpacity = 180;
constexpr float kFadeSeconds = 0.2f;
constexpr float kClosingSeconds = 0.4f;
constexpr float kCharactersPerSecond = 15;

} // namespace

bool Dialogue::init(signed char id, DialogueProtocol* protocol)
{
    const DialogueData* row = GameData::sharedGameData()->getDialogueDatas().row(id);
    if (!row || !PopPanel::init())
        return false;
    m_protocol = protocol;
    m_buttons = XButtonGroup::create(this);
    layout::addButton(this, m_buttons, XButton::create(0, 0, Common::viewWidth(), Common::viewHeight()), {});

    m_lineIds = row->lineIds;
    for (float seconds : row->lineTimes)
        m_waitFrames.push_back(frames::fromSeconds(seconds));
    // Lines without a time get a wait of 0 frames and surplus times are dropped, so one index fits
    // both lists.
    m_waitFrames.resize(m_lineIds.size());

    m_dim = layout::add(this, ColorLayer::create({0, 0, 0, 0}), {}, -1);
    m_dim->runAction(act::fadeTo(kFadeSeconds, kDimOpacity));
    const int height = Common::viewHeight();
    m_speakers =
        layout::add(this, SpeakerPair::create({height * 4 / 5, height / 2, kCharactersPerSecond}), {});
    nextDialogue();
    return true;
}

void Dialogue::cycle(float)
{
    m_speakers->step();
    m_speakers->stepArrow();
    if (getState() == LineState::Complete && m_speakers->getFramesComplete() == m_waitFrames[m_lineIndex])
        nextDialogue();
}

bool Dialogue::handleEvent(XTouchEvent* event)
{
    m_buttons->handleEvent(event);
    // True whatever the button made of the touch, so the panel swallows it.
    return true;
}

void Dialogue::actionPerformed(XActionEvent*)
{
    if (getState() == LineState::Typing)
        m_speakers->onTypeWritingFinish();
    else if (getState() == LineState::Complete)
        nextDialogue();
}

void Dialogue::nextDialogue()
{
    while (++m_lineIndex < static_cast<int>(m_lineIds.size())) {
        if (const DialogueCont* line =
                GameData::sharedGameData()->dialogueConts.row(m_lineIds[m_lineIndex])) {
            m_speakers->showLine(*line);
            if (line->voiceId != 0)
                client::sound().playEffect(static_cast<kSound>(line->voiceId));
            return;
        }
    }
    finish();
}

void Dialogue::finish()
{
    m_speakers->dismiss();
    m_dim->stopAllActions();
    // The fade-in may still be running, for instance when no line had a row, so it is stopped and
    // the fade-out starts from the full 180.
    m_dim->setOpacity(kDimOpacity);
    m_dim->runAction(act::fadeTo(kFadeSeconds, 0));
    if (m_protocol)
        m_protocol->dialogueDidEnd();
    // The delay of 0.4 seconds outlasts the dimming's fade of 0.2, so the panel does not close in
    // the middle of it.
    runAction(act::sequence({act::delay(kClosingSeconds), act::call([this] { close(); })}));
}
