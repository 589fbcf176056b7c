#pragma once

#include "anim/AnimationElement.h"
#include "services/graphics/XSprite.h"
#include "ui/widgets/AtlasNumLabel.h"

#include <string>

class XButton;
class XButtonGroup;

namespace engine {
class ParticleSystem;
}

// The one-line ways in which screens put things in place. None of them gives null: a resource that
// cannot be loaded becomes something that shows nothing, so a damaged file costs a picture, not the game.
// Positions are in the parent's space.
namespace layout {

XSprite* sprite(const std::string& path);
AnimationElement* animation(const std::string& path, TextureNames pictures);

template <class T>
T* add(engine::Node* parent, T* child, engine::Point position, int z = 0, int tag = engine::Node::kNoTag)
{
    child->setPosition(position);
    parent->addChild(child, z, tag);
    return child;
}

XSprite* addSprite(engine::Node* parent, const std::string& path, engine::Point position, int z = 0,
                   int tag = engine::Node::kNoTag);
// These two put the anchor point at the position. An empty path shows nothing.
XSprite* addPicture(engine::Node* parent, const std::string& path, engine::Point anchor,
                    engine::Point position, int z = 0);
XSprite* addGlyphs(engine::Node* parent, const std::string& text, kAtlasNumStyle style, engine::Point anchor,
                   engine::Point position, int z = 0);
engine::ParticleSystem* addParticles(engine::Node* parent, const std::string& path, engine::Point position,
                                     int z = 0);
// These take what one of XButton's creation functions gave; null becomes a touch area without a picture.
XButton* buttonOrBlind(XButton* button);
XButton* addButton(engine::Node* parent, XButtonGroup* group, XButton* button, engine::Point position,
                   int z = 0);

} // namespace layout
