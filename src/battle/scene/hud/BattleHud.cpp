/*
 * Builds the battle's bar, skill buttons and boss displays, and turns button presses into calls on
 * the game. The top bar, lives and pause button go on a separate node above the dialogue, the rest
 * on this node below it. Labels change only when a refresh method reads the stock or the fight
 * record again, so whoever changes a count must call the matching one. Touches enter through
 * handleEvent(), and the button group reports presses back to actionPerformed(), which lets them
 * through by the state of the fight.
 */
#include "battle/scene/hud/BattleHud.h"

#include "battle/scene/GS_Game.h"
#include "battle/scene/Stock.h"
#include "battle/scene/dialogue/Conversation.h"
#include "battle/scene/dialogue/Guide.h"
#include "battle/scene/hud/BossBar.h"
#include "battle/scene/hud/BossWarning.h"
#include "battle/scene/hud/MagnetOffer.h"
#include "gamedata/business/FightBusiness.h"
#include "gamedata/client/Client.h"
#include "services/Common.h"
#include "ui/Layout.h"
#include "ui/text/XLabelNumber.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XButtonGroup.h"

using namespace engine;

namespace {

// On the UI layer.
constexpr int kLowerZ = 0;
constexpr int kUpperZ = 4;
// Pictures of one kind are drawn together, since each change of texture costs a draw call.
enum { kBaseZ, kButtonZ, kFlashZ, kCountZ };

// From the bottom left corner of the bar's left half.
constexpr Point kScorePlace{416, 15};
constexpr Point kScoreCaptionPlace{397, 15};
constexpr Point kCrystalIconPlace{345, 38};
constexpr Point kCrystalsPlace{364, 38};
constexpr float kCrystalIconScale = 0.8f;
constexpr int kScoreDigitGap = -2;

constexpr float kLivesFrameRise = 3;
constexpr Point kLivesOffset{18.75f, 4.5f};
constexpr Size kPauseArea{160, 80};

constexpr float kSkillBaseY = 142;
constexpr float kSkillButtonY = 140;
constexpr float kSkillButtonOverhang = 2;
constexpr Point kSkillCountOffset{33.75f, -48.75f};
constexpr Color kDisabledTint{120, 120, 120};

constexpr const char* kBombPicture = "gameUI/gameUI/game_bisha1.png";

// The animation is started here but moves only through cycle(), which stepAnimations() calls.
AnimationElement* addLoop(Node* parent, const char* path, TextureNames pictures, Point position, int z = 0)
{
    AnimationElement* loop = layout::add(parent, layout::animation(path, std::move(pictures)), position, z);
    loop->startAnimation(0);
    return loop;
}

} // namespace

bool BattleHud::init(GS_Game* game)
{
    m_game = game;
    // Must exist before the controls are built, since their buttons join this group.
    m_hudButtons = XButtonGroup::create(this);
    game->getUiLayer()->addChild(this, kLowerZ);
    Node* upper = layout::add(game->getUiLayer(), Node::create(), {}, kUpperZ);
    buildTopBar(upper);
    buildLives(upper);

    m_bomb = buildSkillControl(Edge::Left, kBombPicture, "gameUI/gameUI/game_bisha2.png");
    m_bombFlash = addLoop(this, "gameUI/gameUI/anniu_shan.am", {"gameUI/gameUI/bisha_shan.png", kBombPicture},
                          m_bomb.button->getPosition(), kFlashZ);
    // Needs both the bomb control and its flash, as it may hide the two together.
    hideBombUI();
    m_shield =
        buildSkillControl(Edge::Right, "gameUI/gameUI/game_hudun1.png", "gameUI/gameUI/game_hudun2.png");

    m_magnetOffer = layout::add(this, MagnetOffer::create(game), Common::viewCenter(), kFlashZ);
    // The offer brings its own button. In this group, its presses reach actionPerformed() like the
    // others.
    m_hudButtons->addButton(m_magnetOffer->getButton());
    // The place is the area's lower left corner: in a view 960 high it is (0, 880), and the area
    // fills the top left corner. The button has no picture; buildLives() draws the pause sign.
    const Point pauseCorner(0, Common::viewHeight() - kPauseArea.height);
    m_pauseButton = layout::addButton(
        upper, m_hudButtons, XButton::create(0, 0, kPauseArea.width, kPauseArea.height), pauseCorner);
    m_bossWarning = BossWarning::create();
    addChild(m_bossWarning, kBaseZ);
    m_bossBar = BossBar::create();
    addChild(m_bossBar, kBaseZ);

    refreshCrystals();
    refreshLives();
    refreshBombs();
    refreshShields();
    return true;
}

// Defaulted here, where XButtonGroup is a complete type.
BattleHud::~BattleHud() = default;

void BattleHud::buildTopBar(Node* upper)
{
    constexpr const char* kHalf = "gameUI/gameUI/game_1.png";
    const int top = Common::viewHeight() + 1;
    // One picture serves for both halves. Anchored at the right edge and flipped, it reaches back
    // to the left.
    layout::addPicture(upper, kHalf, kAnchorTopLeft, {Common::viewWidth(), top})->setScaleX(-1);
    XSprite* bar = layout::addPicture(upper, kHalf, kAnchorTopLeft, {0, top});

    constexpr int kFlags = kAlignLeft | kAlignVCenter;
    m_scoreLabel = layout::add(
        bar, XLabelNumber::create(0, "gameUI/gameUI/game_shuzi_3.png", kFlags, kScoreDigitGap), kScorePlace);
    layout::addSprite(bar, "gameUI/gameUI/game_zi_2.png", kScoreCaptionPlace);
    m_crystalIcon =
        addLoop(bar, "gameUI/gameUI/game-xing.am",
                {"gameUI/gameUI/game_xing.png", "gameUI/gameUI/game_shuijing2.png"}, kCrystalIconPlace);
    m_crystalIcon->setScale(kCrystalIconScale);
    m_crystalLabel =
        layout::add(bar, XLabelNumber::create(0, "gameUI/gameUI/game_shuzi_1.png", kFlags), kCrystalsPlace);
}

void BattleHud::buildLives(Node* upper)
{
    const XSprite* pause = layout::addPicture(upper, "gameUI/gameUI/game_zanting.png", kAnchorTopLeft,
                                              {0, Common::viewHeight()});
    // The frame starts where the pause picture ends. With a pause picture of 60 by 50 in a view
    // 960 high, that is (60, 960 - 25 + 3) = (60, 938). A frame 100 wide then puts the lives at
    // (178.75, 942.5).
    const Point left(pause->getWidth(), Common::viewHeight() - pause->getHeight() / 2 + kLivesFrameRise);
    const XSprite* frame = layout::addPicture(upper, "gameUI/gameUI/game_2.png", kAnchorLeft, left, 1);
    m_livesLabel = layout::add(upper, XLabelNumber::create(0, "gameUI/gameUI/game_shuzi_2.png", kAlignCenter),
                               left + Point(frame->getWidth(), 0) + kLivesOffset);
}

// Builds the same control for either edge. Horizontal offsets are multiplied by inward, 1 at the
// left and -1 at the right, so the two mirror each other.
BattleHud::SkillControl BattleHud::buildSkillControl(Edge edge, const char* normal, const char* pressed)
{
    const bool left = edge == Edge::Left;
    const float edgeX = left ? 0 : Common::viewWidth();
    const float inward = left ? 1 : -1;

    SkillControl control;
    control.base = layout::addPicture(this, "gameUI/gameUI/game_anniu_di.png", kAnchorLeft,
                                      {edgeX, kSkillBaseY}, kBaseZ);
    // Anchored at the view's edge, the plate reaches inwards on both sides because the right one
    // is flipped.
    control.base->setScaleX(inward);

    // The disabled look is the normal picture, tinted. It needs a sprite of its own, or the tint
    // would darken the normal state too. The sprite may be null if its picture could not be made.
    const XButton::Images images{XSprite::create(normal), XSprite::create(pressed), XSprite::create(normal)};
    if (XSprite* disabled = images.back())
        disabled->setColor(kDisabledTint);
    control.button = layout::addButton(this, m_hudButtons, XButton::create(images), {}, kButtonZ);
    // The button's width is known only once it is made, so it is placed afterwards. For a width of
    // 100 in a view 640 wide, the centres are 0 + (50 - 2) = 48 and 640 - 48 = 592, with 2 units
    // of the button beyond the edge. The counts then stand at x = 81.75 and 558.25.
    const Point centre(edgeX + inward * (control.button->getWidth() / 2 - kSkillButtonOverhang),
                       kSkillButtonY);
    control.button->setPosition(centre);

    const int flags = kAlignBottom | (left ? kAlignRight : kAlignLeft);
    control.count = layout::add(this, XLabelNumber::create(0, "gameUI/gameUI/game_shuzi_4.png", flags),
                                centre + Point(inward * kSkillCountOffset.x, kSkillCountOffset.y), kCountZ);
    return control;
}

// To be called once a frame. The boss bar is left out, as it has no animation and changes only
// through its own refresh.
void BattleHud::stepAnimations()
{
    m_crystalIcon->cycle();
    m_bombFlash->cycle();
    m_magnetOffer->step();
    m_bossWarning->step();
}

bool BattleHud::handleEvent(XTouchEvent* event)
{
    return m_hudButtons->handleEvent(event);
}

void BattleHud::actionPerformed(XActionEvent* event)
{
    const Object* source = event->getSource();
    const Guide* guide = m_game->conversation().getGuide();
    // A press is reported a frame after its touch, by when a panel or a story may have opened.
    if (m_game->getState() != kBattleStateFight && !(guide && guide->getButton() == source))
        return;
    if (source == m_bomb.button)
        m_game->showBomb();
    else if (source == m_shield.button)
        m_game->showTrans(false);
    else if (source == m_pauseButton)
        m_game->gotoPause();
    else
        m_magnetOffer->accept();
}

void BattleHud::refreshScore()
{
    m_scoreLabel->setNum(client::fight().score);
}

void BattleHud::refreshCrystals()
{
    // Goes through stock::count(), so a negative or huge stored value still gives a number that
    // the label can take.
    m_crystalLabel->setNum(stock::count(kItemCrystal));
}

void BattleHud::refreshLives()
{
    m_livesLabel->setNum(stock::count(kItemLife));
}

void BattleHud::refreshBombs()
{
    m_bomb.count->setNum(stock::count(kItemBomb));
}

void BattleHud::refreshShields()
{
    m_shield.count->setNum(stock::count(kItemShield));
}

void BattleHud::hideBombUI()
{
    // In other stages this changes nothing; it does not show the bomb again.
    if (client::fight().isSpecialStage())
        setBombVisible(false);
}

void BattleHud::hideSkillControls()
{
    setBombVisible(false);
    m_shield.setVisible(false);
}

void BattleHud::setBombVisible(bool visible)
{
    // The flash is not part of the SkillControl, so it has to be switched along with it.
    m_bomb.setVisible(visible);
    m_bombFlash->setVisible(visible);
}

// Const because it changes the nodes pointed at, not the pointers.
void BattleHud::SkillControl::setVisible(bool visible) const
{
    base->setVisible(visible);
    button->setVisible(visible);
    count->setVisible(visible);
}
