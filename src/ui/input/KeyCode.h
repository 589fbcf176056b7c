#pragma once

// The two keys that a host sends to the game.
enum kKeyCode { kKeyBack = 0, kKeyMenu = 1 };
