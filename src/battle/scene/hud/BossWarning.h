#pragma once

#include "services/graphics/XSprite.h"

#include <array>
#include <string>

class AnimationElement;
class XLabel;

// The banner that announces a boss. It only shows: the boss flow decides when each stage of it begins.
class BossWarning : public XSprite {
public:
    static BossWarning* create() { return engine::make<BossWarning>(); }
    bool init() override;
    void step();

    // Sets the texts and unfolds the banner, which runs on actions.
    void show(int level, const std::string& bossName);
    // True once the name plate and the stripes are in place.
    bool isUnfolded() const { return m_unfolded; }
    void rushStripes();
    void fadeOut();
    void hide();

private:
    // A strip of the banner, and the sign of its way along x.
    struct Runner {
        XSprite* node = nullptr;
        float direction = 0;
    };

    void buildNamePlate();
    Runner buildBand(float direction);
    Runner buildStripe(float direction);
    void showNamePlate();
    void closeIn();
    void slideStripes();

    bool m_unfolded = false;
    float m_stripeWidth = 0;

    // Descendants.
    XSprite* m_namePlate = nullptr;
    XLabel* m_levelLabel = nullptr;
    XLabel* m_nameLabel = nullptr;
    AnimationElement* m_backdrop = nullptr;
    AnimationElement* m_lettering = nullptr;
    std::array<Runner, 2> m_bands;
    // The upper one runs to the right.
    std::array<Runner, 2> m_stripes;
};
