#pragma once

#include "anim/AnimationDelegate.h"
#include "screens/cutscenes/CutScene.h"

class XLabel;

// The film before the first battle, shown once. It is two animations of one file: the picture, whose end
// leads on, and above it the letterbox, whose event frames cue the captions. A tap anywhere skips it.
class StartCGScene : public CutScene, public AnimationDelegate {
public:
    static StartCGScene* create() { return engine::make<StartCGScene>(); }
    bool init() override;

    void cycle(float dt) override;
    void actionPerformed(XActionEvent* event) override;
    void animationDidFinish(AnimationElement* element) override;

private:
    AnimationElement* addAnimation(int id, int z);
    XLabel* addCaption(const char* text, float x);
    void animationAttackFrameCallback(const AnimationElement* element);
    void playText1FadeInAnim();
    void playText2FadeInAnim();
    void playMusic();
    void finish();
    void overCallBack() override;

    AnimationElement* m_film = nullptr;
    AnimationElement* m_captionCues = nullptr;
    XLabel* m_firstCaption = nullptr;
    XLabel* m_secondCaption = nullptr;
};
