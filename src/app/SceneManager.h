#pragma once

#include "app/GameStateId.h"
#include "ui/GSLayer.h"

#include <optional>
#include <vector>

class GS_Game;

// Owns the game's one scene and its current state, and switches states by id. Each frame, touch and key
// goes first to the overlay service and then to the current state.
class SceneManager : public engine::Object {
public:
    enum kReplaceStateType { kReplaceAtOnce = 0, kReplaceThroughBlack = 1, kReplaceThroughWhite = 2 };
    using Arguments = std::vector<engine::Ref<engine::Object>>;

    static SceneManager* getInstance();
    static void destoryInstance();
    bool init();

    engine::Scene* gameScene() const { return m_scene; }
    // Null when the last switch created nothing.
    GSLayer* getGameState() const { return m_state; }
    // The current state if it is a battle of any kind, else null.
    GS_Game* getBattle() const;
    int getGameStateId() const { return m_targetId; }
    int getCurrentTag() const { return m_currentTag; }

    // Switches at once, to the given layer or else to a new state of that id. The old state lives until
    // the end of the frame. A switch asked for while another runs is carried out when that one has ended.
    void replaceGameState(int id, GSLayer* layer = nullptr);

    // The first battle, loaded in advance for the opening cut-scene to hand over to. It is kept until a
    // battle becomes the current state; from then on, and if none was built, the getter gives null.
    void createTempFightScene();
    GS_Game* getTempFightScene();

    void gameCycle(float dt);
    // Each returns whether something took the input. Touches are dropped for 0.1 s after a switch.
    bool handleEvent(XTouchEvent* event);
    bool handleKeyClicked(kKeyCode key);

    // Drops the animations and pictures that nothing but their caches holds.
    static void cleanUnusedResrouce();

    // Not used by the game: switches with arguments, or through a fade.
    void replaceGameState(int id, kReplaceStateType kind);
    void replaceGameState(int id, const Arguments& arguments);
    void replaceGameState(int id, kReplaceStateType kind, const Arguments& arguments, GSLayer* layer);
    const Arguments& getArguments() const { return m_arguments; }
    void messageBoxDidClose(MessageBox*) {}

private:
    struct Request {
        int id;
        kReplaceStateType kind;
        Arguments arguments;
        engine::Ref<GSLayer> layer;
    };

    void setGameState(GSLayer* layer);
    void leaveGameState();
    GSLayer* setGameStateLayer();
    static GSLayer* createBattle();
    void releaseTempFightScene();
    void playBackgroundMusic(GSLayer* state);
    void unlockAfter(float seconds);
    void setReplaceLockTrue();
    void setReplaceLockFalse() { m_locked = false; }

    void showBlack(GSLayer* layer) { showFade(engine::kBlack, layer); }
    void showWhite(GSLayer* layer) { showFade(engine::kWhite, layer); }
    void hideBlack() { hideFade(); }
    void hideWhite() { hideFade(); }
    void showFade(engine::Color color, GSLayer* layer);
    void hideFade();
    void removeBgScreenClean();

    static constexpr float kLockSeconds = 0.1f;

    engine::Ref<engine::Scene> m_scene;
    engine::Ref<GSLayer> m_state;
    engine::Ref<GS_Game> m_tempFightScene;
    int m_targetId = kStateNone;
    kReplaceStateType m_switchKind = kReplaceAtOnce;
    Arguments m_arguments;
    engine::Node* m_fadeLayer = nullptr;
    int m_currentTag = 0;
    int m_previousTag = 0;
    bool m_locked = false;
    bool m_switching = false;
    std::optional<Request> m_queuedRequest;
};
