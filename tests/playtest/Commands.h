#pragma once

#include <string>

class GameDriver;

// Carries out one line of a script; an empty line or a comment does nothing. Throws a Failure.
// A new command is a function and a row of the table in Commands.cpp.
void runCommand(GameDriver& game, const std::string& line);

// A line for each command: how it is written and what it does.
std::string describeCommands();
