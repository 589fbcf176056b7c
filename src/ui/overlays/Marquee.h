#pragma once

#include "engine/core/Object.h"

class XSprite;
class XStyledLabel;

namespace engine {
class Node;
}

// The notice banner along the top of the screen. It takes the news from the front of its queue, scrolls
// each across from right to left, and lowers the count-limited pack's stock as the news says.
class Marquee : public engine::Object {
public:
    static Marquee* getInstance();
    static void destoryInstance();
    bool init();

    // Starts the news; does nothing when they are already running.
    void show();
    void hide();
    // Builds the banner anew. It stays hidden until the next news is due.
    void reset();
    bool isVisible() const;

    // Not used by the game.
    void pause();
    void resume();

private:
    void scheduleFirstNews();
    void refreshView();
    void playMoveAnim();
    void playWaitAnim();
    void moveAnimEndCallback();
    void stopAllAnim();

    bool m_paused = false;
    bool m_moving = false;
    bool m_started = false;
    engine::Ref<XSprite> m_root;
    engine::Node* m_clip = nullptr;
    XStyledLabel* m_label = nullptr;
};
