/*
 * Builds the title screen in layers, from the splash picture at the back through the base with its
 * buttons and a looping flight to the particle effects in front. Touches go either to the open
 * service pop-up or to the button group, which reports a press to actionPerformed; that finds the
 * button by comparing pointers. While m_servicePopUp is set, the pop-up gets the touches and an
 * extra step each frame. Its close callback clears the pointer, which gives the touches back to
 * the buttons.
 */
#include "screens/title/MainMenuScene.h"

#include "app/LifeCycleManager.h"
#include "app/SceneManager.h"
#include "app/Utilities.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/nodes/ParticleBatch.h"
#include "gamedata/client/Client.h"
#include "gamedata/profile/IPersistenceConst.h"
#include "gamedata/profile/UserBusiness.h"
#include "gamedata/profile/UserEntity.h"
#include "platform/PlayerLogUtil.h"
#include "platform/ZtMenu.h"
#include "screens/title/PlaneExhibition1.h"
#include "screens/title/ServicePopUpUI.h"
#include "services/Common.h"
#include "services/graphics/ParticleSystemQuad.h"
#include "services/sound/NSound.h"
#include "services/storage/UserDefaultUtil.h"
#include "services/util/StringUtil.h"
#include "ui/Layout.h"
#include "ui/widgets/XButton.h"

using namespace engine;

namespace {

constexpr int kSplashZ = 1;
constexpr int kBaseZ = 2;
constexpr int kPlaneZ = 50;
constexpr int kEffectZ = 100;

constexpr Point kBasePosition{0, -22};
// The buttons stand on the base.
constexpr float kStartTopMargin = 53;
constexpr float kEventY = 85;
constexpr Point kSoundPosition{49, 79};
constexpr Point kServicePosition{439, 79};
constexpr Point kMoreGamesPosition{439, 160};
constexpr float kExitX = 450;
constexpr float kExitTopMargin = 10;
constexpr Point kStartSparkleOffset{-120, -260};
constexpr Point kEffectOffset{0, 70};

// The effects stand at these heights over the middle of the view, or at these points, before the offset.
constexpr float kTitleTextY = 605;
constexpr float kLogoGlowY = 675;
constexpr float kLogoLettersY = 560;
constexpr Point kLogoRightSparkle{450, 620};
constexpr Point kLogoLeftSparkle{30, 620};
constexpr Point kBlueStar{300, 350};
// The snow and the smoke come in from the right edge.
constexpr float kSmokeY = 30;
constexpr float kSnowScale = 1.5f;

constexpr Point kFlightStart{-200, 200};
constexpr Point kFlightEnd{800, 450};
constexpr float kFlightEndScale = 0.05f;
constexpr float kFlightSeconds = 6;
constexpr float kFlightPauseSeconds = 1;

std::string picture(const char* name)
{
    return std::string("gameUI/mainMenuUI/") + name;
}

} // namespace

bool MainMenuScene::init()
{
    if (!GSLayer::init())
        return false;
    layout::addSprite(this, picture("splash.jpg"), Common::viewCenter(), kSplashZ);
    // The group has to exist before initLayout, which puts every button into it.
    m_buttons = XButtonGroup::create(this);
    initLayout();
    addEffects();
    playPlane1Anim();
    if (!client::user().isPlayedCG && client::user().isFirstEnterGame)
        greetNewPlayer();
    Utilities::getInstance()->setShowTouchPointEnable(true);
    return true;
}

// The pop-up belongs to the overlay and has this screen as its opener, so it is closed here and
// does not outlive the screen it reports to.
void MainMenuScene::cleanup()
{
    GSLayer::cleanup();
    if (m_servicePopUp)
        m_servicePopUp->close();
    // A second press of the same frame must not act for a screen that has left.
    m_buttons->removeAllButton();
}

void MainMenuScene::initLayout()
{
    XSprite* base = layout::addSprite(this, picture("button-di.png"), kBasePosition, kBaseZ);
    // With the bottom left corner as anchor, a point on the base differs from the same point on
    // this layer only by kBasePosition. The buttons are children of the base and use its
    // coordinates.
    base->setAnchorPoint(kAnchorBottomLeft);
    const auto addStrip = [&](const char* name, Point position) {
        return layout::addButton(base, m_buttons, XButton::createTileButton(picture(name)), position);
    };
    const auto addHighlighted = [&](const char* name, Point position) {
        return layout::addButton(base, m_buttons, XButton::createWithHighlight(picture(name)), position);
    };

    addStartButton(base);
    m_eventButton = addStrip("button-gongfang.png", {base->getWidth() / 2, kEventY});
    m_soundOnButton = addStrip("fengmian-2.png", kSoundPosition);
    // Both sound buttons stand on the same point. refreshSoundButtons shows one and hides the
    // other, so it has to run once both exist.
    m_soundOffButton = addStrip("fengmian-1.png", kSoundPosition);
    refreshSoundButtons();
    m_serviceButton = addStrip("fengmian-kefu.png", kServicePosition);
    m_moreGamesButton = addHighlighted("zt_gengduoyouxi.png", kMoreGamesPosition);
    // The button is made even when the host does not want it, and only hidden, so the pointer is
    // set either way.
    m_moreGamesButton->setVisible(ZtMenu::isShowMoreGameButton());
    // The height counts from the base, which lies 22 below the layer's bottom. In a view 854 high
    // the button gets y 844 on the base, which is 822 on the layer.
    m_exitButton = addHighlighted("fengmian-di.png", {kExitX, Common::viewHeight() - kExitTopMargin});
    m_exitButton->setFrontImage(picture("fengmian-4.png"));
}

void MainMenuScene::addStartButton(Node* base)
{
    m_startButton =
        layout::addButton(base, m_buttons, XButton::createTileButton(picture("button-kaishi.png")), {});
    // The button is first added at the origin, because its place depends on its own height: it
    // hangs 53 below the top of the base, one point right of the middle.
    const Size size = base->getContentSize();
    m_startButton->setPosition(
        {size.width / 2 + 1, size.height - m_startButton->getHeight() - kStartTopMargin});
    Node* sparkles = layout::add(m_startButton, ParticleBatch::create(nullptr), kStartSparkleOffset, 1);
    sparkles->addChild(ParticleSystemQuad::create("particle/ui-choujiang-wulianchou.plist"));
}

void MainMenuScene::addEffects()
{
    // Each effect gets a batch of its own, raised by kEffectOffset, so the title text given at 605
    // appears at 675. The particles are returned so that a caller can still scale them.
    const auto add = [this](const char* list, Point position, int z = kEffectZ) {
        Node* batch = layout::add(this, ParticleBatch::create(nullptr), kEffectOffset, z);
        return layout::addParticles(batch, list, position);
    };
    const float middle = Common::viewCenter().x;
    const float right = Common::viewWidth();
    // The depths differ by one to fix the order: the title text at 99 lies behind the other
    // effects at 100, and the snow at 101 falls in front of them.
    add("particle/ui-newfengmian-wenzi.plist", {middle, kTitleTextY}, kEffectZ - 1);
    add("particle/ui-fengmian-piaoxue.plist", {right, 0}, kEffectZ + 1)->setScale(kSnowScale);
    add("particle/ui-fengmian-yan.plist", {right, kSmokeY});
    add("particle/ui-fengmian-logo.plist", kLogoRightSparkle);
    add("particle/ui-fengmian-logo2.plist", kLogoLeftSparkle);
    add("particle/ui-newfengmian-logoguang.plist", {middle, kLogoGlowY});
    add("particle/ui-newfengmian-logozi.plist", {middle, kLogoLettersY});
    add("particle/ui-newfengmian-lanxing.plist", kBlueStar);
}

// One round takes seven seconds: six of flight, then one of rest at x 800, beyond the right edge
// of the 480 wide view. Place and scale are set back first because scaleBy works from the current
// scale: without that, the second flight would shrink from 0.05 to 0.0025. The plane runs the
// action itself, so the captured pointer is good for as long as the action runs.
void MainMenuScene::playPlane1Anim()
{
    PlaneExhibition1* plane = layout::add(this, PlaneExhibition1::create(), kFlightStart, kPlaneZ);
    plane->runAction(
        act::forever(act::sequence({act::place(kFlightStart), act::call([plane] { plane->setScale(1); }),
                                    act::parallel({act::moveTo(kFlightSeconds, kFlightEnd),
                                                   act::scaleBy(kFlightSeconds, kFlightEndScale)}),
                                    act::delay(kFlightPauseSeconds)})));
}

void MainMenuScene::greetNewPlayer()
{
    Utilities::getInstance()->showTipDialog(
        StringUtil::format("欢迎加入星际联盟航母战斗群，你是星河狩猎者%lld", client::user().userId));
    client::sound().playEffect(kSoundTitleWelcome);
}

void MainMenuScene::cycle(float)
{
    // The overlay steps it too: the pop-ups' animations are timed for two steps a frame.
    if (m_servicePopUp)
        m_servicePopUp->cycle(0);
}

// Only one of the two gets the touch, so the buttons under an open pop-up cannot be pressed.
bool MainMenuScene::handleEvent(XTouchEvent* event)
{
    return m_servicePopUp ? m_servicePopUp->handleEvent(event) : m_buttons->handleEvent(event);
}

void MainMenuScene::actionPerformed(XActionEvent* event)
{
    const Object* source = event->getSource();
    if (source == m_startButton) {
        SceneManager::getInstance()->replaceGameState(kStateHangar);
    } else if (source == m_eventButton) {
        announceClosedEvent();
    } else if (source == m_soundOnButton || source == m_soundOffButton) {
        // The shown button stands for the present state, and a press asks for the opposite: the
        // "off" button passes true, the "on" button false.
        switchSound(source == m_soundOffButton);
    } else if (source == m_serviceButton) {
        showServicePopUpUI();
    } else if (source == m_moreGamesButton) {
        ZtMenu::MoreGameAction();
    } else if (source == m_exitButton) {
        LifeCycleManager::offerExit();
    }
}

// A second call while the pop-up is open does nothing. Otherwise the new one would replace the
// only pointer to the first, which would then get no more extra steps and would not be closed in
// cleanup.
void MainMenuScene::showServicePopUpUI()
{
    if (m_servicePopUp)
        return;
    m_servicePopUp = ServicePopUpUI::createWithAttribute(this);
    m_servicePopUp->show(IUIConst::kPopUpTitleService, this);
}

void MainMenuScene::announceClosedEvent()
{
    Utilities::getInstance()->showTipDialog("本轮活动已结束，敬请期待下一轮");
    PlayerLogUtil::getInstance()->submitClickDefenseButton();
    NSound& sound = client::sound();
    // The order matters: stopping the effects after starting the new one would silence that too.
    sound.stopAllEffects();
    sound.playEffect(kSoundTitleButton);
}

// The flag is set first because refreshSoundButtons reads it. It is also saved, so the choice
// outlasts this run. Switching off sets both volumes to 0 and does not stop the music.
void MainMenuScene::switchSound(bool on)
{
    client::user().isOpenSound = on;
    UserDefaultUtil::getInstance()->saveData(IPersistenceConst::USER_IS_OPEN_SOUND, on);
    refreshSoundButtons();
    Audio::setMusicVolume(on ? 1 : 0);
    Audio::setEffectsVolume(on ? 1 : 0);
}

void MainMenuScene::refreshSoundButtons()
{
    m_soundOnButton->setVisible(client::user().isOpenSound);
    m_soundOffButton->setVisible(!client::user().isOpenSound);
}
