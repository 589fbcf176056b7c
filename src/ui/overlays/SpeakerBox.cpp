/*
 * Builds a speech box out of one animation file used twice, for the frame (this element) and for
 * its portrait child, and adds labels for the name and the line. The side decides everything
 * horizontal: the frame is flipped for the right, and portrait and text are moved to match.
 */
#include "ui/overlays/SpeakerBox.h"

#include "services/util/StringUtil.h"
#include "ui/Layout.h"
#include "ui/text/XStyledLabel.h"

using namespace engine;

namespace {

constexpr const char* kAnimationPath = "gameUI/effect/story-chart.am";
constexpr const char* kFramePicture = "gameUI/effect/story-chart.png";
constexpr const char* kCompactNameStyle = "c=70d8ff";
constexpr float kPortraitWidth = 170;
constexpr float kTextIndent = 178;
constexpr float kLineWidth = 428;
constexpr float kNameY = -46;
constexpr float kLineY = -80;
constexpr float kCompactLineY = -60;
constexpr int kNameSize = 26;
constexpr int kLineSize = 24;

} // namespace

std::string SpeakerBox::portraitPath(int portraitId)
{
    // Ids count from 0 and pictures from 1: id 0 gives head-01.png, id 11 gives head-12.png.
    return StringUtil::format("gameUI/effect/head-%02d.png", portraitId + 1);
}

bool SpeakerBox::init(const Content& content)
{
    // Must be set before the labels are added, since addLabel() reads the side from it.
    m_content = content;
    const TextureNames pictures{kFramePicture, portraitPath(content.portraitId)};
    m_portrait = layout::animation(kAnimationPath, pictures);
    if (!AnimationElement::init(m_portrait->getAnimationFile(), pictures, 0))
        return false;

    const bool right = content.side == Side::Right;
    setFlipX(right);
    layout::add(this, m_portrait, {right ? -kPortraitWidth : 0, 0}, 1, kPortraitTag);
    m_name = addLabel(content.name, kNameSize, 0, kNameY, kNameTag);
    if (content.isCompact) {
        m_name->setLabelAnchor(kAlignLeft | kAlignVCenter);
        // So close above the line, only its colour sets it apart.
        m_name->setDefaultStyle(XStyle::create(kCompactNameStyle));
    }
    replaceLine(content.line);
    return true;
}

void SpeakerBox::step()
{
    cycle();
    m_portrait->cycle();
}

XStyledLabel* SpeakerBox::replaceLine(const std::string& text)
{
    // Only the newest label may answer to kLineTag.
    if (m_line)
        m_line->setTag(kNoTag);
    m_line = addLabel(text, kLineSize, kLineWidth, m_content.isCompact ? kCompactLineY : kLineY, kLineTag);
    return m_line;
}

XStyledLabel* SpeakerBox::addLabel(const std::string& text, int fontSize, float wrapWidth, float y, int tag)
{
    // The text spans 178 to 606 on the left and -606 to -178 on the right, so both sides are
    // mirror images.
    const float x = m_content.side == Side::Right ? -(kTextIndent + kLineWidth) : kTextIndent;
    XStyledLabel* label =
        XStyledLabel::create(text, kDefaultFontName, fontSize, kAlignTopLeft, kAlignTopLeft, wrapWidth, 0);
    return layout::add(this, label, {x, y}, 0, tag);
}
