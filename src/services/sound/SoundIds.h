/*
 * Names effect ids, which are looked up in a table, and whole file paths, which need no lookup. An
 * id's value has to match the id of its row in that table, so renumbering one here changes which
 * file it plays.
 */
#pragma once

// The ids of the effect table, cfg/sound_effect.xd. Dialogue lines name further ids in their data.
enum kSound : int {
    kSoundShootEffect = 3,
    kSoundPickUpUpgrade = 4,
    kSoundPickUpEnergy = 5,
    kSoundPickUpSupply = 7,
    kSoundPickUpCrystal = 8,
    kSoundRampage = 10,
    kSoundBomb = 11,
    kSoundBossWarning = 12,
    kSoundExplosion = 14,
    kSoundTransform = 20,
    kSoundPauseMenuButton = 21,
    kSoundFlyOff = 23,
    kSoundStrengthen = 35,
    kSoundDiscountPack = 36,
    kSoundReward = 37,
    kSoundBuyBombPanel = 51,
    kSoundRevivePanel = 52,
    kSoundBuyShieldPanel = 53,
    kSoundConfirmPurchase = 54,
    kSoundLotteryShard = 55,
    kSoundLotteryFirstShard = 56,
    kSoundLotteryPlane = 57,
    kSoundEnding = 58,
    kSoundTitleWelcome = 59,
    kSoundTitleButton = 60,
    kSoundFirstStageBegin = 61,
    kSoundClick = 100,
    kSoundPausePanel = 101,
};

// The index counts from 0: stage 0 gives 61 and stage 2 gives 63. Ids without an enumerator are
// valid values, because the enum has int as its fixed underlying type.
constexpr kSound stageBeginSound(int stageIndex)
{
    return static_cast<kSound>(kSoundFirstStageBegin + stageIndex);
}

constexpr const char* kMusicMenu = "media/menubg.ogg";
constexpr const char* kMusicBattle0 = "media/gamebg0.ogg";
constexpr const char* kMusicBattle1 = "media/gamebg1.ogg";
constexpr const char* kMusicBoss = "media/gameboss0.ogg";
constexpr const char* kEffectPlaneShoot = "media/planeshoot0.ogg";
constexpr const char* kEffectBlast = "media/blast0.ogg";
