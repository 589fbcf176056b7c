/*
 * Shows the pause menu over a darkened view. init() builds everything hidden; open() and close()
 * switch the menu and its buttons at once, while only the dimmer takes time to fade. Presses run
 * the functions given to init(), and the panel does not close itself on any of them.
 */
#include "battle/scene/panels/PausePanel.h"

#include "battle/scene/panels/PanelLook.h"
#include "engine/actions/Actions.h"
#include "services/Common.h"
#include "ui/Layout.h"
#include "ui/widgets/XButton.h"

using namespace engine;

namespace {

constexpr std::uint8_t kDimmerOpacity = 153;
constexpr float kDimmerSeconds = 0.3f;

// From the middle of the view.
constexpr Point kLeftHalf{4.5f, 90};
constexpr Point kRightHalf{-4, 90};
constexpr float kTitleRise = 85;
constexpr Point kResumeButton{0, -68};
constexpr Point kBombShopButton{0, 180};
constexpr Point kShieldShopButton{0, 105};
constexpr Point kQuitButton{0, 30};

XButton* menuButton(const char* caption)
{
    return panelLook::button("gameUI/gameUI/jiemian-di.png", caption);
}

} // namespace

bool PausePanel::init(const Handlers& handlers)
{
    m_dimmer = panelLook::addBackdrop(this);
    m_dimmer->setOpacity(0);
    m_dimmer->setVisible(false);
    // The menu node stands at the view's middle, so its children's positions count from there.
    m_menu = layout::add(this, Node::create(), Common::viewCenter());
    m_menu->setVisible(false);

    addFrame();
    addButton(m_menu, XButton::createTileButton("gameUI/gameUI/zanting-zi.png"), kResumeButton,
              handlers.resume);
    addButton(m_menu, menuButton("gameUI/gameUI/zanting-zi2.png"), kBombShopButton, handlers.bombShop);
    addButton(m_menu, menuButton("gameUI/gameUI/zanting-zi3.png"), kShieldShopButton, handlers.shieldShop);
    addButton(m_menu, menuButton("gameUI/gameUI/zanting-zi4.png"), kQuitButton, handlers.quit);
    return true;
}

void PausePanel::addFrame()
{
    const auto addHalf = [this](Point position) {
        XSprite* half = layout::addSprite(m_menu, "gameUI/gameUI/zanting-dikuang.png", position);
        // Anchored at its right edge, the first half reaches left from x 4.5. The second is
        // mirrored about that edge and reaches right from -4, so the two overlap by 8.5 points.
        half->setAnchorPoint(kAnchorRight);
        return half;
    };
    const float frameHeight = addHalf(kLeftHalf)->getHeight();
    addHalf(kRightHalf)->setScaleX(-1);

    XSprite* title = layout::sprite("gameUI/gameUI/zanting-zi5.png");
    // Keeps the title's top edge at 85 plus half the frame's height, whatever the title's own
    // height. With a frame of 400 and a title of 40, the centre is at 265 and the top at 285.
    layout::add(m_menu, title, {0, kTitleRise + (frameHeight - title->getHeight()) / 2});
}

void PausePanel::open()
{
    fadeDimmer(0, kDimmerOpacity);
    m_menu->setVisible(true);
    setButtonsOn(true);
}

void PausePanel::close()
{
    fadeDimmer(kDimmerOpacity, 0);
    m_menu->setVisible(false);
    setButtonsOn(false);
}

void PausePanel::fadeDimmer(std::uint8_t from, std::uint8_t to)
{
    // A fade-out still running would end in hide() and take away a dimmer that has just been
    // opened again.
    m_dimmer->stopAllActions();
    m_dimmer->setOpacity(from);
    m_dimmer->setVisible(true);
    // Even a clear layer costs a whole screen of blending.
    m_dimmer->runAction(act::sequence({act::fadeTo(kDimmerSeconds, to), to == 0 ? act::hide() : nullptr}));
}
