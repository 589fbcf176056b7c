/*
 * Writes a script table for each stage and one table of stage details that refers to those
 * scripts. For each stage, stageInfo builds a Script, whose constructor writes one row per step,
 * and then asks it for its name, background and last boss. The script carries the map state and
 * the last boss from one step to the next, so steps must be read in order. A separate pass, run
 * once the waves have their enemies, compares the enemy numbers in dialogue links with what the
 * step's waves release.
 */
#include "bake/tables/battle/Schemas.h"

#include <algorithm>
#include <limits>
#include <set>

namespace bake {

namespace {

constexpr int kStageCount = 12;
// Fills the type cell of a step without a boss, where a boss's step has the type from its BossKey.
constexpr int kStepOfWaves = 0;
constexpr Range kShare{0, 1};

// A boss step's dialogue triggers. In a step of waves the trigger is an enemy's number instead.
enum Trigger { kBeforeBoss = 1, kAfterBoss = 2, kFirstFormHurt = 3 };

// Writes one stage's script, and keeps what its steps have settled so far.
class Script {
public:
    Script(TableBaker& baker, const Row& stage, int index);

    std::string name() const { return "stage-" + std::to_string(m_index) + "_data"; }
    int backgroundId() const { return m_background.id; }
    // -1 when it has none.
    int lastBoss() const { return m_lastBoss; }

private:
    Cells step(const Row& step, int id);
    std::string waveLists(const Row& step);
    std::string mapChange(const Row& step, bool isFirst);
    std::string dialogueChain(const Row& step, const Row* boss);
    // Checks the link against `moment`, the latest point that the step's earlier links have
    // reached, and moves it on.
    std::string bossTrigger(const Row& link, const Row& boss, int& moment) const;

    TableBaker& m_baker;
    int m_index;
    // Its layers decide which map states the steps may scroll to.
    const RowSet::Entry& m_background;
    // A 'scroll' without a 'state' keeps the one set by an earlier step.
    int m_mapState = 0;
    int m_lastBoss = kNone;
};

Script::Script(TableBaker& baker, const Row& stage, int index)
    : m_baker(baker), m_index(index), m_background(baker.rows("background")[stage["background"]])
{
    TableWriter& table = baker.table(kStageFolder + name() + ".xd");
    stage.require(!stage.items("step").empty(), "a stage needs at least one [[stage.step]]");
    // A row's id is the table's size before it is added, so a step that throws leaves no gap in
    // the numbering.
    for (const Value& source : stage.items("step"))
        baker.attempt(source, [&] { table.add(step(Row(source), table.size())); });
}

Cells Script::step(const Row& step, int id)
{
    // The three answers add up as 0 or 1 each, so both a missing and a doubled choice are refused.
    step.require(step.has("waves") + step.has("one_of") + step.has("boss") == 1,
                 "a step needs one of 'waves', 'one_of' and 'boss'");
    const RowSet::Entry* boss = step.has("boss") ? &m_baker.rows("boss")[step["boss"]] : nullptr;
    const BossKey key = boss ? bossKeyOf(m_baker, boss->id) : BossKey{kStepOfWaves, 0};
    // Must come before m_lastBoss is updated: bossTrigger allows a dialogue before the boss only
    // while no boss has been recorded, and would otherwise refuse the first boss's own.
    const std::string dialogues = dialogueChain(step, boss ? &boss->row : nullptr);
    if (boss)
        m_lastBoss = boss->id;
    // The third cell is the boss's index within its table, or the ids of the waves. A boss's level
    // defaults to the stage's number counted from 1, so index 2 gives level 3.
    return {id,
            Byte{key.type},
            boss ? commasOf(key.index) : waveLists(step),
            step.number("delay", 0, kSeconds),
            dialogues,
            mapChange(step, id == 0),
            boss ? step.integer("level", m_index + 1, kAtLeastOne) : 0,
            "",
            "",
            0.0,
            ""};
}

std::string Script::waveLists(const Row& step)
{
    const auto idsOf = [&](std::span<const Value> waves) {
        step.require(!waves.empty(), "a list of waves is empty");
        std::vector<double> ids;
        for (const Value& wave : waves)
            ids.push_back(m_baker.rows("wave")[wave].id);
        return commas(ids);
    };
    // Commas join waves of one list and semicolons separate the alternatives: 'waves' with ids 3
    // and 4 gives "3,4", and 'one_of' with a second list of wave 5 gives "3,4;5".
    if (step.has("waves"))
        return idsOf(step.items("waves"));

    std::vector<std::string> lists;
    for (const Value& list : step.items("one_of"))
        lists.push_back(idsOf(list.asList()));
    step.require(!lists.empty(), "'one_of' is empty");
    return joined(lists, ";");
}

std::string Script::mapChange(const Row& step, bool isFirst)
{
    const Value* source = step.find("scroll");
    // Only a change scales the speed to the frame rate, so a slow device needs one to scroll like a fast one.
    if (!source)
        return isFirst ? "0,1,1" : "";

    const Row scroll(*source);
    // The new state is stored before the check, so the layers are compared with the state this
    // step will show. A layer without a 'state' belongs to state 0.
    m_mapState = scroll.integer("state", m_mapState, kNotNegative);
    bool isKnownState = false;
    for (const Row& layer : m_background.row.parts("layers"))
        isKnownState |= layer.integer("state", 0) == m_mapState;
    scroll.require(isKnownState, "the background has no state " + std::to_string(m_mapState));
    // State 1 at speed 2 over half a second gives "1,2,30". A change of 0 seconds still takes one
    // frame.
    return commasOf(m_mapState, scroll.number("speed", 1, kNotNegative),
                    std::max(1, frames(scroll.number("seconds", 1, kSeconds))));
}

std::string Script::dialogueChain(const Row& step, const Row* boss)
{
    std::vector<std::string> links;
    std::set<int> ids;
    // Shared by all links of the step, so that bossTrigger can compare each with those before it.
    int moment = 0;
    for (const Value& source : step.items("dialogues")) {
        const Row link(source);
        const RowSet::Entry& dialogue = m_baker.rows("dialogue")[link["dialogue"]];
        // insert() reports false for an id that is already in the set.
        link.require(ids.insert(dialogue.id).second, "a step can open a dialogue only once");
        link.require(m_index == 0 || !dialogue.row.text("mode", "").ends_with("_guide"),
                     "the guides belong in the first stage");
        // Sources count enemies from 1 and the cell from 0: dialogue 12 at enemy 3 with a delay of
        // 1.5 seconds becomes "12,2,90".
        const std::string trigger = boss ? bossTrigger(link, *boss, moment)
                                         : commasOf(link.integer("enemy", 1, kAtLeastOne) - 1,
                                                    frames(link.number("delay", 0, kSeconds)));
        links.push_back(commasOf(dialogue.id) + "," + trigger);
    }
    return links.empty() ? "-1" : joined(links, ";");
}

// The game opens the links strictly in order, so one that is out of order would block those after it.
std::string Script::bossTrigger(const Row& link, const Row& boss, int& moment) const
{
    // The values rise in the order of play, which the comparison with `moment` relies on, and must
    // match the order of the names below. Several links may share the same moment.
    enum When { kBefore, kHurt, kAfter };
    const int when = link.choice("when", {"before", "hurt", "after"});
    link.require(when >= moment, "a boss's dialogues go in the order before, hurt, after");
    moment = when;
    if (when == kAfter)
        return commasOf(kAfterBoss, 0);
    if (when == kBefore) {
        link.require(m_lastBoss == kNone, "only a stage's first boss can have a dialogue before it");
        return commasOf(kBeforeBoss, 0);
    }

    // Counted from 0 from here on. Form 2 is accepted only if the boss has a 'form2'.
    const int form = link.integer("form", 1, {1, boss.has("form2") ? 2.0 : 1.0}) - 1;
    const int hp = (form > 0 ? Row(boss["form2"], &boss) : boss).integer("hp");
    // The share of hit points becomes a whole number, and each form has its own trigger code: half
    // of the second form's 800 points gives "4,400".
    return commasOf(kFirstFormHurt + form, whole(hp * link.number("hp", 0.5, kShare)));
}

Cells stageInfo(TableBaker& baker, const Row& stage, int index)
{
    // Building the script writes its table, and must come first because its last boss is the
    // default for the preview.
    const Script script(baker, stage, index);
    const int previewBoss =
        stage.has("preview") ? baker.rows("boss")[stage["preview"]].id : script.lastBoss();
    stage.require(previewBoss != kNone, "the stage details show a boss: give the stage one, or a 'preview'");
    const BossKey preview = bossKeyOf(baker, previewBoss);

    // With the endless loop starting at step 0, the game preloads every choice of waves.
    // clang-format off
    return {Byte{index}, stage.text("title", ""), "", Byte{0}, script.name(), Short{script.backgroundId()}, 0,
            "", "", 0, 0, 0, "", "100;100", 0, 0, 0, 0, 0, Byte{0}, Short{kNone}, Short{0}, "", Byte{kNone},
            stage.text("intro"), showerFile(baker.rows("shower")[stage["shower"]].id),
            commasOf(preview.type, preview.index)};
    // clang-format on
}

// Of the step's choices of waves, the most enemies that one releases; no limit while a wave is faulty, as its
// own baking reports.
int mostEnemies(TableBaker& baker, const Row& step)
{
    // All waves of one list are released, so their enemies add up.
    const auto enemiesOfAll = [&](std::span<const Value> waves) {
        int enemies = 0;
        for (const Value& wave : waves)
            enemies += enemiesOf(baker, baker.rows("wave")[wave].row);
        return enemies;
    };
    try {
        if (step.has("waves"))
            return enemiesOfAll(step.items("waves"));
        // Only one of the alternatives is played: lists that release 5 and 8 enemies give 8.
        int most = 0;
        for (const Value& list : step.items("one_of"))
            most = std::max(most, enemiesOfAll(list.asList()));
        return most;
    } catch (const Error&) {
        // No enemy number can exceed this, so the faulty wave does not cause a second complaint
        // about the dialogue.
        return std::numeric_limits<int>::max();
    }
}

void checkDialogueEnemies(TableBaker& baker, const Row& step)
{
    if (step.has("boss") || !step.has("dialogues"))
        return;
    const int most = mostEnemies(baker, step);
    for (const Value& link : step.items("dialogues")) {
        // Any other fault of the link is the script's to report.
        const Value* enemy = link.isTable() ? link.find("enemy") : nullptr;
        // Enemy numbers start at 1, so with 5 enemies released, 5 still passes and 6 is refused.
        if (enemy && enemy->isNumber() && enemy->asNumber() > most) {
            baker.attempt(*enemy, [&] {
                enemy->fail("this step releases only " + std::to_string(most) +
                            " enemies, so the dialogue would never open");
            });
        }
    }
}

} // namespace

void checkDialogueEnemies(TableBaker& baker)
{
    for (const Value* section : baker.sections("stage")) {
        try {
            for (const Value& source : Row(*section).items("step"))
                checkDialogueEnemies(baker, Row(source));
        } catch (const Error&) {
            // A stage that cannot be read is the script's to report.
        }
    }
}

void bakeStages(TableBaker& baker)
{
    std::map<int, Cells> stages;
    for (const Value* source : baker.sections("stage")) {
        baker.attempt(*source, [&] {
            const Row stage(*source);
            // Folder 03 gives index 2. Text without a leading number reads as 0, which becomes -1
            // and fails the range check.
            const int index = std::atoi(RowSet::stageOf(*source).c_str()) - 1;
            stage.require(index >= 0 && index < kStageCount,
                          "[stage] belongs in a folder stages/01 to stages/12");
            stage.require(!stages.contains(index), "this stage already has a [stage]");
            // The right side is evaluated before the map makes an entry, so a stage that throws
            // leaves none behind.
            stages[index] = stageInfo(baker, stage, index);
        });
    }

    // The stage map always shows twelve: one that is not written yet repeats the one before it.
    TableWriter& table = baker.table(kStageFolder + "stage-info_data.xd");
    for (int index = 0; index < kStageCount && !stages.empty(); ++index) {
        // Finds the last stage at or before the index, or the first one if none is that early.
        // With only stages 2 and 5 written, rows 1 to 4 show stage 2 and rows 5 to 12 show stage
        // 5, each repeated whole, index cell included. The loop's test for an empty map keeps this
        // from reading past its end.
        const auto later = stages.upper_bound(index);
        table.add((later == stages.begin() ? later : std::prev(later))->second);
    }
}

} // namespace bake
