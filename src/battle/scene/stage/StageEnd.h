#pragma once

#include "gamedata/tables/Table.h"

#include <map>

class GS_Game;
class MapCover;
struct LootEndData;

// The sequence that closes a stage once its script is over and the field is clear: a cover rushes over the
// background, the last loot rains down, the magnet is offered, and the plane flies off. Times are frames, and
// stand still while any explosion plays.
class StageEnd {
public:
    explicit StageEnd(GS_Game& game) : m_game(game) {}
    void initCover(int z);
    void initEndGetLoot(const Table<LootEndData>& rows);
    void setMagnetAvailable(bool available) { m_magnetAvailable = available; }

    // Every frame after the script's last row.
    void cycle();
    bool hasStarted() const { return m_endStarted; }
    bool isCoverMoving() const { return m_coverMoving; }
    void cycleCover();

private:
    struct Shower {
        int frame = 0;
        Table<LootEndData> rows;
    };

    bool isFieldClear() const;
    void start();
    void runCues();
    void cycleEndGetLoot();
    void flyOff();

    GS_Game& m_game;
    // A child of the scene; null when its picture is missing.
    MapCover* m_mapCover = nullptr;
    // By group.
    std::map<int, Shower> m_showers;
    int m_endLastFrame = 0;
    int m_endFrame = 0;
    bool m_endStarted = false;
    bool m_coverMoving = false;
    bool m_magnetAvailable = false;
};
