/*
 * Turns the .toml sources of particle effects into property lists in XML. planSource() walks the
 * tables of one source in order and lets a later one build on the fields of an earlier one through
 * `from`. planList() checks one list and has a ListWriter gather its keys, partly through
 * writeLook() and writeMotion(), before it adds the file to the plan and notes its duration and
 * texture in the catalogue.
 */
#include "bake/particles/Particles.h"

#include "bake/art/Fields.h"
#include "bake/core/Plan.h"
#include "bake/svg/Formula.h"
#include "bake/svg/Scope.h"

namespace bake {

namespace {

constexpr int kMostParticles = 500;
constexpr double kEndless = -1;
constexpr int kBlendOne = 1;
constexpr int kBlendSourceAlpha = 0x302;
constexpr int kBlendOneMinusSourceAlpha = 0x303;

using Pair = std::array<double, 2>;
using Colour = std::array<double, 4>;

// Writes the keys of one list from the fields of its source.
class ListWriter {
public:
    explicit ListWriter(const Fields& fields) : m_fields(fields) {}

    void number(const std::string& key, double value)
    {
        entry(key, "<real>" + formatNumber(value) + "</real>");
    }
    void integer(const std::string& key, int value)
    {
        entry(key, "<integer>" + std::to_string(value) + "</integer>");
    }
    void entry(const std::string& key, const std::string& value)
    {
        m_entries += "<key>" + key + "</key>" + value + "\n";
    }

    // A field that is a list of two numbers, or the first alone.
    Pair pair(std::string_view field, const std::string& firstKey, const std::string& secondKey,
              Pair values = {})
    {
        // A single number sets the second value to 0 instead of leaving the fallback: an angle of
        // 45 gets a variance of 0, though a missing angle gives 90 and 180.
        if (const Value* value = m_fields.find(field))
            values = value->isList() ? Pair{value->asNumbers(2)[0], value->asNumbers(2)[1]}
                                     : Pair{value->asNumber(), 0};
        number(firstKey, values[0]);
        number(secondKey, values[1]);
        return values;
    }

    // The second key is the first with "Variance" after it. The values come back so that a caller
    // can check them or use them as the fallback of another field.
    Pair varied(std::string_view field, const std::string& key, Pair fallback = {})
    {
        return pair(field, key, key + "Variance", fallback);
    }

    // Writes one key for each channel. A text of 9 characters, such as "#ff800080", carries its
    // own alpha, and any other takes `impliedAlpha`. A missing field keeps the given colour whole,
    // alpha included.
    Colour colour(std::string_view field, const std::string& key, Colour colour, double impliedAlpha)
    {
        constexpr size_t kLengthWithAlpha = 9;
        if (const Value* value = m_fields.find(field)) {
            colour = parseColour(value->asText());
            if (value->asText().size() != kLengthWithAlpha)
                colour[3] = impliedAlpha;
        }
        int channel = 0;
        for (const char* name : {"Red", "Green", "Blue", "Alpha"})
            number(key + name, colour[channel++]);
        return colour;
    }

    Bytes finish() const
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + m_entries +
               "</dict>\n</plist>\n";
    }

private:
    const Fields& m_fields;
    std::string m_entries;
};

void writeLook(ListWriter& list, const Fields& fields)
{
    Colour faded = list.colour("colour", "startColor", {1, 1, 1, 1}, 1);
    // Without an end colour, a particle fades out in its start colour. An end colour given without
    // alpha fades out too, since its implied alpha is 0.
    faded[3] = 0;
    list.colour("endColour", "finishColor", faded, 0);
    list.colour("colourVariance", "startColorVariance", {}, 0);
    list.colour("endColourVariance", "finishColorVariance", {}, 0);
    // The inner call runs first: it writes the start size, which then serves as the default for
    // the end size. The spin works the same way.
    list.varied("endSize", "finishParticleSize", list.varied("size", "startParticleSize", {16, 0}));
    list.varied("endSpin", "rotationEnd", list.varied("spin", "rotationStart"));
    const Value* blend = fields.find("blend");
    const bool adds = !blend || blend->asChoice({"add", "normal"}) == 0;
    list.integer("blendFuncSource", kBlendSourceAlpha);
    list.integer("blendFuncDestination", adds ? kBlendOne : kBlendOneMinusSourceAlpha);
}

void writeMotion(ListWriter& list, const Fields& fields)
{
    list.varied("angle", "angle", {90, 180});
    list.pair("at", "sourcePositionx", "sourcePositiony");
    list.pair("spread", "sourcePositionVariancex", "sourcePositionVariancey");
    // The mere presence of `radius` picks the mode: emitterType 1 with the orbit keys, or 0 with
    // speed, gravity and the accelerations. Only the fields of the chosen mode are looked up.
    const bool orbits = fields.find("radius");
    list.integer("emitterType", orbits);
    if (orbits) {
        list.varied("radius", "maxRadius");
        list.number("minRadius", fields.number("endRadius", 0));
        list.varied("orbit", "rotatePerSecond");
    } else {
        list.varied("speed", "speed");
        list.pair("gravity", "gravityx", "gravityy");
        list.pair("radial", "radialAcceleration", "radialAccelVariance");
        list.pair("tangential", "tangentialAcceleration", "tangentialAccelVariance");
        list.entry("rotationIsDir", fields.boolean("aligned", false) ? "<true/>" : "<false/>");
    }
}

void planList(Plan& plan, const Value& source, const Fields& fields)
{
    const std::string path = "particle/" + source.key() + ".plist";
    // The game looks for the texture in the list's own folder, whatever folder the list names.
    const std::string textureName = fields.text("texture", "glow") + ".png";
    // For the key "fire" the list is "particle/fire.plist" and the default texture
    // "particle/glow.png".
    const std::string texture = path.substr(0, path.rfind('/') + 1) + textureName;
    if (textureName.find('/') != textureName.npos || !plan.catalogue().hasPicture(texture))
        source.fail("there is no picture '" + texture + "' beside the list");

    ListWriter list(fields);
    const double duration = fields.number("duration", kEndless);
    list.integer("maxParticles", fields.integer("count", 20, 1, kMostParticles));
    list.number("duration", duration);
    if (list.varied("life", "particleLifespan", {1, 0})[0] <= 0)
        source.fail("'life' must be above 0");
    writeLook(list, fields);
    writeMotion(list, fields);
    list.entry("textureFileName", "<string>" + textureName + "</string>");
    source.refuseUnknown();

    plan.addFile(source.origin(), path, list.finish());
    plan.catalogue().particleDurations[path] = duration;
    plan.catalogue().particleTextures[path] = texture;
}

void planSource(Plan& plan, const std::string& path)
{
    const Value document = Value::load(path);
    std::map<std::string, Fields> earlier;
    for (const Value& source : document.asTable()) {
        plan.attempt(source.origin(), [&] {
            const Value* from = source.find("from");
            // Only names met earlier in the same source count, so a list can't build on itself or
            // on one further down.
            if (from && !earlier.contains(from->asText()))
                from->fail("no earlier list of this source is named '" + from->asText() + "'");
            // The fields are stored before planList() starts, whatever it then finds wrong with
            // them. A std::map keeps its elements in place, so the reference handed on stays
            // valid.
            planList(plan, source,
                     earlier[source.key()] = (from ? earlier.at(from->asText()) : Fields()).with(source));
        });
    }
}

} // namespace

void planParticles(Plan& plan)
{
    for (const std::string& path : listFiles(plan.sourcePath("particles"), ".toml"))
        plan.attempt({path}, [&] { planSource(plan, path); });
}

} // namespace bake
