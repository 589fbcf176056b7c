#pragma once

#include "playtest/Pilot.h"
#include "support/GameFixture.h"

#include <string>

// The shipped campaign on a fresh profile, not drawn, played with playtest's commands and its pilot. A
// command that fails throws, which ends the test. Every test also fails if a resource was missing, or if
// radio talk covered enemy bullets.
class CampaignFixture : public GameFixture {
protected:
    // Five minutes: longer than any stage.
    static constexpr int kStageFrames = 18'000;

    CampaignFixture() { options.draw = false; }
    void TearDown() override;
    void runFrame() override;

    // Commands, one to a line.
    void play(const std::string& script);
    void beginStage(int stageIndex, int planeId, int level);
    Pilot::Record fly() { return Pilot(*this).fly(kStageFrames); }

private:
    int m_framesWithCoveredBullets = 0;
};
