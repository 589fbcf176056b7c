#pragma once

#include "bake/tables/TableBaker.h"

namespace bake {

// The client tables: all that is not a fight's. A table whose source is absent is not made.
void bakeClientTables(TableBaker& baker);

void bakeSettings(TableBaker& baker);
void bakeTexts(TableBaker& baker);
void bakeGifts(TableBaker& baker);
void bakeBanner(TableBaker& baker);
void bakeLottery(TableBaker& baker);
void bakeItems(TableBaker& baker);

// Bakes the one section of that name, if there is one, and refuses a second.
void withSection(TableBaker& baker, const std::string& name, const std::function<void(const Value&)>& bake);

} // namespace bake
