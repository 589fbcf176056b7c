/*
 * Tints a struck body and counts the frames until it may be tinted again.
 */
#include "battle/entities/enemy/HitFlash.h"

#include "anim/AnimationElement.h"

namespace {

constexpr engine::Color kHitTint{255, 128, 128};
constexpr int kTintFrames = 5;
constexpr int kFlashFrames = 8;

} // namespace

void HitFlash::start(AnimationElement& body)
{
    if (m_flashing)
        return;
    m_flashing = true;
    m_frames = 0;
    body.setColor(kHitTint);
}

void HitFlash::cycle(AnimationElement& body)
{
    if (!m_flashing)
        return;
    ++m_frames;
    // The sixth cycle turns the body white and the ninth ends the flash; hits in between change
    // nothing.
    if (m_frames > kTintFrames)
        body.setColor(engine::kWhite);
    if (m_frames > kFlashFrames)
        m_flashing = false;
}
