#pragma once

#include "engine/scene/Input.h"
#include "engine/scene/Layer.h"

// The scene's input layer. While it is on the stage it hands every finger's touches, and the back and
// menu keys, to the scene manager.
class GameLayer : public engine::Layer, public engine::InputListener {
public:
    // A new scene that holds a new input layer.
    static engine::Scene* scene();
    static GameLayer* create() { return engine::make<GameLayer>(); }

    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher();

    bool onTouch(engine::Touch* touch, engine::TouchPhase phase) override;
    void onKey(engine::Key key) override;
    void keyBackClicked();
    void keyMenuClicked();
};
