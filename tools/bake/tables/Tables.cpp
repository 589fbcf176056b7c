/*
 * Runs the battle schemas, then the client schemas, on one baker, and finishes it only after both.
 */
#include "bake/tables/Tables.h"

#include "bake/tables/TableBaker.h"
#include "bake/tables/battle/Schemas.h"
#include "bake/tables/client/Schemas.h"

namespace bake {

void planTables(Plan& plan)
{
    TableBaker baker(plan);
    bakeBattleTables(baker);
    bakeClientTables(baker);
    baker.finish();
}

} // namespace bake
