#pragma once

#include "engine/scene/Node.h"
#include "ui/input/XActionEvent.h"

class AnimationElement;
class BossBar;
class BossWarning;
class GS_Game;
class MagnetOffer;
class XButton;
class XButtonGroup;
class XLabelNumber;
class XTouchEvent;

// What the battle shows over the fight: the bar with lives, crystals and score, and the buttons. It keeps no
// count of its own: the labels show the player's stock and the fight record. The node is the lower part; the
// bar is its sibling, above the dialogue and the panels' dimmer.
class BattleHud : public engine::Node, public XActionListener {
public:
    // It puts itself on the game's UI layer.
    static BattleHud* create(GS_Game* game) { return engine::make<BattleHud>(game); }
    bool init(GS_Game* game);
    ~BattleHud() override;

    void stepAnimations();
    bool handleEvent(XTouchEvent* event);
    void actionPerformed(XActionEvent* event) override;

    void refreshScore();
    void refreshCrystals();
    void refreshLives();
    void refreshBombs();
    void refreshShields();

    void showBombUI() { setBombVisible(true); }
    // Only the special stage goes without bombs.
    void hideBombUI();
    void hideSkillControls();

    XButton* getBombButton() const { return m_bomb.button; }
    XButton* getShieldButton() const { return m_shield.button; }
    XButton* getPauseButton() const { return m_pauseButton; }
    BossWarning& bossWarning() const { return *m_bossWarning; }
    BossBar& bossBar() const { return *m_bossBar; }
    MagnetOffer& magnetOffer() const { return *m_magnetOffer; }

private:
    struct SkillControl {
        void setVisible(bool visible) const;

        engine::Node* base = nullptr;
        XButton* button = nullptr;
        XLabelNumber* count = nullptr;
    };
    enum class Edge { Left, Right };

    using Node::init;
    void buildTopBar(engine::Node* upper);
    void buildLives(engine::Node* upper);
    SkillControl buildSkillControl(Edge edge, const char* normal, const char* pressed);
    void setBombVisible(bool visible);

    GS_Game* m_game = nullptr;
    engine::Ref<XButtonGroup> m_hudButtons;

    // Descendants of the UI layer.
    XLabelNumber* m_scoreLabel = nullptr;
    XLabelNumber* m_crystalLabel = nullptr;
    XLabelNumber* m_livesLabel = nullptr;
    AnimationElement* m_crystalIcon = nullptr;
    AnimationElement* m_bombFlash = nullptr;
    SkillControl m_bomb;
    SkillControl m_shield;
    XButton* m_pauseButton = nullptr;
    BossWarning* m_bossWarning = nullptr;
    BossBar* m_bossBar = nullptr;
    MagnetOffer* m_magnetOffer = nullptr;
};
