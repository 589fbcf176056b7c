#pragma once

class AnimationBatchSprite;
class AnimationElement;

// Told when an animation that does not loop has shown its last frame for its full time. The delegate may
// start another animation, stop the player or remove it.
class AnimationDelegate {
public:
    virtual ~AnimationDelegate() = default;
    virtual void animationDidFinish(AnimationElement* element) = 0;
};

// The same for the batched player.
class AnimationBatchSpriteDelegate {
public:
    virtual ~AnimationBatchSpriteDelegate() = default;
    virtual void animationDidFinish(AnimationBatchSprite* sprite) = 0;
};
