#pragma once

#include "gamedata/profile/ItemInstance.h"

#include <vector>

// The ways by which the shop's pop-ups lead on through a new player's first minutes: from offer to offer,
// into the opening cut-scene, and from the second stage to the third. Each acts on the current screen,
// and does nothing on a screen that it is not meant for.
namespace routes {

bool isInHangar();
bool isInBattle();
// In the hangar, with the opening cut-scene still to come.
bool isBeforeOpening();
// On the battle screen, with that stage cleared.
bool isAfterSecondStage();
bool isAfterThirdStage();

void showReward(int type, const std::vector<ItemInstance>& items);
void offerFifthPlaneInHangar();

// The count-limited pack while there is stock, else the cut-scene.
void offerCountPackOrOpening();
void startOpening();
// With the best plane that the player has, since one was just bought.
void startOpeningWithNewPlane();

// The count-limited pack while it is on offer, else the third stage.
void offerCountPackOrThirdStage();
void startThirdStage();
void showStageResult();

} // namespace routes
