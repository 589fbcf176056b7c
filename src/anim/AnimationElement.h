#pragma once

#include "anim/AnimationPlayer.h"
#include "anim/FrameNodeCache.h"

// The usual player of an .am file. It draws the pieces of a frame in file order, with its own blend, opacity
// and hue; its colour is not applied. It builds no frame nodes, so its cache of them stays empty.
class AnimationElement : public AnimationPlayer, public FrameNodeCacheOwner<AnimationElement> {
public:
    // Null when the file cannot be loaded. Usage: create("enemy/a.am", {"enemy/a.png"}).
    static AnimationElement* create(const std::string& path, TextureNames names, float hueDegrees = 0);
    static AnimationElement* create(AnimationFile* file, TextureNames names, float hueDegrees = 0);
    // A new player of the same file and pictures.
    static AnimationElement* create(const AnimationElement* other);
    bool init(AnimationFile* file, TextureNames names, float hueDegrees);

    void setDelegate(AnimationDelegate* delegate) { m_delegate = delegate; }
    const TextureSlots& getTextures() const { return m_textures; }

    void draw(const engine::Transform& toWorld) override;

private:
    using XSprite::init;
    void showFrame(int frameId) override;
    void showNothing() override { m_shownFrame = nullptr; }
    void notifyFinished() override;

    TextureSlots m_textures;
    const FrameData* m_shownFrame = nullptr;
    AnimationDelegate* m_delegate = nullptr;
};
