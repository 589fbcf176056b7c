/*
 * Puts a plate and a styled text into one holder and runs a single sequence on it. The pop takes
 * 0.2 seconds, the stay 1, the dip 0.06 and the rise 0.3, so the tip reports itself closed after
 * about 1.56 seconds.
 */
#include "ui/overlays/FadeOutTip.h"

#include "engine/actions/Actions.h"
#include "services/Common.h"
#include "ui/Layout.h"
#include "ui/text/XStyle.h"
#include "ui/text/XStyledLabel.h"

using namespace engine;

namespace {

constexpr int kFontSize = 26;
constexpr float kPopSeconds = 0.2f;
constexpr float kStaySeconds = 1;
constexpr float kDipSeconds = 0.06f;
constexpr Point kDip{0, -4};
constexpr float kRiseSeconds = 0.3f;
constexpr Point kRise{0, 35};

} // namespace

bool FadeOutTip::init(const std::string& text)
{
    if (!XSprite::init())
        return false;
    // The actions work on this holder, which leaves the position and scale of the tip itself to
    // whoever shows it.
    XSprite* holder = layout::add(this, XSprite::create(), {});
    layout::addSprite(holder, "gameUI/must/tip-bg.png", {}, -1)->setScale(Common::uiScale());
    XStyle* style = XStyle::create(kStyleColor, kWhite, kBlack, kStrokeShadow);
    holder->addChild(
        XStyledLabel::create(text, kDefaultFontName, kFontSize, kAlignCenter, kAlignCenter, 0, 1, style));

    // Starts at nothing, because the first step grows and fades it in.
    holder->setScale(0);
    holder->setOpacity(0);
    holder->runAction(act::sequence({
        act::parallel({act::scaleTo(kPopSeconds, 1), act::fadeIn(kPopSeconds)}),
        act::delay(kStaySeconds),
        act::moveBy(kDipSeconds, kDip),
        act::parallel({act::moveBy(kRiseSeconds, kRise), act::fadeOut(kRiseSeconds)}),
        act::call([this] { m_closed = true; }),
    }));
    return true;
}
