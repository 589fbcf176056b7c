#pragma once

class PointingHand;
class XButton;
namespace engine {
class Node;
}

// Walks the player once through strengthening: it dims the hangar and points first at the strengthen tab,
// then at the one-key button. Its nodes belong to the layer that it is shown on.
class StrengthenGuide {
public:
    // Does nothing unless the guide is due for a plane of that level.
    void showStrengthenGuide(engine::Node* layer, const XButton* tab, int planeLevel);
    void nextStrengthenGuide(XButton* oneKeyButton);
    // Marks the guide as seen, whether or not it was running.
    void closeStrengthenGuide();
    bool isRunning() const { return m_hand != nullptr; }

    void cycle();

private:
    engine::Node* m_dimmer = nullptr;
    PointingHand* m_hand = nullptr;
};
