#pragma once

#include "ui/GSLayer.h"

#include <vector>

class AnimationElement;
class BossLevelStand;
class GS_SelectLevel;
struct StageInfoData;

// The stage map's window on one stage: its boss, live, with the boss's traits and the stage's story. It is
// never a game state. It is as large as its frame, and positions are from the frame's bottom left corner.
class GS_LevelDetails : public GSLayer {
public:
    // Stages are numbered from 1. What the tables lack of the stage is left blank.
    static GS_LevelDetails* create(GS_SelectLevel* map, int stageNumber)
    {
        return engine::make<GS_LevelDetails>(map, stageNumber);
    }
    virtual bool init(GS_SelectLevel* map, int stageNumber);
    void cycle(float dt) override;

private:
    using GSLayer::init;

    void addDecorations();
    void addBoss(const StageInfoData& stage);
    // Returns the caption's right end.
    float addCaption(const char* text, float y);
    void addText(const std::string& text, float top, float lineSpace, engine::Color color);
    void addScanLine();

    // Descendants. The boss may be null.
    std::vector<AnimationElement*> m_decorations;
    BossLevelStand* m_boss = nullptr;
    float m_textX = 0;
};
