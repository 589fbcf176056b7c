/*
 * Runs a script of commands against the game, from the command line to the exit status. parse()
 * turns the arguments into an Invocation, run() chooses between help, standard input and a file,
 * and play() opens the game and executes the script line by line. A problem found on the way
 * travels as a Failure to main(), which prints it and sets the status to 1.
 */
#include "playtest/Commands.h"
#include "playtest/Words.h"
#include "support/GameDriver.h"
#include "support/Process.h"

#include <algorithm>
#include <fstream>
#include <iostream>

namespace {

constexpr const char* kUsage =
    "usage: playtest [--saves DIR] [--resources DIR] [--window WxH] [--slow-device] [--time EPOCH_SECONDS]\n"
    "                [--no-draw] SCRIPT\n"
    "Plays the game with no window on a simulated clock. SCRIPT (- is standard input) has one command to a\n"
    "line and # for comments; positions are design points from the bottom left.\n";
constexpr int kLargestSide = 8192;
constexpr int64_t kLatestTime = 250'000'000'000;

struct Invocation {
    GameDriver::Options options;
    std::string script;
    bool help = false;
};

void readWindowSize(std::string size, GameDriver::Options& options)
{
    // 480x800 becomes two words, so the range check of Words::integer() applies to each side.
    std::ranges::replace(size, 'x', ' ');
    Words sides(size);
    options.width = sides.integer(1, kLargestSide);
    options.height = sides.integer(1, kLargestSide);
}

Invocation parse(Words arguments)
{
    Invocation call;
    // An option with a value takes the next word whatever it looks like, and word() throws when
    // there is none.
    while (!arguments.empty()) {
        const std::string argument = arguments.word();
        if (argument == "--saves")
            call.options.saves = arguments.word();
        else if (argument == "--resources")
            call.options.resources = arguments.word();
        else if (argument == "--window")
            readWindowSize(arguments.word(), call.options);
        else if (argument == "--slow-device")
            call.options.slowDevice = true;
        else if (argument == "--time")
            call.options.epochSeconds = arguments.integer(0, kLatestTime);
        else if (argument == "--no-draw")
            call.options.draw = false;
        else if (argument == "--help")
            call.help = true;
        else if (argument.starts_with("--") || !call.script.empty())
            throw Failure("unexpected argument '" + argument + "'; see --help");
        else
            call.script = argument;
    }
    // With --help no script is needed. A lone - passes as a script, as it does not start with two
    // dashes.
    if (call.script.empty() && !call.help)
        throw Failure("no script is named; see --help");
    return call;
}

void play(const GameDriver::Options& options, std::istream& script)
{
    GameDriver game;
    // An empty text means success, here and for launch(), which runs only once the host is open.
    if (const std::string problem = game.openHost(options); !problem.empty())
        throw Failure(problem);
    if (const std::string problem = game.launch(); !problem.empty())
        throw Failure(problem);

    std::string line;
    // Blank and comment lines are counted too, so the number in the message matches the script.
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            runCommand(game, line);
        } catch (const Failure& failure) {
            throw Failure("line " + std::to_string(number) + ": " + line + ": " + failure.what());
        }
    }
}

void run(const Invocation& call)
{
    if (call.help) {
        std::cout << kUsage << describeCommands();
    } else if (call.script == "-") {
        play(call.options, std::cin);
    } else {
        std::ifstream file(call.script);
        if (!file)
            throw Failure("cannot read " + call.script);
        play(call.options, file);
    }
}

} // namespace

int main(int argc, char** argv)
{
    int status = 0;
    try {
        run(parse(Words(argv + 1, argv + argc)));
    } catch (const Failure& failure) {
        std::cerr << "playtest: " << failure.what() << '\n';
        status = 1;
    }
    // Reached after run() has returned or thrown, so the game and the script file are already
    // destroyed.
    endProcess(status);
}
