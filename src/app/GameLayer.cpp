/*
 * Passes touches and keys from the engine's input to the scene manager. The layer listens between
 * onEnter() and onExit(), so both must keep calling their registration step and the base class.
 */
#include "app/GameLayer.h"

#include "app/SceneManager.h"
#include "ui/input/XTouchEvent.h"

using namespace engine;

Scene* GameLayer::scene()
{
    Scene* scene = Scene::create();
    scene->addChild(create());
    return scene;
}

void GameLayer::onEnter()
{
    Layer::onEnter();
    registerWithTouchDispatcher();
}

void GameLayer::onExit()
{
    // Undone in the reverse order of onEnter(): input stops first, so no touch reaches a layer
    // that has already left.
    Input::instance().removeListener(this);
    Layer::onExit();
}

void GameLayer::registerWithTouchDispatcher()
{
    Input::instance().addListener(this, 0);
}

bool GameLayer::onTouch(Touch* touch, TouchPhase phase)
{
    // The scene manager's answer goes back to the input system as the layer's own.
    return SceneManager::getInstance()->handleEvent(XTouchEvent::create(touch, phase));
}

void GameLayer::onKey(Key key)
{
    // Every key other than Back counts as the menu key, so a new Key value would need its own
    // branch here.
    if (key == Key::Back)
        keyBackClicked();
    else
        keyMenuClicked();
}

void GameLayer::keyBackClicked()
{
    SceneManager::getInstance()->handleKeyClicked(kKeyBack);
}

void GameLayer::keyMenuClicked()
{
    SceneManager::getInstance()->handleKeyClicked(kKeyMenu);
}
