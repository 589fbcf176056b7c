/*
 * Plays an animation by drawing ready-made frame nodes instead of assembling pieces on each draw.
 * The base player decides which frame is due and calls showFrame, which picks a node from the
 * shared array; draw then tints and visits it between the extra frames. The arrays are cached
 * under the file's path and the texture names, so init must have set m_frameNodes before anything
 * is started or drawn.
 */
#include "anim/AnimationBatchSprite.h"

using namespace engine;

AnimationBatchSprite* AnimationBatchSprite::create(const std::string& path, TextureNames names)
{
    return create(AnimationFile::addAnimationFile(path), std::move(names));
}

AnimationBatchSprite* AnimationBatchSprite::create(AnimationFile* file, TextureNames names)
{
    return make<AnimationBatchSprite>(file, std::move(names));
}

AnimationBatchSprite* AnimationBatchSprite::create(const AnimationBatchSprite* other)
{
    return other ? make<AnimationBatchSprite>(*other) : nullptr;
}

bool AnimationBatchSprite::init(const AnimationBatchSprite& other)
{
    // Both players now hold the same array, so the copy needs neither a key nor a cache lookup.
    m_frameNodes = other.m_frameNodes;
    return initPlayer(other);
}

bool AnimationBatchSprite::init(AnimationFile* file, TextureNames names)
{
    if (!initPlayer(file, std::move(names)))
        return false;
    m_frameNodes = addFrameNodeArray(file, getTextureNames());
    return true;
}

FrameNodeArray* AnimationBatchSprite::addFrameNodeArray(AnimationFile* file, const TextureNames& names)
{
    const std::string key = getKeyString(file, names);
    FrameNodeArray* nodes = frameNodesForKey(key);
    // A null file is neither built for nor cached, since createFrameNodeArray reads its frames at
    // once.
    if (!nodes && file) {
        nodes = createFrameNodeArray(file, names);
        cache().add(key, nodes);
    }
    return nodes;
}

FrameNodeArray* AnimationBatchSprite::createFrameNodeArray(AnimationFile* file, const TextureNames& names)
{
    // The textures are loaded once and handed to each node of the array.
    const TextureSlots textures = AnimationUtil::loadTextures(names);
    auto* array = pooled<FrameNodeArray>();
    for (const FrameData& frame : file->getFrameSet())
        array->nodes.emplace_back(pooled<FrameNode>(frame, textures));
    return array;
}

void AnimationBatchSprite::showFrame(int frameId)
{
    // An id without a node leaves nothing to draw, and the frame id stays that of the frame
    // before.
    m_currentFrameNode = m_frameNodes->find(frameId);
    if (m_currentFrameNode)
        setFrameId(frameId);
}

void AnimationBatchSprite::setAnimationFrameScale(float scaleX, float)
{
    if (!getAnimation())
        return;
    // The nodes hold the scale, so frames outside the playing animation keep theirs. A frame that
    // occurs twice is simply set twice to the same value.
    for (const AnimationFrame& frame : getAnimation()->frames) {
        if (FrameNode* node = m_frameNodes->find(frame.frameIndex))
            node->setScaleX(scaleX);
    }
}

void AnimationBatchSprite::draw(const Transform& toWorld)
{
    // The flip is worked out once, so the extra frames are mirrored together with the player's
    // own.
    const Transform transform = flipped(toWorld);
    drawOtherFrames(kDrawBeforeFrame, transform);
    if (m_currentFrameNode)
        m_currentFrameNode->visitTinted(transform, getColor(), getOpacity());
    drawOtherFrames(kDrawAfterFrame, transform);
}

void AnimationBatchSprite::notifyFinished()
{
    if (m_delegate)
        m_delegate->animationDidFinish(this);
}

void AnimationBatchSprite::blendChanged()
{
    // Until a blend has been set here, starting an animation leaves the blend of the shared nodes
    // alone.
    m_blendSet = true;
    updateCurAnimaitonBlendFunc();
}

// Runs on a change of blend and at each successful start, so the player's blend follows it from
// one animation to the next.
void AnimationBatchSprite::updateCurAnimaitonBlendFunc()
{
    if (!m_blendSet || !getAnimation())
        return;
    for (const AnimationFrame& frame : getAnimation()->frames) {
        if (FrameNode* node = m_frameNodes->find(frame.frameIndex))
            node->setBlend(getBlend());
    }
}

void AnimationBatchSprite::addOtherFrameNodeToDraw(Node* node, DrawFrameTag tag)
{
    if (node)
        m_otherFrames.push_back({node, tag});
}

void AnimationBatchSprite::addOtherFrameToDrawByTime(int animationId, int time, bool loop, DrawFrameTag tag)
{
    const AnimationData* animation = getAnimationFile()->animationOfID(animationId);
    // The test of the total time also keeps the remainder below from dividing by zero. With a
    // total of 10, a looping time of 23 looks up 3.
    if (!animation || animation->totalTime <= 0)
        return;
    if (const AnimationFrame* frame =
            animation->getAnimationFrameAtTime(loop ? time % animation->totalTime : time))
        addOtherFrameNodeToDraw(m_frameNodes->find(frame->frameIndex), tag);
}

void AnimationBatchSprite::drawOtherFrames(DrawFrameTag tag, const Transform& toWorld)
{
    for (const OtherFrame& other : m_otherFrames) {
        // Frames with the same tag are drawn in the order they were added, later ones on top.
        if (other.tag == tag)
            other.node->visit(toWorld);
    }
}

void AnimationBatchSprite::setTextureFilter(Texture::Filter filter)
{
    for (const FrameNode* node : m_frameNodes->nodes) {
        for (Texture* texture : node->getTextures()) {
            // A slot may hold no texture.
            if (texture)
                texture->setFilter(filter);
        }
    }
}
