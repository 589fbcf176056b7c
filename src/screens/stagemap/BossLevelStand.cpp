/*
 * Stacks the animation layers of a boss's last form in one scaled container, which init fills from
 * back to front. cycle then steps the layers through the pointers kept in m_layers; the nodes
 * themselves belong to the container.
 */
#include "screens/stagemap/BossLevelStand.h"

#include "anim/AnimationElement.h"
#include "gamedata/records/enemy/BossData.h"

using namespace engine;

namespace {

struct BossLayer {
    int animation;
    bool glows;
};

// From back to front: two fires, the body and two more fires.
constexpr BossLayer kLayers[] = {{1, true}, {2, false}, {0, false}, {3, false}, {4, true}};
constexpr int kAnimationsPerForm = 8;
constexpr int kMostForms = 2;

} // namespace

bool BossLevelStand::init(int, const Table<BossData>& forms)
{
    // Still a success: the node exists but stays empty, and cycle has nothing to step.
    if (forms.empty() || forms.count() > kMostForms)
        return true;
    const BossData& shown = *forms.back();
    Node* container = Node::create();
    container->setScale(shown.previewPlace[0]);
    addChild(container);
    for (const BossLayer& layer : kLayers) {
        // The animation and the hue come from the last form, but the images come from the first.
        AnimationElement* element =
            AnimationElement::create(shown.animFile, forms.front()->imageFiles, shown.hue);
        // Layers added so far stay on show.
        if (!element)
            break;
        if (layer.glows)
            element->setBlendFuncOverlay();
        // Each form has a block of eight animations. With two forms the body plays 8 and the fires
        // 9 to 12; with one form they play 0 and 1 to 4.
        element->startAnimation((forms.count() - 1) * kAnimationsPerForm + layer.animation);
        container->addChild(element);
        m_layers.push_back(element);
    }
    return true;
}

void BossLevelStand::cycle(float)
{
    for (AnimationElement* layer : m_layers)
        layer->cycle();
}
