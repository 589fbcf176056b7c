#pragma once

#include "anim/AnimationDelegate.h"
#include "anim/AnimationFile.h"
#include "anim/AnimationUtil.h"
#include "anim/CallbackStruct.h"
#include "services/graphics/XSprite.h"

#include <memory>
#include <string>

// What the two players of .am files share: timing, looping, attack frames, the end notice and the boxes.
// Nothing runs by itself: the owner calls cycle() once per game frame, or schedules the node's update.
// Boxes are in the player's own coordinates, before its flip and scale.
class AnimationPlayer : public XSprite {
public:
    static constexpr int kNone = -1;

    // An id that the file does not have plays nothing, and never reports an end.
    void startAnimation(int id, bool loop = true, bool keepLastFrame = true);
    // `startTime` is in game frames on the lookup clock.
    void startAnimation(int id, bool loop, int startTime);
    void stopAnimation();
    void cycle();
    void update(float) override { cycle(); }
    void showAnimationNexFrame();

    // While false, cycle() does nothing and the frame stays.
    void setAnimating(bool animating) { m_animating = animating; }
    bool isAnimating() const { return m_animating; }
    // False once an animation has ended or was stopped.
    bool isPlaying() const { return m_animation != nullptr; }
    int getAnimationId() const { return m_animationId; }
    int getFrameId() const { return m_frameId; }
    int getTimedFrameIndex() const { return m_timedFrameIndex; }
    // In editor ticks; -1 for an id that the file does not have.
    int getAnimationTime(int id) const { return m_file ? m_file->getAnimationTime(id) : kNone; }

    void setAttackFrameCallback(CallbackStruct* callback);
    // Attack frames entered in this pass of the animation; 1 during the first one's call-back.
    int getAttackFrameCount() const { return m_attackFrameCount; }

    // Null while no frame is valid; attackRect() also while an attack frame shows.
    const FrameData* getCurFrameData() const { return m_file->frameOfID(m_frameId); }
    const engine::Rect* bodyRect() const;
    const engine::Rect* attackRect() const { return m_onAttackFrame ? nullptr : attackRectOnly(); }
    const engine::Rect* attackRectOnly() const;
    // The box with origin and size scaled, or the zero rectangle.
    engine::Rect bodyRect(float scale) const;
    engine::Rect attackRect(float scale) const;

    // A slow device ignores every blend.
    void setBlendFuncParam(engine::BlendFactor source, engine::BlendFactor destination) override;
    void setBlendFuncTest() override;
    void setBlendFuncOrigin();

    AnimationFile* getAnimationFile() const { return m_file; }
    const TextureNames& getTextureNames() const { return *m_textureNames; }
    // The key of a file with its pictures in the frame-node caches: "path,name1,name2".
    static std::string getKeyString(const std::string& path, const TextureNames& names);
    static std::string getKeyString(const AnimationFile* file, const TextureNames& names);
    static std::string getKeyString(const AnimationPlayer* player);

protected:
    bool initPlayer(AnimationFile* file, TextureNames names);
    // Shares the other's file and names.
    bool initPlayer(const AnimationPlayer& other);

    virtual void showFrame(int frameId) = 0;
    virtual void showNothing() = 0;
    virtual void notifyFinished() = 0;
    // After a blend was set, and when an animation starts.
    virtual void blendChanged() {}
    virtual void animationStarted() {}

    const AnimationData* getAnimation() const { return m_animation; }
    void setFrameId(int id) { m_frameId = id; }
    // The transform with the sprite's flips, which mirror a player about its origin.
    engine::Transform flipped(const engine::Transform& toWorld) const;

private:
    // Stepping a player takes no time step.
    using XSprite::cycle;

    void enterTimedFrame(const AnimationFrame& frame);
    void showTimedFrame(const AnimationFrame& frame);
    void finish();

    engine::Ref<AnimationFile> m_file;
    std::shared_ptr<const TextureNames> m_textureNames;
    engine::Ref<CallbackStruct> m_attackFrameCallback;
    const AnimationData* m_animation = nullptr;
    int m_animationId = 0;
    int m_timedFrameIndex = 0;
    int m_frameId = 0;
    // Game frames that the timed frame has shown, from 1, and that it is to show.
    int m_tick = 1;
    float m_ticksToShow = 0;
    int m_attackFrameCount = 0;
    // Counts starts and stops, so that a step can tell whether a call-back took over.
    unsigned m_commandCount = 0;
    bool m_animating = true;
    bool m_loop = false;
    bool m_keepLastFrame = false;
    bool m_onAttackFrame = false;
};
