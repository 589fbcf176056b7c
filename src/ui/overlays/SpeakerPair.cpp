/*
 * Runs a conversation between two boxes, one slot for each side. showLine() either swaps the text
 * in a box that already shows the speaker, or sends the old box off and slides a new one in.
 * Arrival calls dialogueAEOpen(), step() notices the end of the opening animation and calls
 * showSpeaker(), and typeWritingDialog() then types the line until onTypeWritingFinish() marks it
 * complete. The owner must therefore keep calling step(), or a new box never gets to its text.
 */
#include "ui/overlays/SpeakerPair.h"

#include "engine/actions/Actions.h"
#include "gamedata/records/stage/DialogueData.h"
#include "services/Common.h"
#include "ui/Layout.h"
#include "ui/actions/XRemove.h"
#include "ui/actions/XTypeWriting.h"
#include "ui/text/XStyledLabel.h"

#include <utility>

using namespace engine;
using Side = SpeakerBox::Side;

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kSlideRate = 2;
constexpr float kChangeOfSpeakerSeconds = 0.6f;
constexpr Point kArrowOffset{420, -75};
constexpr int kArrowZ = 1;
// The boxes are drawn for a view 640 wide.
constexpr float kBoxScale = 0.75f;

Side sideOf(const DialogueCont& line)
{
    return line.side == DialogueCont::Side::Right ? Side::Right : Side::Left;
}

// From a box's place to where it is out of sight.
Point offStage(Side side)
{
    return {side == Side::Right ? Common::viewWidth() : -Common::viewWidth(), 0};
}

} // namespace

bool SpeakerPair::init(const Style& style)
{
    m_style = style;
    m_arrow = layout::animation("gameUI/effect/story-arrow.am", {"gameUI/effect/story-arrow.png"});
    layout::add(this, m_arrow, {}, kArrowZ)->startAnimation(0);
    setDialogState(LineState::None);
    return true;
}

void SpeakerPair::setDialogState(LineState state)
{
    m_state = state;
    m_framesComplete = 0;
    // Shows or hides the arrow to suit the new state.
    setArrowAllowed(m_arrowAllowed);
}

void SpeakerPair::setArrowAllowed(bool allowed)
{
    m_arrowAllowed = allowed;
    m_arrow->setVisible(allowed && m_state == LineState::Complete);
}

void SpeakerPair::step()
{
    for (SpeakerBox* box : m_boxes) {
        if (box)
            box->step();
    }
    // The end of the opening is found by polling. The pointer is cleared as it is handed over, so
    // the speaker is shown once.
    if (m_openingBox && !m_openingBox->isPlaying())
        showSpeaker(std::exchange(m_openingBox, nullptr));
    if (m_state == LineState::Complete)
        ++m_framesComplete;
}

void SpeakerPair::showLine(const DialogueCont& line)
{
    // Lets go of the label being typed before its box may be dismissed or its line replaced.
    onTypeWritingFinish();
    setDialogState(LineState::None);
    const Side side = sideOf(line);
    SpeakerBox*& box = m_boxes[static_cast<int>(side)];
    if (box && box->getPortraitId() == line.speakerId) {
        refreshDialogueContent(line, box);
        return;
    }
    // Read before dismiss(), which empties the slot that this reference names. The 0.6 seconds
    // cover the old box's slide of 0.3 and a pause as long.
    const float wait = box ? kChangeOfSpeakerSeconds : 0;
    dismiss(side);
    box = createDialogueAE(line);
    box->runAction(act::sequence({
        act::delay(wait),
        act::easeOut(act::moveBy(kSlideSeconds, -offStage(side)), kSlideRate),
        act::call([this, arrived = box] { dialogueAEOpen(arrived); }),
    }));
}

void SpeakerPair::refreshDialogueContent(const DialogueCont& line, SpeakerBox* box)
{
    // The old label has to be fetched before replaceLine() puts the new one in its place.
    box->getLine()->runAction(act::sequence({act::fadeOut(kFadeSeconds), XRemove::create()}));
    typeWritingDialog(box->replaceLine(line.lineText));
}

SpeakerBox* SpeakerPair::createDialogueAE(const DialogueCont& line)
{
    const Side side = sideOf(line);
    const Point place =
        side == Side::Left ? Point(0, m_style.leftY) : Point(Common::viewWidth(), m_style.rightY);
    SpeakerBox* box =
        SpeakerBox::create({side, line.speakerId, line.speakerName, line.lineText, m_style.isCompact});
    box->setScale(kBoxScale);
    box->startAnimation(SpeakerBox::kWaiting);
    box->getName()->setVisible(false);
    box->getLine()->setVisible(false);
    // Starts one view width outside its place, which the slide in showLine() makes up exactly.
    return layout::add(this, box, place + offStage(side));
}

void SpeakerPair::dialogueAEOpen(SpeakerBox* box)
{
    m_openingBox = box;
    box->startAnimation(SpeakerBox::kOpening, false);
}

void SpeakerPair::showSpeaker(SpeakerBox* box)
{
    box->getPortrait()->startAnimation(SpeakerBox::kPortraitIn, false);
    box->getName()->setVisible(true);
    box->getName()->setOpacity(0);
    box->getName()->runAction(act::sequence({act::delay(kFadeSeconds), act::fadeIn(kFadeSeconds)}));
    typeWritingDialog(box->getLine());
}

void SpeakerPair::typeWritingDialog(XStyledLabel* label)
{
    m_typingLabel = label;
    // Keeps the full text, since the label is emptied for typing and onTypeWritingFinish() has to
    // restore it.
    m_typingText = label->getString();
    label->setVisible(true);
    label->setString("");
    // At 15 characters per second, a line of 45 takes 3 seconds.
    const float seconds = XStyledLabel::getPureUtf8StringSize(m_typingText) / m_style.charactersPerSecond;
    label->runAction(act::sequence(
        {XTypeWriting::create(seconds, m_typingText), act::call([this] { onTypeWritingFinish(); })}));
    setDialogState(LineState::Typing);
    m_arrow->setPosition(toNodeSpace(label->getToWorldPosition()) + kArrowOffset * kBoxScale);
}

void SpeakerPair::onTypeWritingFinish()
{
    // Reached both at the end of the typing and when a line is cut short; without a label being
    // typed it leaves the state alone.
    if (!m_typingLabel)
        return;
    m_typingLabel->stopAllActions();
    std::exchange(m_typingLabel, nullptr)->setString(m_typingText);
    setDialogState(LineState::Complete);
}

void SpeakerPair::dismiss()
{
    onTypeWritingFinish();
    // Has to follow the line above, which may have set the state to Complete.
    setDialogState(LineState::None);
    dismiss(Side::Left);
    dismiss(Side::Right);
}

void SpeakerPair::dismiss(Side side)
{
    SpeakerBox* box = std::exchange(m_boxes[static_cast<int>(side)], nullptr);
    if (!box)
        return;
    // Otherwise step() would go on using a box that is about to be removed.
    if (box == m_openingBox)
        m_openingBox = nullptr;
    // Also drops a slide-in still under way, together with its call to dialogueAEOpen().
    box->stopAllActions();
    box->runAction(act::sequence(
        {act::easeIn(act::moveBy(kSlideSeconds, offStage(side)), kSlideRate), XRemove::create()}));
}
