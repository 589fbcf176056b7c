#include "bake/tables/battle/Schemas.h"

namespace bake {

void bakeBattleTables(TableBaker& baker)
{
    // A shot splits only into an explosion and a shot whose ids are above 0.
    baker.rows("explosion", 1);
    baker.rows("shot", 1);

    for (auto bake : {bakeStages, bakeWaves, checkDialogueEnemies, bakeBosses, bakeEnemies, bakeBullets,
                      bakePlanes, bakeWingmen, bakeWeapons, bakeStrengthening, bakeBackgrounds, bakeDialogues,
                      bakeShowers, bakeLoot, bakeExplosions, bakeParticles})
        bake(baker);
}

} // namespace bake
