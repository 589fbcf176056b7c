/*
 * Plays the shared battle under its own table of rules and swaps a single step, the steering, for
 * turning the plane towards the finger.
 */
#include "defense/DefenseFightScene.h"

#include "battle/entities/player/XPlane.h"
#include "ui/input/XTouchEvent.h"

namespace {

// Designated initialisers have to keep the order in which BattleRules declares its fields.
constexpr BattleRules kDefenseRules{
    .logName = "DefenseFightScene",
    .isTaggedAsBattle = false,
    .walksScriptWhileLoading = false,
    .scriptWaitsForPlane = true,
    .hasBossHpDialogue = false,
    .hasPlaneLootRates = false,
    .playsStageBeginSound = false,
    .spreadsBombWaves = false,
    .bombWaves = 13,
    .bombBonus = 1,
    .charactersPerSecond = 15,
    .hasVoices = false,
    .asksBeforeQuitting = false,
    .hasPlainSalePanels = true,
    .hasSalePanelSounds = false,
    .reportsPurchases = false,
};

} // namespace

DefenseFightScene::DefenseFightScene() : GS_Game(kDefenseRules) {}

void DefenseFightScene::steerPlane(const XTouchEvent& touch)
{
    // A first touch turns nothing by itself; a plain tap takes effect when the finger lifts.
    if (touch.getAction() == kTouchMoved || touch.getAction() == kTouchEnded)
        getPlane()->rotateToPoint(touch.getLocation());
}
