/*
 * Steps an animation through its timed frames and leaves the drawing to subclasses. cycle counts
 * ticks; when a frame has had its time, showAnimationNexFrame enters the next, wraps round or
 * finishes. Call-backs may start or stop animations while a step is under way, so each such
 * command raises m_commandCount, and a step that finds it changed gives up. initPlayer must
 * succeed before an animation is started, as the file is used unchecked.
 */
#include "anim/AnimationPlayer.h"

#include "services/Common.h"

using namespace engine;

namespace {

Rect scaled(const Rect* box, float scale)
{
    return box ? Rect(box->x * scale, box->y * scale, box->width * scale, box->height * scale) : Rect();
}

// The timed frame at which a start `time` game frames in begins; the last one for a time past the end.
int startIndex(const AnimationData& animation, bool loop, int time)
{
    if (time <= 0)
        return 0;
    // With a total of 20, a looping start at 45 becomes 5. A total of 0 starts at the beginning
    // rather than dividing by zero.
    if (loop)
        time = animation.totalTime > 0 ? time % animation.totalTime : 0;
    const int index = animation.getAnimationFrameIndexAtTime(time);
    return index < 0 ? static_cast<int>(animation.frames.size()) - 1 : index;
}

} // namespace

bool AnimationPlayer::initPlayer(AnimationFile* file, TextureNames names)
{
    if (!file || !XSprite::init())
        return false;
    m_file = file;
    m_textureNames = std::make_shared<const TextureNames>(std::move(names));
    return true;
}

bool AnimationPlayer::initPlayer(const AnimationPlayer& other)
{
    m_file = other.m_file;
    // The list of names is shared, not copied; it is const, so neither player can change it for
    // the other.
    m_textureNames = other.m_textureNames;
    return XSprite::init();
}

void AnimationPlayer::startAnimation(int id, bool loop, bool keepLastFrame)
{
    m_keepLastFrame = keepLastFrame;
    // The int 0 selects the overload with a start time; a bool there would call this one again.
    // That overload leaves m_keepLastFrame as it was last set.
    startAnimation(id, loop, 0);
}

void AnimationPlayer::startAnimation(int id, bool loop, int startTime)
{
    ++m_commandCount;
    m_attackFrameCount = 0;
    m_loop = loop;
    m_animationId = id;
    m_animation = m_file->animationOfID(id);
    if (!m_animation || m_animation->frames.empty()) {
        // With no animation cycle does nothing, but the picture shown before stays, as showNothing
        // is not called.
        m_animation = nullptr;
        return;
    }
    // Runs before the first frame is shown, so a subclass can prepare the frames of the new
    // animation.
    animationStarted();
    // One before the wanted frame, because showAnimationNexFrame steps forward first: a start at
    // frame 0 stores -1.
    m_timedFrameIndex = startIndex(*m_animation, loop, startTime) - 1;
    m_tick = 1;
    showAnimationNexFrame();
}

void AnimationPlayer::stopAnimation()
{
    // Stopping counts as a command too, so a call-back that stops the player does not have its
    // frame shown afterwards.
    ++m_commandCount;
    m_animation = nullptr;
    m_animationId = kNone;
    m_frameId = kNone;
    showNothing();
}

void AnimationPlayer::cycle()
{
    if (!m_animation || !m_animating)
        return;
    // Entering a frame is its first tick. With 3 ticks to show, two calls count up to 3 and the
    // third moves on; a frame of 0 ticks still lasts until the next call.
    if (m_tick < m_ticksToShow) {
        ++m_tick;
        return;
    }
    m_tick = 1;
    showAnimationNexFrame();
}

void AnimationPlayer::showAnimationNexFrame()
{
    if (!m_animation)
        return;
    if (++m_timedFrameIndex < std::ssize(m_animation->frames)) {
        enterTimedFrame(m_animation->frames[m_timedFrameIndex]);
        return;
    }
    // The count of attack frames covers one pass, so it starts again at each end.
    m_attackFrameCount = 0;
    if (!m_loop) {
        finish();
        return;
    }
    // Wrapping onto an attack frame neither counts nor calls back.
    m_timedFrameIndex = 0;
    m_tick = 1;
    showTimedFrame(m_animation->frames.front());
}

void AnimationPlayer::enterTimedFrame(const AnimationFrame& frame)
{
    m_attackFrameCount += frame.attackFrame;
    if (frame.attackFrame && m_attackFrameCallback) {
        // Set before the call-back, which can then already see that the player is on an attack
        // frame.
        m_onAttackFrame = true;
        // The call-back may let go of the player.
        holdForFrame();
        const unsigned commandsBefore = m_commandCount;
        m_attackFrameCallback->execute();
        // The call-back started or stopped an animation; showing this frame now would overwrite
        // what it set.
        if (m_commandCount != commandsBefore)
            return;
    }
    showTimedFrame(frame);
}

void AnimationPlayer::showTimedFrame(const AnimationFrame& frame)
{
    m_onAttackFrame = frame.attackFrame;
    // Editor ticks become game frames: duration 3 at a rate of 2 gives 6, where the lookup clock
    // counts 8.
    m_ticksToShow = frame.duration * Common::getFpsRate();
    showFrame(frame.frameIndex);
}

void AnimationPlayer::finish()
{
    // The delegate may let go of the player.
    holdForFrame();
    const unsigned commandsBefore = m_commandCount;
    notifyFinished();
    // If the delegate has started another animation, the clean-up below would end it at once.
    if (m_commandCount != commandsBefore)
        return;
    // Dropping just the animation halts cycle but keeps the animation id and the last picture;
    // stopAnimation clears those as well.
    if (m_keepLastFrame)
        m_animation = nullptr;
    else
        stopAnimation();
}

void AnimationPlayer::setAttackFrameCallback(CallbackStruct* callback)
{
    m_attackFrameCallback = callback;
    if (callback)
        callback->setTarget(this);
}

const Rect* AnimationPlayer::bodyRect() const
{
    const FrameData* frame = getCurFrameData();
    return frame ? &frame->bodyBox : nullptr;
}

const Rect* AnimationPlayer::attackRectOnly() const
{
    const FrameData* frame = getCurFrameData();
    return frame ? &frame->attackBox : nullptr;
}

Rect AnimationPlayer::bodyRect(float scale) const
{
    return scaled(bodyRect(), scale);
}

Rect AnimationPlayer::attackRect(float scale) const
{
    return scaled(attackRect(), scale);
}

void AnimationPlayer::setBlendFuncParam(BlendFactor source, BlendFactor destination)
{
    // On a low CPU the request is dropped, and the blend stays as it was.
    if (Common::isLowCpu())
        return;
    // The blend is stored before blendChanged runs, because the batched player reads it back there
    // to pass to its nodes.
    setBlend({source, destination});
    blendChanged();
}

void AnimationPlayer::setBlendFuncTest()
{
    setBlendFuncParam(BlendFactor::SrcAlpha, BlendFactor::DstAlpha);
}

void AnimationPlayer::setBlendFuncOrigin()
{
    setBlendFuncParam(BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha);
}

std::string AnimationPlayer::getKeyString(const std::string& path, const TextureNames& names)
{
    std::string key = path;
    // For example, a.am with a.png and b.png gives "a.am,a.png,b.png". The order of the names
    // matters, so the same pictures in another order have another key.
    for (const std::string& name : names)
        key.append(1, ',').append(name);
    return key;
}

std::string AnimationPlayer::getKeyString(const AnimationFile* file, const TextureNames& names)
{
    return file ? getKeyString(file->getPath(), names) : "";
}

std::string AnimationPlayer::getKeyString(const AnimationPlayer* player)
{
    return player ? getKeyString(player->m_file, player->getTextureNames()) : "";
}

Transform AnimationPlayer::flipped(const Transform& toWorld) const
{
    if (!isFlipX() && !isFlipY())
        return toWorld;
    // The mirror stands to the right of toWorld, so it acts in the player's own space, about its
    // origin, before the player is placed.
    return toWorld * Transform{isFlipX() ? -1.0f : 1.0f, 0, 0, isFlipY() ? -1.0f : 1.0f};
}
