#pragma once

class XButton;
class XButtonGroup;
namespace engine {
class Node;
}

// The console along the bottom of the hangar and of the stage map, with its two buttons. They belong to the
// parent.
struct SortieBar {
    struct ZOrders {
        int frame;
        int back;
        int sortie;
    };

    static SortieBar add(engine::Node* parent, XButtonGroup* buttons, ZOrders z);

    XButton* back = nullptr;
    XButton* sortie = nullptr;
};
