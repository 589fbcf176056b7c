/*
 * Plays an animation by drawing the pieces of the current frame straight from the file's data. The
 * base player calls showFrame when a frame is due, which keeps a pointer to that frame for draw.
 * The pointer leads into the file, so it depends on the file's contents staying loaded.
 */
#include "anim/AnimationElement.h"

using namespace engine;

AnimationElement* AnimationElement::create(const std::string& path, TextureNames names, float hueDegrees)
{
    return create(AnimationFile::addAnimationFile(path), std::move(names), hueDegrees);
}

AnimationElement* AnimationElement::create(AnimationFile* file, TextureNames names, float hueDegrees)
{
    return make<AnimationElement>(file, std::move(names), hueDegrees);
}

AnimationElement* AnimationElement::create(const AnimationElement* other)
{
    if (!other)
        return nullptr;
    AnimationElement* copy = pooled<AnimationElement>();
    // The texture slots are copied, so a copy loads no pictures and skips init.
    copy->m_textures = other->m_textures;
    return copy->initPlayer(*other) ? copy : nullptr;
}

bool AnimationElement::init(AnimationFile* file, TextureNames names, float hueDegrees)
{
    if (!initPlayer(file, std::move(names)))
        return false;
    // Without a hue no shader is set up here.
    if (hueDegrees != 0) {
        initShader();
        setHue(hueDegrees);
    }
    // The names were moved into the player above, so they are read back from there.
    m_textures = AnimationUtil::loadTextures(getTextureNames());
    return true;
}

void AnimationElement::draw(const Transform& toWorld)
{
    if (m_shownFrame)
        AnimationUtil::drawPieces(m_shownFrame->pieces, m_textures,
                                  {kWhite, getOpacity(), getBlend(), getProgram()}, flipped(toWorld));
}

void AnimationElement::showFrame(int frameId)
{
    setFrameId(frameId);
    m_shownFrame = getCurFrameData();
}

void AnimationElement::notifyFinished()
{
    if (m_delegate)
        m_delegate->animationDidFinish(this);
}
