#include "support/CampaignFixture.h"

#include "app/SceneManager.h"
#include "battle/entities/enemy/EnemyBullet.h"
#include "battle/scene/Battlefield.h"
#include "battle/scene/GS_Game.h"
#include "engine/core/Log.h"
#include "playtest/Commands.h"
#include "playtest/Report.h"
#include "playtest/Words.h"
#include "services/Common.h"

#include <algorithm>
#include <sstream>

namespace {

// From the top of the view to the lower edge of a speaker's box.
constexpr float kRadioDepth = 200;
// Points a frame. What drifts off sideways or upward is no threat.
constexpr float kSlowestApproach = 0.5f;
// A guide's box is still there in the frame in which the fight resumes.
constexpr int kMostCoveredFrames = 10;

bool radioCoversBullets(GS_Game& game)
{
    const auto isCovered = [](const engine::Ref<EnemyBullet>& bullet) {
        return bullet->getVelocity().y < -kSlowestApproach &&
               bullet->getPosY() > Common::viewHeight() - kRadioDepth;
    };
    return game.getState() == kBattleStateFight && game.isDialogueShowing() &&
           std::ranges::any_of(game.field().enemyBullets(), isCovered);
}

} // namespace

void CampaignFixture::TearDown()
{
    if (HasFatalFailure())
        return;
    EXPECT_EQ(reportValue(*this, "missing"), "[]");
    EXPECT_LE(m_framesWithCoveredBullets, kMostCoveredFrames);
}

void CampaignFixture::runFrame()
{
    GameFixture::runFrame();
    if (GS_Game* game = SceneManager::getInstance()->getBattle())
        m_framesWithCoveredBullets += radioCoversBullets(*game);
}

void CampaignFixture::play(const std::string& script)
{
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        try {
            runCommand(*this, line);
        } catch (const Failure& failure) {
            throw Failure(line + ": " + failure.what());
        }
    }
}

void CampaignFixture::beginStage(int stageIndex, int planeId, int level)
{
    play(engine::format("unlock %d\nlevel %d %d\nbattle %d %d", stageIndex, planeId, level, stageIndex,
                        planeId));
}
