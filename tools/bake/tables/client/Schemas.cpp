/*
 * Runs the client bakers in turn and gives them withSection, through which they get their named
 * part of the source.
 */
#include "bake/tables/client/Schemas.h"

namespace bake {

void bakeClientTables(TableBaker& baker)
{
    bakeSettings(baker);
    bakeTexts(baker);
    bakeGifts(baker);
    bakeBanner(baker);
    bakeLottery(baker);
    bakeItems(baker);
}

void withSection(TableBaker& baker, const std::string& name, const std::function<void(const Value&)>& bake)
{
    const std::vector<const Value*> sections = baker.sections(name);
    for (const Value* section : sections) {
        baker.attempt(*section, [&] {
            // The first section is baked; for a later one, fail has to leave the lambda before
            // bake is reached.
            if (section != sections.front())
                section->fail("'" + name + "' is already given in another file");
            bake(*section);
        });
    }
}

} // namespace bake
