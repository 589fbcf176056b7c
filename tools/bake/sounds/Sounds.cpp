#include "bake/sounds/Sounds.h"

#include "bake/core/Digest.h"
#include "bake/core/Plan.h"
#include "bake/core/Value.h"
#include "bake/sounds/Effect.h"
#include "bake/sounds/Score.h"
#include "bake/tables/TableWriter.h"

namespace bake {

namespace {

using NamesById = std::map<int, std::string>;

void planSound(Plan& plan, const Origin& origin, const std::string& name, const Digest& digest,
               std::function<Waveform()> render)
{
    const std::string output = "media/" + name + ".ogg";
    plan.add({origin, output, digest.key(), [render = std::move(render)] { return render().toOgg(); }});
    plan.catalogue().sounds.insert(output);
}

void planScore(Plan& plan, const std::string& path)
{
    const Origin origin{path};
    const std::string abc = readFile(path);
    planSound(plan, origin, fileStem(path), Digest::ofBaker("sounds").add(abc),
              [=] { return renderScore(abc, origin); });
}

void planEffects(Plan& plan, const std::string& path, NamesById& names)
{
    const Value recipes = Value::load(path);
    for (const Value& recipe : recipes.asTable()) {
        const Effect effect(recipe);
        Digest digest = Digest::ofBaker("sounds");
        effect.addTo(digest);
        planSound(plan, recipe.origin(), recipe.key(), digest, [effect] { return effect.render(); });
        if (const Value* id = recipe.find("id")) {
            const auto [entry, isNew] = names.emplace(id->asInteger(1, INT16_MAX), recipe.key());
            if (!isNew)
                id->fail("the id is taken by " + entry->second);
        }
    }
    recipes.refuseUnknown();
}

} // namespace

void planSounds(Plan& plan)
{
    for (const std::string& path : listFiles(plan.sourcePath("sounds"), ".abc"))
        plan.attempt({path}, [&] { planScore(plan, path); });
    NamesById names;
    for (const std::string& path : listFiles(plan.sourcePath("sounds"), ".toml"))
        plan.attempt({path}, [&] { planEffects(plan, path, names); });

    TableWriter table;
    for (const auto& [id, name] : names) {
        table.add({Short{id}, name});
        plan.catalogue().soundIds[name] = id;
    }
    plan.addFile({plan.sourcePath("sounds")}, "cfg/sound_effect.xd", table.file("sound_effect"));
}

} // namespace bake
