#include "ui/overlays/Dialogue.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/ColorLayer.h"
#include "gamedata/client/HeronData.h"
#include "gamedata/records/DialogueData.h"
#include "gamedata/tables/GameData.h"
#include "services/Common.h"
#include "services/sound/NSound.h"
#include "ui/Layout.h"
#include "ui/actions/XRemove.h"
#include "ui/actions/XTypeWriting.h"
#include "ui/text/XStyledLabel.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XButtonGroup.h"

using namespace engine;
using Side = SpeakerBox::Side;

namespace {

constexpr std::uint8_t kDimOpacity = 180;
constexpr float kFadeSeconds = 0.2f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kSlideRate = 2;
constexpr float kChangeOfSpeakerSeconds = 0.6f;
constexpr float kClosingSeconds = 0.4f;
constexpr float kCharactersPerSecond = 15;
constexpr Point kArrowOffset{420, -75};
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
        m_waitFrames.push_back(static_cast<int>(seconds / Common::getAnimationInterval()));
    m_waitFrames.resize(m_lineIds.size());

    m_dim = layout::add(this, ColorLayer::create({0, 0, 0, 0}), {}, -1);
    m_dim->runAction(act::fadeTo(kFadeSeconds, kDimOpacity));
    m_holder = layout::add(this, XSprite::create(), {});
    m_arrow = layout::add(
        this, layout::animation("gameUI/effect/story-arrow.am", {"gameUI/effect/story-arrow.png"}), {}, 1);
    m_arrow->startAnimation(0);
    nextDialogue();
    return true;
}

void Dialogue::setState(kDialogueState state)
{
    m_state = state;
    m_framesWaited = 0;
    m_arrow->setVisible(state == kWaiting);
}

void Dialogue::cycle(float)
{
    for (SpeakerBox* box : m_boxes) {
        if (box)
            box->step();
    }
    m_arrow->cycle();
    if (m_state == kWaiting && ++m_framesWaited == m_waitFrames[m_lineIndex])
        nextDialogue();
}

bool Dialogue::handleEvent(XTouchEvent* event)
{
    m_buttons->handleEvent(event);
    return true;
}

void Dialogue::actionPerformed(XActionEvent*)
{
    if (m_state == kTyping)
        onTypeWritingFinish();
    else if (m_state == kWaiting)
        nextDialogue();
}

void Dialogue::nextDialogue()
{
    setState(kOpening);
    while (++m_lineIndex < static_cast<int>(m_lineIds.size())) {
        if (const DialogueCont* line =
                GameData::sharedGameData()->dialogueConts.row(m_lineIds[m_lineIndex])) {
            showLine(*line);
            return;
        }
    }
    finish();
}

void Dialogue::showLine(const DialogueCont& line)
{
    const Side side = sideOf(line);
    SpeakerBox*& box = m_boxes[static_cast<int>(side)];
    if (box && box->getPortraitId() == line.speakerId) {
        box->getLine()->runAction(act::sequence({act::fadeOut(kFadeSeconds), XRemove::create()}));
        typeWritingDialog(box->replaceLine(line.lineText));
    } else {
        const float wait = box ? kChangeOfSpeakerSeconds : 0;
        dismiss(side);
        box = createDialogueAE(line);
        box->runAction(act::sequence({
            act::delay(wait),
            act::easeOut(act::moveBy(kSlideSeconds, -offStage(side)), kSlideRate),
            act::call([opened = box] { opened->startAnimation(SpeakerBox::kOpening, false); }),
        }));
    }
    if (line.voiceId != 0)
        HeronData::sharedData()->sound()->playEffect(static_cast<kSound>(line.voiceId));
}

SpeakerBox* Dialogue::createDialogueAE(const DialogueCont& line)
{
    const Side side = sideOf(line);
    const Point place = side == Side::Left ? Point(0, Common::viewHeight() * 4 / 5)
                                           : Point(Common::viewWidth(), Common::viewHeight() / 2);
    SpeakerBox* box = SpeakerBox::create({side, line.speakerId, line.speakerName, line.lineText});
    box->setScale(kBoxScale);
    box->setDelegate(this);
    box->startAnimation(SpeakerBox::kWaiting);
    box->getName()->setVisible(false);
    box->getLine()->setVisible(false);
    return layout::add(m_holder, box, place + offStage(side));
}

void Dialogue::dismiss(Side side)
{
    if (SpeakerBox* box = std::exchange(m_boxes[static_cast<int>(side)], nullptr)) {
        box->runAction(act::sequence(
            {act::easeIn(act::moveBy(kSlideSeconds, offStage(side)), kSlideRate), XRemove::create()}));
    }
}

void Dialogue::finish()
{
    dismiss(Side::Left);
    dismiss(Side::Right);
    m_dim->stopAllActions();
    m_dim->setOpacity(kDimOpacity);
    m_dim->runAction(act::fadeTo(kFadeSeconds, 0));
    if (m_protocol)
        m_protocol->dialogueDidEnd();
    runAction(act::sequence({act::delay(kClosingSeconds), act::call([this] { close(); })}));
}

void Dialogue::animationDidFinish(AnimationElement* element)
{
    auto* box = static_cast<SpeakerBox*>(element);
    box->getPortrait()->startAnimation(SpeakerBox::kPortraitIn, false);
    box->getName()->setVisible(true);
    box->getName()->setOpacity(0);
    box->getName()->runAction(act::sequence({act::delay(kFadeSeconds), act::fadeIn(kFadeSeconds)}));
    typeWritingDialog(box->getLine());
}

void Dialogue::typeWritingDialog(XStyledLabel* label)
{
    m_typingLabel = label;
    m_typingText = label->getString();
    label->setVisible(true);
    label->setString("");
    const float seconds = XStyledLabel::getPureUtf8StringSize(m_typingText) / kCharactersPerSecond;
    label->runAction(act::sequence(
        {XTypeWriting::create(seconds, m_typingText), act::call([this] { onTypeWritingFinish(); })}));
    setState(kTyping);
    m_arrow->setPosition(label->getToWorldPosition() + kArrowOffset * kBoxScale);
}

void Dialogue::onTypeWritingFinish()
{
    m_typingLabel->stopAllActions();
    std::exchange(m_typingLabel, nullptr)->setString(m_typingText);
    setState(kWaiting);
}
