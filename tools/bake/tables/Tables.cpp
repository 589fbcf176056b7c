#include "bake/tables/Tables.h"

#include "bake/tables/TableBaker.h"

namespace bake {

void planTables(Plan& plan)
{
    TableBaker baker(plan);
    baker.finish();
}

} // namespace bake
