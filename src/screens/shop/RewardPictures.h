#pragma once

#include <string>

// The pictures by which rewards and the lottery show an item. Each is an empty path for an item that
// has no such picture.
std::string lotteryRewardImagePath(int itemId);
std::string lotteryRewardImageBigPath(int itemId);
std::string lotteryRewardNameImagePath(int itemId);
std::string planeImagePath(int planeItemId);
std::string planeNameImagePath(int planeItemId);
