#pragma once

#include "app/SceneManager.h"
#include "gamedata/business/FightBusiness.h"
#include "gamedata/client/HeronData.h"
#include "gamedata/profile/UserEntity.h"
#include "support/GameFixture.h"
#include "ui/text/XLabel.h"

// The whole game for a player who is past the opening and has taken today's gift, so that the hangar and the
// stage map open with nothing above them.
class MenuFixture : public GameFixture {
protected:
    static constexpr engine::Point kSortie{240, 50};
    static constexpr engine::Point kBack{60, 36};
    // Longer than any fade, turn or input lock.
    static constexpr int kSettleFrames = 24;

    MenuFixture() { options.draw = false; }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(GameFixture::SetUp());
        user().isPlayedCG = true;
        user().todayIsBuyDailyGift = true;
    }

    static UserEntity& user() { return *HeronData::sharedData()->userEntity(); }
    static FightBusiness& fight() { return *HeronData::sharedData()->fightBusiness(); }
    static int state() { return SceneManager::getInstance()->getGameStateId(); }
    static GSLayer* screen() { return SceneManager::getInstance()->getGameState(); }

    void enter(GameStateId id)
    {
        SceneManager::getInstance()->replaceGameState(id);
        step(kSettleFrames);
    }

    void press(engine::Point point)
    {
        tap(point);
        step(kSettleFrames);
    }

    static bool shows(const std::string& text, const engine::Node* node = screen())
    {
        if (!node->isVisible())
            return false;
        if (const auto* label = dynamic_cast<const XLabel*>(node))
            return label->getString() == text;
        for (const engine::Node* child : node->getChildren()) {
            if (shows(text, child))
                return true;
        }
        return false;
    }
};
