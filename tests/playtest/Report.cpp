/*
 * Gathers the state of the game into a tree of named JSON values and hands out the whole as one
 * line or a single value by key. report() builds the tree afresh on each call from the scene, the
 * user, the fight and the engine. Lists and objects hold their finished text as well as their
 * members, so reportValue() can pick a value without parsing JSON.
 */
#include "playtest/Report.h"

#include "app/SceneManager.h"
#include "battle/scene/GS_Game.h"
#include "engine/core/Log.h"
#include "engine/gfx/Renderer.h"
#include "engine/io/Files.h"
#include "gamedata/business/FightBusiness.h"
#include "gamedata/client/HeronData.h"
#include "gamedata/profile/UserEntity.h"
#include "playtest/Words.h"
#include "support/GameDriver.h"
#include "ui/popups/PopupUIManager.h"

namespace {

// A value as JSON text and, for a list or an object, its members by index or name.
struct Field {
    std::string key;
    std::string json;
    std::vector<Field> members = {};
};

Field number(const std::string& key, long long value)
{
    return {key, std::to_string(value)};
}

std::string quoted(const std::string& text)
{
    std::string json = "\"";
    for (const unsigned char c : text)
        json += c == '"' || c == '\\' || c < ' ' ? engine::format("\\u%04x", c) : std::string(1, c);
    return json + '"';
}

Field object(const std::string& key, const std::vector<Field>& members)
{
    std::string json;
    // The comma goes in only once there is text before it, which works because no member adds
    // empty text.
    for (const Field& member : members)
        json += (json.empty() ? "" : ",") + quoted(member.key) + ":" + member.json;
    return {key, "{" + json + "}", members};
}

template <class Range, class ToJson>
Field list(const std::string& key, const Range& values, ToJson toJson)
{
    Field field{key, ""};
    for (const auto& value : values) {
        // The size before the insertion is the index, so the first member is named 0.
        field.members.push_back({std::to_string(field.members.size()), toJson(value)});
        field.json += (field.json.empty() ? "" : ",") + field.members.back().json;
    }
    field.json = "[" + field.json + "]";
    return field;
}

Field items(const UserEntity& user)
{
    std::vector<Field> counts;
    // Only items with an entry in the map appear; reportValue() answers for the others.
    for (const auto& [item, count] : user.itemCounts)
        counts.push_back(number(std::to_string(item), count));
    return object("items", counts);
}

Field battleState()
{
    const GS_Game* battle = SceneManager::getInstance()->getBattle();
    // Outside a battle the key stays, with a JSON null as its value, so asking for it does not
    // fail.
    return {"battle", battle ? std::to_string(battle->getState()) : "null"};
}

Field report(const GameDriver& game)
{
    const UserEntity& user = *HeronData::sharedData()->userEntity();
    const FightBusiness& fight = *HeronData::sharedData()->fightBusiness();
    const auto popUpId = [](const PopupUIItem* item) {
        return std::to_string(static_cast<int>(item->getUIId()));
    };
    return object("",
                  {
                      number("frame", game.frame()),
                      number("state", SceneManager::getInstance()->getGameStateId()),
                      battleState(),
                      number("stage", fight.stageIndex),
                      {"cleared", fight.isCleared ? "true" : "false"},
                      {"rampage", fight.isEnergy ? "true" : "false"},
                      list("popups", PopupUIManager::getInstance()->getUIArray(), popUpId),
                      items(user),
                      number("max_stage", user.curActivateMaxStage),
                      list("plane_levels", user.planeLevels, [](int level) { return std::to_string(level); }),
                      number("draw_calls", engine::Renderer::instance().drawCalls()),
                      number("live_objects", engine::Object::liveCount()),
                      list("missing", engine::Files::missing(), quoted),
                  });
}

} // namespace

std::string reportLine(const GameDriver& game)
{
    return report(game).json;
}

std::string reportValue(const GameDriver& game, const std::string& key)
{
    const size_t dot = key.find('.');
    const Field whole = report(game);
    for (const Field& field : whole.members) {
        // For items.7 the dot is at 5, which leaves items to match here and 7 below. Without a dot
        // substr() takes the whole key.
        if (field.key != key.substr(0, dot))
            continue;
        if (dot == std::string::npos)
            return field.json;
        for (const Field& member : field.members)
            if (member.key == key.substr(dot + 1))
                return member.json;
        // A plain value has no members either, so frame.1 gives null rather than a Failure.
        return field.key == "items" ? "0" : "null";
    }
    throw Failure("the report has no key '" + key + "'");
}
