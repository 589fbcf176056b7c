/*
 * Draws a boss's hit points as bars under one frame, centred near the top of the view. The owner
 * sets the number of forms, shows the node and calls refresh() whenever the points change.
 */
#include "battle/scene/hud/BossBar.h"

#include "battle/entities/enemy/Boss.h"
#include "services/Common.h"
#include "ui/Layout.h"
#include "ui/text/XLabel.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kFrameMargins = 23;
constexpr float kBarsBelowTop = 46.5f;
constexpr Point kFrameOffset{-11, -3};
constexpr Point kLevelPlace{10, 10};
constexpr int kLevelSize = 14;

float hpShare(Boss& boss, int form)
{
    // A maximum of 0 counts as 1, which avoids a division by zero. 300 of 1200 points give 0.25.
    return static_cast<float>(boss.getHp(form)) / std::max(boss.getHpMax(form), 1);
}

} // namespace

bool BossBar::init()
{
    const XSprite* frame =
        layout::addPicture(this, "gameUI/gameUI/game-xuekuang.png", kAnchorBottomLeft, kFrameOffset);
    m_lastFormBar = layout::addPicture(this, "gameUI/gameUI/game-xue2.png", kAnchorBottomLeft, {});
    m_firstFormBar = layout::addPicture(this, "gameUI/gameUI/game-xue1.png", kAnchorBottomLeft, {});
    XSprite* levelPlate = layout::addPicture(this, "gameUI/gameUI/bosslv.png", kAnchorBottomLeft, {});
    levelPlate->setVisible(false);
    m_levelLabel = layout::add(levelPlate, XLabel::create("", kLevelSize), kLevelPlace);

    // The bars start at the node's origin and the frame sticks out around them, so its margins
    // come off the width before centring. A view of 640 and a frame of 423 give (640 - 423 + 23) /
    // 2 = 120.
    const int left = (Common::viewWidth() - static_cast<int>(frame->getWidth()) + kFrameMargins) / 2;
    setPosition(Point(left, Common::viewHeight() - kBarsBelowTop));
    setVisible(false);
    return true;
}

void BossBar::setLevel(int level)
{
    m_levelLabel->setStringWithFormat("LV.%d", level);
}

void BossBar::setFormCount(int forms)
{
    m_firstFormBar->setVisible(forms == 2);
}

void BossBar::refresh(Boss& boss)
{
    // A single form uses the last form's bar, since setFormCount() hides the other one. With two,
    // form 0 drains the covering bar and form 1 the one beneath. Other counts leave the bars as
    // they are.
    if (boss.getFormNum() == 1) {
        m_lastFormBar->setProgress(hpShare(boss, 0));
    } else if (boss.getFormNum() == 2) {
        m_firstFormBar->setProgress(hpShare(boss, 0));
        m_lastFormBar->setProgress(hpShare(boss, 1));
    }
}
