/*
 * Runs the opening film and hands over to the first battle. init() starts two animations that
 * cycle() steps by hand; event frames of one show and hide the captions, while the end of the
 * other, or a tap, leads to finish(). From there the base class lets the veil fall and calls
 * overCallBack(), which prepares the fight data and switches the state.
 */
#include "screens/cutscenes/StartCGScene.h"

#include "app/SceneManager.h"
#include "app/Utilities.h"
#include "battle/scene/GS_Game.h"
#include "gamedata/business/FightBusiness.h"
#include "gamedata/client/Client.h"
#include "gamedata/profile/IPersistenceConst.h"
#include "gamedata/profile/UserEntity.h"
#include "platform/PlayerLogUtil.h"
#include "services/Common.h"
#include "services/sound/NSound.h"
#include "services/storage/UserDefaultUtil.h"
#include "ui/Layout.h"
#include "ui/overlays/Marquee.h"
#include "ui/text/XLabel.h"
#include "ui/widgets/XButton.h"

using namespace engine;

namespace {

constexpr int kAnimationCues = 0;
constexpr int kAnimationFilm = 1;
constexpr int kCueShowCaptions = 1;
constexpr int kCueHideCaptions = 2;

constexpr int kFilmZ = 0;
constexpr int kCuesZ = 1;
constexpr int kCaptionZ = 2;
constexpr int kCaptionSize = 21;
constexpr Point kCaptionStart{20, 50};

constexpr float kSecondCaptionSeconds = 2.0f;
constexpr float kMusicSeconds = 1.0f;

} // namespace

bool StartCGScene::init()
{
    if (!CutScene::init())
        return false;
    m_film = addAnimation(kAnimationFilm, kFilmZ);
    // The delegate is set on the film alone, so the end of the cue animation does not close the
    // scene.
    m_film->setDelegate(this);
    m_captionCues = addAnimation(kAnimationCues, kCuesZ);
    m_firstCaption = addCaption("战争就是血与铁的较量……", kCaptionStart.x);
    // Starts where the first caption ends, so the first must exist before its width can be read.
    // The two then read as one line.
    m_secondCaption = addCaption(" 我们正在创造历史。", kCaptionStart.x + m_firstCaption->getWidth());
    // A button without a picture, as large as the view; its press arrives in actionPerformed() and
    // counts as a skip.
    layout::addButton(this, buttons(), XButton::create(0, 0, Common::viewWidth(), Common::viewHeight()), {});

    // Marked as played at the start, so a skipped film counts too.
    client::user().isPlayedCG = true;
    UserDefaultUtil::getInstance()->saveData(IPersistenceConst::USER_PLAYED_CG_KEY, true);
    scheduleOnce(&StartCGScene::playMusic, kMusicSeconds);
    return true;
}

AnimationElement* StartCGScene::addAnimation(int id, int z)
{
    AnimationElement* animation = layout::animation(
        "gameUI/cg/startCG/CG-1.am", {"gameUI/cg/startCG/CG1-3.png", "gameUI/cg/startCG/CG1-5.png",
                                      "gameUI/cg/startCG/CG-2.png", "gameUI/cg/startCG/CG1-6.png"});
    animation->startAnimation(id, false);
    animation->setAttackFrameCallback(
        CallbackStruct::create([this, animation](Node*) { animationAttackFrameCallback(animation); }));
    return layout::add(this, animation, Common::viewCenter(), z);
}

XLabel* StartCGScene::addCaption(const char* text, float x)
{
    XLabel* caption = XLabel::create(text, kCaptionSize, kAlignTopLeft);
    caption->setVisible(false);
    return layout::add(this, caption, {x, kCaptionStart.y}, kCaptionZ);
}

void StartCGScene::cycle(float)
{
    m_film->cycle();
    m_captionCues->cycle();
}

void StartCGScene::animationAttackFrameCallback(const AnimationElement* element)
{
    // addAnimation() gives both animations this callback, so events of the film have to be dropped
    // here.
    if (element->getAnimationId() != kAnimationCues)
        return;
    if (element->getAttackFrameCount() == kCueShowCaptions) {
        playText1FadeInAnim();
    } else if (element->getAttackFrameCount() == kCueHideCaptions) {
        m_firstCaption->setVisible(false);
        m_secondCaption->setVisible(false);
    }
}

void StartCGScene::playText1FadeInAnim()
{
    m_firstCaption->setVisible(true);
    scheduleOnce(&StartCGScene::playText2FadeInAnim, kSecondCaptionSeconds);
}

void StartCGScene::playText2FadeInAnim()
{
    m_secondCaption->setVisible(true);
}

void StartCGScene::playMusic()
{
    NSound& sound = client::sound();
    sound.preloadBackgroundMusic(kMusicBoss);
    sound.preloadBackgroundMusic(kMusicBattle0);
    const bool oddStage = client::fight().stageIndex % 2 != 0;
    sound.playBackgroundMusic(oddStage ? kMusicBattle0 : kMusicBattle1);
}

void StartCGScene::actionPerformed(XActionEvent*)
{
    PlayerLogUtil::getInstance()->submitCGSkip();
    finish();
}

void StartCGScene::animationDidFinish(AnimationElement*)
{
    finish();
}

void StartCGScene::finish()
{
    // Further taps would each log another skip, although fadeAway() itself ignores a second call.
    buttons()->setEnabled(false);
    // Frozen rather than stopped, so that the veil falls on a picture.
    m_film->setAnimating(false);
    fadeAway();
}

void StartCGScene::overCallBack()
{
    Marquee::getInstance()->hide();
    Utilities::getInstance()->setShowTouchPointEnable(false);
    // The fight data is set up before the switch, so that the battle state starts with it in
    // place.
    client::fight().initFightData();
    // Without a battle built in advance, the switch makes one that loads behind its panel.
    SceneManager* scenes = SceneManager::getInstance();
    scenes->replaceGameState(kStateBattle, scenes->getTempFightScene());
}
