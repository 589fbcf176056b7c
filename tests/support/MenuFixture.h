#pragma once

#include "battle/scene/GS_Game.h"
#include "support/GameFixture.h"
#include "support/GameParts.h"
#include "support/NodeSearch.h"
#include "support/Taps.h"
#include "ui/text/XLabel.h"

// The whole game for a player who is past the opening and has taken today's gift, so that the hangar and the
// stage map open with nothing above them.
class MenuFixture : public GameFixture, public GameParts {
protected:
    // Longer than any fade, turn or input lock.
    static constexpr int kSettleFrames = 24;

    MenuFixture() { options.draw = false; }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(GameFixture::SetUp());
        user().isPlayedCG = true;
        user().todayIsBuyDailyGift = true;
    }

    void enter(GameStateId id)
    {
        scenes().replaceGameState(id);
        step(kSettleFrames);
    }

    void press(engine::Point point)
    {
        tap(point);
        step(kSettleFrames);
    }

    // Starts the first stage and waits until its loading has ended.
    bool loadFirstStage()
    {
        GS_Game::loadStage(0);
        return stepUntil([] { return battle() && !isLoading(); });
    }

    // Null when no label at or below the node has that text.
    static XLabel* findLabel(const std::string& text, engine::Node* node, Among among)
    {
        for (XLabel* label : findNodes<XLabel>(node, among)) {
            if (label->getString() == text)
                return label;
        }
        return nullptr;
    }
    static bool shows(const std::string& text, engine::Node* node = screen())
    {
        return findLabel(text, node, Among::Visible);
    }
};
