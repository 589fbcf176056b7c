#pragma once

#include "engine/scene/Node.h"
#include "gamedata/records/stage/DialogueData.h"
#include "ui/input/XActionEvent.h"

#include <vector>

class BattleHud;
class GS_Game;
class Guide;
class SpeakerBox;
class SpeakerPair;
class XButton;
class XButtonGroup;
class XTouchEvent;
struct EnemyAction;

// The battle's conversations, one at a time, and the guides that come with them. A story and a guide halt the
// fight; talk over the radio runs on top of it. All that they show is loaded when this is made.
class Conversation : public engine::Node, public XActionListener {
public:
    using Mode = DialogueData::Guide;

    // It puts itself on the game's UI layer.
    static Conversation* create(GS_Game* game, BattleHud* hud)
    {
        return engine::make<Conversation>(game, hud);
    }
    Conversation();
    ~Conversation() override;
    bool init(GS_Game* game, BattleHud* hud);

    // Ignored while another shows. GS_Game::onDialogueOver() gets the script row back at the end.
    void show(const EnemyAction* row, int dialogueId);
    bool isShowing() const { return m_dialogueShowing; }
    bool isStory() const { return m_dialogueShowing && m_dialogueMode == Mode::Story; }
    // If that guide waits for its button: ends it and its conversation, resumes the fight and answers true.
    bool leaveGuide(Mode mode);

    void cycle();
    void cycleGuide();
    void cycleArrow();
    bool handleEvent(XTouchEvent* event);
    void actionPerformed(XActionEvent* event) override;

    // Null unless one is showing.
    const Guide* getGuide() const { return m_guide; }
    const SpeakerPair& speakers() const { return *m_speakers; }

private:
    struct Line {
        engine::Ref<DialogueCont> content;
        // How long it stays once it is typed; 0 or less waits for a tap.
        int frames = 0;
    };

    using Node::init;
    void preload();
    void gotoGuide();
    void dropGuide();
    bool advancesByItself() const
    {
        return m_dialogueMode == Mode::Story || m_dialogueMode == Mode::OverFight;
    }
    bool isDragStart(XTouchEvent& event);
    void tap();
    void nextDialogue();
    void close();
    void leaveDialogue();
    void runAfterAction();

    GS_Game* m_game = nullptr;
    BattleHud* m_hud = nullptr;
    engine::Ref<XButtonGroup> m_dialogueButtons;
    // Never shown: they keep each speaker's pictures and fonts at hand.
    std::vector<engine::Ref<SpeakerBox>> m_preloaded;

    bool m_dialogueShowing = false;
    Mode m_dialogueMode = Mode::Story;
    int m_dialogueAfter = 0;
    // The stage script owns it.
    const EnemyAction* m_row = nullptr;
    std::vector<Line> m_lines;
    int m_dialogueLine = -1;
    engine::Point m_pressPoint;

    // Children.
    SpeakerPair* m_speakers = nullptr;
    XButton* m_dialogueTouchArea = nullptr;
    Guide* m_bombGuide = nullptr;
    Guide* m_shieldGuide = nullptr;
    Guide* m_steeringGuide = nullptr;
    // The one of those three that holds the fight, if any.
    Guide* m_guide = nullptr;
};
