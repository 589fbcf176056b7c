#pragma once

#include "bake/tables/TableBaker.h"

#include <cmath>

namespace bake {

// Bakes the tables of the fight, the planes and their strengthening.
void bakeBattleTables(TableBaker& baker);

// Its steps. Each may add rows of the kinds that come later, never of earlier ones.
void bakeStages(TableBaker& baker);
void bakeWaves(TableBaker& baker);
// Once the waves have their enemies: a dialogue that waits for an enemy that its step never releases would
// hold back the step's later dialogues.
void checkDialogueEnemies(TableBaker& baker);
void bakeBosses(TableBaker& baker);
void bakeEnemies(TableBaker& baker);
void bakeBullets(TableBaker& baker);
void bakePlanes(TableBaker& baker);
void bakeWingmen(TableBaker& baker);
void bakeWeapons(TableBaker& baker);
void bakeStrengthening(TableBaker& baker);
void bakeBackgrounds(TableBaker& baker);
void bakeDialogues(TableBaker& baker);
void bakeShowers(TableBaker& baker);
void bakeLoot(TableBaker& baker);
void bakeExplosions(TableBaker& baker);
void bakeParticles(TableBaker& baker);

// Mid and large bosses have a table each: `index` counts within it, and `type` is the script's code for it.
struct BossKey {
    int type;
    int index;
};
BossKey bossKeyOf(TableBaker& baker, int bossId);
std::string showerFile(int showerId);
// How many enemies the wave releases, riders included.
int enemiesOf(TableBaker& baker, const Row& wave);
// The explosion that the field names, as the byte that rows hold; -1 for none.
Byte explosionOf(TableBaker& baker, const Row& row, std::string_view key);

// Every stage shares the tables of this one folder.
inline const std::string kStageFolder = "stage/normal/0/";

constexpr int kNone = -1;
constexpr int kHighestByteId = 127;
constexpr int kPlaneCount = 5;
// All the plane's hit points. A lesser hit also costs a life, but leaves the plane open to the next bullet.
constexpr int kLethalDamage = 100;

// The sources use seconds and design points. The view is 720 to 854 points high, by the window.
constexpr double kFramesPerSecond = 60;
constexpr double kHalfViewWidth = 240;
constexpr double kShortestView = 720;
constexpr double kTallestView = 854;
// An enemy nearer than this to the top edge takes no damage, with some points to spare.
constexpr double kHighestTarget = 45;
constexpr Range kSeconds{0, 600};
constexpr Range kSomeSeconds{1 / kFramesPerSecond, 600};

inline int whole(double number)
{
    return int(std::lround(number));
}

inline int frames(double seconds)
{
    return whole(seconds * kFramesPerSecond);
}

inline double perFrame(double perSecond)
{
    return perSecond / kFramesPerSecond;
}

// For the times that the game truncates to frames, which would otherwise come out one frame short.
inline double untruncated(double seconds)
{
    return seconds > 0 ? perFrame(frames(seconds) + 0.5) : 0;
}

} // namespace bake
