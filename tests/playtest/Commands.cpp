/*
 * Turns one line of a playtest script into one function call. runCommand() splits the line into
 * Words, looks the first word up in kCommands and runs that row's function, which takes its own
 * arguments off the Words in the order they are written. The functions act through the GameDriver
 * or change the game's shared data directly, and report trouble by throwing a Failure. No state is
 * kept here between lines; describeCommands() builds the help from the same table.
 */
#include "playtest/Commands.h"

#include "app/SceneManager.h"
#include "app/Utilities.h"
#include "battle/scene/GS_Game.h"
#include "engine/core/Log.h"
#include "gamedata/business/FightBusiness.h"
#include "gamedata/client/HeronData.h"
#include "gamedata/profile/IPersistenceConst.h"
#include "gamedata/profile/UserBusiness.h"
#include "gamedata/profile/UserEntity.h"
#include "playtest/Monkey.h"
#include "playtest/Pilot.h"
#include "playtest/Report.h"
#include "playtest/Words.h"
#include "services/storage/UserDefaultUtil.h"
#include "support/GameDriver.h"
#include "ui/popups/PopupUIManager.h"

#include <algorithm>
#include <cstdio>

namespace {

void wait(GameDriver& game, Words& words)
{
    game.step(words.count());
}

// Compares the value as text, exactly as the report writes it. The value is a single word here,
// since the frame count follows it; expect() can take the rest of the line instead.
void waitUntil(GameDriver& game, Words& words)
{
    const std::string key = words.word();
    const std::string wanted = words.word();
    if (!game.stepUntil([&] { return reportValue(game, key) == wanted; }, words.count()))
        throw Failure(key + " is still " + reportValue(game, key));
}

// The driver's method is a template argument, so each touch command becomes a plain function with
// the signature that the table needs.
template <void (GameDriver::*touch)(engine::Point)>
void atPoint(GameDriver& game, Words& words)
{
    (game.*touch)(words.point());
}

// Takes no words, so anything written after such a command is left over for runCommand() to
// reject.
template <void (GameDriver::*event)()>
void send(GameDriver& game, Words&)
{
    (game.*event)();
}

void key(GameDriver& game, Words& words)
{
    const std::string name = words.word();
    if (name == "back")
        game.pressBack();
    else if (name == "menu")
        game.pressMenu();
    else
        throw Failure("there is no key '" + name + "'");
}

void moveClock(GameDriver& game, Words& words)
{
    game.moveClock(words.number());
}

void payments(GameDriver& game, Words& words)
{
    const std::string answer = words.word();
    if (answer == "accept")
        game.setPayments(GameDriver::Payments::Accept);
    else if (answer == "decline")
        game.setPayments(GameDriver::Payments::Decline);
    else if (answer == "hold")
        game.setPayments(GameDriver::Payments::Hold);
    else
        throw Failure("payments cannot be answered with '" + answer + "'");
}

// Goes on with a log line when nothing is held; releaseHeld() is the strict form, which ends in a
// Failure.
void release(GameDriver& game, Words&)
{
    if (!game.releasePayment())
        engine::logLine("[playtest] no payment is held");
}

void releaseHeld(GameDriver& game, Words&)
{
    if (!game.releasePayment())
        throw Failure("no payment is held");
}

// Adds to the count instead of setting it, so a negative N takes items away. The item's number
// comes first on the line, and just that item's count is saved.
void give(GameDriver&, Words& words)
{
    const int item = words.count();
    HeronData::sharedData()->userEntity()->itemCounts[item] += words.integer(INT32_MIN, INT32_MAX);
    HeronData::sharedData()->userBusiness()->saveItemCounts({item});
}

// Both numbers are checked against their ranges before the level is changed, so a bad line leaves
// the plane as it was.
void level(GameDriver&, Words& words)
{
    const int plane = words.integer(0, kPlaneCount - 1);
    HeronData::sharedData()->userEntity()->planeLevels.at(plane) = words.integer(0, kMaxPlaneLevel);
    HeronData::sharedData()->userBusiness()->savePlaneLevel(plane);
}

// Stages count from 0. The running game and the stored value are both set, so that they agree.
void unlock(GameDriver&, Words& words)
{
    const int stage = words.integer(0, kLastStageIndex);
    HeronData::sharedData()->userEntity()->curActivateMaxStage = stage;
    UserDefaultUtil::getInstance()->saveData(IPersistenceConst::CUR_ACTIVATE_MAX_STAGE, stage);
}

void state(GameDriver&, Words& words)
{
    SceneManager::getInstance()->replaceGameState(words.integer(INT32_MIN, INT32_MAX));
}

// Skips the menus: waits for the launch state to pass, clears the popups, sets stage and plane,
// and then loads the battle state given as the template argument. Both numbers count from 0. It
// returns once the fight is under way, so the next line of the script can fly at once.
template <GameStateId stateId>
void startFight(GameDriver& game, Words& words)
{
    constexpr int kPatience = 1200;
    SceneManager* scenes = SceneManager::getInstance();
    const int stage = words.integer(0, kLastStageIndex);
    const int plane = words.integer(0, kPlaneCount - 1);
    game.stepUntil([&] { return scenes->getGameStateId() != kStateLaunch; });
    PopupUIManager::getInstance()->clearAllUI();
    FightBusiness& fight = *HeronData::sharedData()->fightBusiness();
    // Set before the loading begins, so that the choice already stands when the battle state is
    // entered.
    fight.stageIndex = stage;
    fight.planeId = plane;

    Utilities::getInstance()->showLoadingAnim(stateId);
    // There may be no battle yet, so the pointer is tested before its state is read. The loading
    // animation must also be gone and the battle past its loading and ready states.
    const auto hasFlownIn = [&] {
        const GS_Game* battle = scenes->getBattle();
        return battle && !Utilities::getInstance()->getLoadingAnim() &&
               battle->getState() != kBattleStateLoading && battle->getState() != kBattleStateReady;
    };
    if (!game.stepUntil(hasFlownIn, kPatience))
        throw Failure("the fight did not begin");
}

// The log counts stages from 1, unlike the script: after "battle 0 2" it says "stage 1". The
// figures come partly from the pilot's record and partly from FightBusiness, read after the
// flight.
void fly(GameDriver& game, Words& words)
{
    const Pilot::Record record = Pilot(game).fly(words.count());
    const FightBusiness& fight = *HeronData::sharedData()->fightBusiness();
    engine::logLine("[pilot] stage %d %s: %.0f s, %d hits, %d bombs, %d crystals, %d bullets at once",
                    fight.stageIndex + 1, fight.isCleared ? "cleared" : "not cleared", record.seconds,
                    record.hits, record.bombs, fight.crystals, record.mostBullets);
}

// Looks at the report between flights of 20 frames, so a value that comes and goes within one
// flight is missed. One pilot flies all of them.
void flyUntil(GameDriver& game, Words& words)
{
    constexpr int kFramesBetweenLooks = 20;
    const std::string key = words.word();
    const std::string wanted = words.word();
    Pilot pilot(game);
    // N is in effect rounded up to a multiple of 20: with 50, left goes 50, 30, 10, -10, and the
    // Failure comes after three flights. A value that is right at the start passes without flying,
    // even with N at 0.
    for (int left = words.count(); reportValue(game, key) != wanted; left -= kFramesBetweenLooks) {
        if (left <= 0)
            throw Failure(key + " is still " + reportValue(game, key));
        pilot.fly(kFramesBetweenLooks);
    }
}

void monkey(GameDriver& game, Words& words)
{
    Monkey(game).play(words.count());
}

void shot(GameDriver& game, Words& words)
{
    // The rest of the line, so the file name may contain spaces.
    const std::string file = words.rest();
    if (!game.shot(file))
        throw Failure("cannot write " + file);
}

void report(GameDriver& game, Words&)
{
    std::puts(reportLine(game).c_str());
    // Output to a pipe is buffered, so without the flush a program reading it would not get the
    // line until later.
    std::fflush(stdout);
}

// Spaces are taken out of the wanted value but not of the actual one, so "[1, 2]" in a script
// matches a report that writes [1,2].
void expect(GameDriver& game, Words& words)
{
    const std::string key = words.word();
    std::string wanted = words.rest();
    std::erase(wanted, ' ');
    if (const std::string actual = reportValue(game, key); actual != wanted)
        throw Failure(key + " is " + actual);
}

// Both bounds are included: 5 passes for "5 8". The report's text is read as a number by a second
// Words. When the value is below the least, the upper bound is not even read, as the command fails
// anyway.
void expectRange(GameDriver& game, Words& words)
{
    const std::string key = words.word();
    const double actual = Words(reportValue(game, key)).number();
    const double least = words.number();
    if (actual < least || actual > words.number())
        throw Failure(key + " is " + reportValue(game, key));
}

// Taking the calls also clears them, so one check uses up the others: after "pay 3" and "exit",
// asking for the first leaves nothing for a second check to find.
void expectHost(GameDriver& game, Words& words)
{
    const std::string wanted = words.rest();
    const std::vector<std::string> calls = game.takeHostCalls();
    if (std::ranges::find(calls, wanted) == calls.end())
        throw Failure("the host was not asked that");
}

// `arguments` and `meaning` are text for the help alone. What a command really accepts is decided
// by the words that `run` takes, so the two must be kept in step by hand.
struct Command {
    const char* name;
    const char* arguments;
    const char* meaning;
    void (*run)(GameDriver&, Words&);
};

// Names must differ, as the search stops at the first match. The help lists the rows in this
// order.
constexpr Command kCommands[] = {
    {"wait", "N", "runs N frames", wait},
    {"until", "KEY VALUE N", "runs until the report's KEY has that value; fails after N frames", waitUntil},
    {"tap", "X Y", "touches for one frame, and runs one more", atPoint<&GameDriver::tap>},
    {"down", "X Y", "begins a touch", atPoint<&GameDriver::touchDown>},
    {"move", "X Y", "moves it", atPoint<&GameDriver::touchMove>},
    {"up", "X Y", "ends it", atPoint<&GameDriver::touchUp>},
    {"key", "back|menu", "presses a key", key},
    {"background", "", "sends the game to the background", send<&GameDriver::enterBackground>},
    {"foreground", "", "brings it back", send<&GameDriver::enterForeground>},
    {"new-surface", "", "re-creates the GL surface", send<&GameDriver::newSurface>},
    {"clock", "SECONDS", "moves the wall clock", moveClock},
    {"payments", "accept|decline|hold", "sets how the host answers", payments},
    {"release", "", "lets the held payment succeed, if there is one", release},
    {"release-held", "", "the same, but fails when there is none", releaseHeld},
    {"give", "ITEM N", "adds to the stock", give},
    {"level", "PLANE L", "sets a plane's level", level},
    {"unlock", "STAGE", "sets the highest unlocked stage", unlock},
    {"state", "ID", "asks for a game state", state},
    {"battle", "STAGE PLANE", "starts that fight and runs until the plane has flown in",
     startFight<kStateBattle>},
    {"defense", "STAGE PLANE", "the same for the defense battle", startFight<kStateDefense>},
    {"fly", "N", "a pilot plays until the stage is cleared, the revive panel opens or N frames have passed",
     fly},
    {"fly-until", "KEY VALUE N", "the same until the report's KEY has that value; fails after N frames",
     flyUntil},
    {"monkey", "N",
     "N frames of random touches, keys, backgrounding and payment answers; fails on a screen it cannot leave",
     monkey},
    {"shot", "FILE", "writes the frame as a PNG", shot},
    {"report", "", "prints the game's state as one line of JSON", report},
    {"expect", "KEY VALUE", "fails unless the report's KEY (state, items.7) has that value", expect},
    {"expect-range", "KEY LEAST MOST", "fails unless it lies in that range", expectRange},
    {"expect-host", "CALL", "fails unless the host got CALL (exit, pay 3, event 6 3|0) since the last time",
     expectHost},
};

} // namespace

void runCommand(GameDriver& game, const std::string& line)
{
    Words words(line);
    if (words.empty())
        return;
    const Command* command = std::ranges::find(kCommands, words.word(), &Command::name);
    if (command == std::end(kCommands))
        throw Failure("unknown command");
    command->run(game, words);
    // Checked after the run, since only the function knows how many words it takes. The command
    // has had its effect by then: "wait 5 6" runs 5 frames and then fails.
    if (!words.empty())
        throw Failure("too many arguments");
}

// Pads name and arguments to 30 columns. The longest, for payments, has 28; a longer one would not
// be cut but would push its meaning out of line.
std::string describeCommands()
{
    std::string text;
    for (const Command& command : kCommands)
        text += engine::format(
            "  %-30s%s\n", engine::format("%s %s", command.name, command.arguments).c_str(), command.meaning);
    return text;
}
