#pragma once

#include "anim/AnimationPlayer.h"
#include "anim/FrameNodeCache.h"

#include <vector>

enum DrawFrameTag { kDrawBeforeFrame = 0, kDrawAfterFrame = 1 };

// A player of an .am file that draws through frame nodes shared by all its kind with the same file and
// pictures. Colour and opacity are its own; a blend or a frame scale changes those frames for all of them.
class AnimationBatchSprite : public AnimationPlayer, public FrameNodeCacheOwner<AnimationBatchSprite> {
public:
    // Null when the file cannot be loaded. Usage: create("bullet/a.am", {"bullet/a.png"}).
    static AnimationBatchSprite* create(const std::string& path, TextureNames names);
    static AnimationBatchSprite* create(AnimationFile* file, TextureNames names);
    // A new player of the same file and pictures. It looks nothing up and copies no text.
    static AnimationBatchSprite* create(const AnimationBatchSprite* other);
    bool init(AnimationFile* file, TextureNames names);
    bool init(const AnimationBatchSprite& other);

    // The cached frame nodes, built on first use.
    static FrameNodeArray* addFrameNodeArray(AnimationFile* file, const TextureNames& names);

    void setDelegate(AnimationBatchSpriteDelegate* delegate) { m_delegate = delegate; }
    void showFrame(int frameId) override;
    // Stretches the frames of the playing animation sideways; the vertical scale is not used.
    void setAnimationFrameScale(float scaleX, float scaleY);

    void draw(const engine::Transform& toWorld) override;

    // Not used by the game.
    void addOtherFrameNodeToDraw(engine::Node* node, DrawFrameTag tag);
    void addOtherFrameToDrawByTime(int animationId, int time, bool loop, DrawFrameTag tag);
    void clearOtherFramesToDraw() { m_otherFrames.clear(); }
    void setTexturesAntiAlias() { setTextureFilter(engine::Texture::Filter::Linear); }
    void setTexturesAlias() { setTextureFilter(engine::Texture::Filter::Nearest); }

private:
    struct OtherFrame {
        engine::Ref<engine::Node> node;
        DrawFrameTag tag;
    };

    using XSprite::init;
    static FrameNodeArray* createFrameNodeArray(AnimationFile* file, const TextureNames& names);
    void showNothing() override { m_currentFrameNode = nullptr; }
    void notifyFinished() override;
    void blendChanged() override;
    void animationStarted() override { updateCurAnimaitonBlendFunc(); }
    void updateCurAnimaitonBlendFunc();
    void drawOtherFrames(DrawFrameTag tag, const engine::Transform& toWorld);
    void setTextureFilter(engine::Texture::Filter filter);

    engine::Ref<FrameNodeArray> m_frameNodes;
    // One of m_frameNodes.
    FrameNode* m_currentFrameNode = nullptr;
    std::vector<OtherFrame> m_otherFrames;
    AnimationBatchSpriteDelegate* m_delegate = nullptr;
    bool m_blendSet = false;
};
