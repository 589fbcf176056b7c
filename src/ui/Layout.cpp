/*
 * Creates nodes and attaches them to a parent, putting an empty object of the same type in the
 * place of one that failed to load. The add functions all end in the add template, which sets the
 * position before it hands over the child, so callers can use the returned pointer without a null
 * check.
 */
#include "ui/Layout.h"

#include "services/graphics/ParticleSystemQuad.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XButtonGroup.h"

using namespace engine;

namespace layout {

XSprite* sprite(const std::string& path)
{
    XSprite* loaded = XSprite::create(path);
    return loaded ? loaded : XSprite::create();
}

AnimationElement* animation(const std::string& path, TextureNames pictures)
{
    // A null file gives way to a default-constructed one, so the element is created from a file
    // object either way.
    AnimationFile* file = AnimationFile::addAnimationFile(path);
    return AnimationElement::create(file ? file : pooled<AnimationFile>(), std::move(pictures));
}

XSprite* addSprite(Node* parent, const std::string& path, Point position, int z, int tag)
{
    return add(parent, sprite(path), position, z, tag);
}

XSprite* addPicture(Node* parent, const std::string& path, Point anchor, Point position, int z)
{
    // An empty path skips the load and goes straight to an empty sprite.
    XSprite* picture = add(parent, path.empty() ? XSprite::create() : sprite(path), position, z);
    picture->setAnchorPoint(anchor);
    return picture;
}

XSprite* addGlyphs(Node* parent, const std::string& text, kAtlasNumStyle style, Point anchor, Point position,
                   int z)
{
    XSprite* label = AtlasNumLabel::createWithNumberString(text, style);
    label = add(parent, label ? label : XSprite::create(), position, z);
    label->setAnchorPoint(anchor);
    return label;
}

ParticleSystem* addParticles(Node* parent, const std::string& path, Point position, int z)
{
    ParticleSystem* loaded = ParticleSystemQuad::create(path);
    return add(parent, loaded ? loaded : ParticleSystem::create({}), position, z);
}

XButton* buttonOrBlind(XButton* button)
{
    constexpr Size kBlindButton{96, 48};
    if (!button) {
        // The substitute covers 96 by 48 points, centred on its position by the anchor.
        button = XButton::create(0, 0, kBlindButton.width, kBlindButton.height);
        button->setAnchorPoint(kAnchorCenter);
    }
    return button;
}

XButton* addButton(Node* parent, XButtonGroup* group, XButton* button, Point position, int z)
{
    // Null has to be replaced first, because the parent and the group both receive this pointer.
    button = buttonOrBlind(button);
    group->addButton(add(parent, button, position, z));
    return button;
}

} // namespace layout
