#pragma once

#include "engine/core/Object.h"
#include "gamedata/client/LotteryEntity.h"

#include <span>
#include <vector>

// The lottery's rules: which prizes come in which order, what is still free, and what a draw gives the
// player. Nothing is random. It knows no screen, so a payment can hold it and draw after the lottery has
// closed.
class LotteryDraws : public engine::Object {
public:
    static constexpr int kFreeDraws = 3;
    static constexpr int kBatchSize = 5;
    static constexpr int kDrawsToCertainPrize = 15;
    static constexpr int kShardsInPlane = 5;

    // Which of the table's lists a player gets.
    enum class Mode { NoPack = 1, LimitCountBought = 2, LimitTimeBought = 3 };

    // What the last single draw or batch brought.
    struct Outcome {
        // Empty when the table had too few rows left.
        std::span<const LotteryEntity> rows;
        // Counted from 1.
        int firstDrawNumber = 0;
        // The item of the last plane among them, or 0.
        int wonPlane = 0;
        bool isFirstShardTipDue = false;
        bool completesShards = false;
    };

    // Null when the table has no rows for the packs that the player has bought.
    static LotteryDraws* create(const std::vector<LotteryEntity>& table)
    {
        return engine::make<LotteryDraws>(table);
    }
    bool init(const std::vector<LotteryEntity>& table);

    static bool holds(const LotteryEntity& row, int itemId);

    bool canDraw(int count) const { return m_drawCount + count <= std::ssize(m_draws); }
    // Each grants and saves its prizes in one write.
    void onceLottery();
    void fiveLottery();
    const Outcome& outcome() const { return m_outcome; }

    Mode mode() const { return m_drawMode; }
    int drawCount() const { return m_drawCount; }
    int freeDraws() const { return m_freeDraws; }
    int guaranteeLeft() const;
    int shardCount() const { return m_shardCount; }
    // The plane that this mode is played for: with it the lottery may only be left.
    bool isPlaneWon() const { return m_planeWon; }

private:
    bool draw(int count);
    void grant(const LotteryEntity& row);
    void grantPlane(int itemId);
    void countShard();

    std::vector<LotteryEntity> m_draws;
    Mode m_drawMode = Mode::NoPack;
    int m_drawCount = 0;
    int m_freeDraws = kFreeDraws;
    int m_shardCount = 0;
    bool m_planeWon = false;
    bool m_firstShardTip = true;
    Outcome m_outcome;
};
