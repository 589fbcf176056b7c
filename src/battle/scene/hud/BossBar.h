#pragma once

#include "engine/scene/Node.h"

class Boss;
class XLabel;
class XSprite;

// The boss's hit points at the top of the view: one bar for each of up to two forms. Hidden at first.
class BossBar : public engine::Node {
public:
    static BossBar* create() { return engine::make<BossBar>(); }
    bool init() override;

    void setLevel(int level);
    void setFormCount(int forms);
    void refresh(Boss& boss);

private:
    // Descendants. The first of two forms covers the last.
    XSprite* m_lastFormBar = nullptr;
    XSprite* m_firstFormBar = nullptr;
    XLabel* m_levelLabel = nullptr;
};
