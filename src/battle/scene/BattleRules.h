#pragma once

// The points in which one kind of battle may differ from another. The defaults are the ordinary battle's.
struct BattleRules {
    // The stage.
    const char* logName = "GS_Game";
    bool isTaggedAsBattle = true; // for the overlay service
    bool walksScriptWhileLoading = true;
    bool scriptWaitsForPlane = false; // no row counts or spawns while the plane is out of view
    bool hasBossHpDialogue = true;
    bool hasPlaneLootRates = true; // strengthening raises the crystals dropped and the reach of the pull
    bool playsStageBeginSound = true;

    // Skills and dialogue.
    bool spreadsBombWaves = true; // the cannon's rise and fall lengthen the time between two waves
    int bombWaves = 16;           // at most
    int bombBonus = 4;            // added to each wave's damage
    float charactersPerSecond = 6;
    bool hasVoices = true;

    // Panels and purchases.
    bool asksBeforeQuitting = true;
    bool hasPlainSalePanels = false; // the revive panel and the shops
    bool hasSalePanelSounds = true;
    bool reportsPurchases = true;
};
