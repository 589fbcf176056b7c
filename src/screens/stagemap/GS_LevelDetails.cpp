/*
 * Draws the window that describes one stage, from the stage and boss tables. init takes its size
 * from the frame, sets the captions and then adds the boss, the texts and a scan line on top. The
 * order counts, because the later steps measure from that size and start their text at the end of
 * a caption. cycle steps the boss and the decorations, while the scan line moves by its own
 * action.
 */
#include "screens/stagemap/GS_LevelDetails.h"

#include "engine/actions/Actions.h"
#include "gamedata/records/enemy/BossData.h"
#include "gamedata/records/stage/StageInfoData.h"
#include "gamedata/tables/GameData.h"
#include "screens/stagemap/BossLevelStand.h"
#include "ui/Layout.h"
#include "ui/text/XStyledLabel.h"
#include "ui/widgets/ClipLayer.h"

using namespace engine;

namespace {

// The boss stands in front of the frame and its decorations, but behind the text; the scan line
// passes over them all.
enum ZOrder { kFrameZ, kBossZ, kTextZ, kScanLineZ };

// By animation id.
constexpr Point kDecorationPositions[] = {{98, 267}, {317, 285}, {65, 47}};
constexpr Point kClipMargin{15, 20};

constexpr float kNameX = 80;
constexpr float kNameDrop = 22;
constexpr int kNameFontSize = 20;
constexpr int kFontSize = 15;
constexpr float kTextWidth = 270;
constexpr float kCaptionX = 110;
constexpr Color kCaptionColor{208, 255, 117};

constexpr float kStoryCaptionY = 68;
constexpr float kStoryTop = 85;
constexpr float kStoryLineSpace = 10;
constexpr Color kStoryColor{127, 178, 254};

constexpr float kTraitsCaptionY = 18;
constexpr float kTraitsTop = 35;
constexpr float kTraitsLineSpace = 12;
constexpr Color kTraitsColor{105, 209, 164};

constexpr float kScanSeconds = 3;
constexpr float kScanEndY = 12;
constexpr std::uint8_t kScanOpacity = 158;

} // namespace

bool GS_LevelDetails::init(GS_SelectLevel*, int stageNumber)
{
    if (!GSLayer::init())
        return false;
    XSprite* frame = layout::sprite("gameUI/selectLevel/stage_image_kuang.png");
    // Has to be set before addBoss and addScanLine, which read it.
    setContentSize(frame->getContentSize());
    layout::add(this, frame, frame->getCenter(), kFrameZ);
    addDecorations();
    addCaption("背景:", kStoryCaptionY);
    // The end of this caption becomes the left edge of both texts, so it must be known before
    // addBoss or addText runs. The end of the story's caption is not used.
    m_textX = addCaption("特性:", kTraitsCaptionY);
    // Stage numbers count from 1 and the table from 0. Without a record the window keeps its
    // frame, captions, decorations and scan line.
    if (const StageInfoData* stage = GameData::sharedGameData()->getSubStageInfo(stageNumber - 1)) {
        addBoss(*stage);
        addText(stage->stageIntro, kStoryTop, kStoryLineSpace, kStoryColor);
    }
    addScanLine();
    return true;
}

void GS_LevelDetails::addDecorations()
{
    for (const Point& position : kDecorationPositions) {
        AnimationElement* decoration =
            layout::animation("gameUI/selectLevel/jiemian-donghua.am", {"gameUI/selectLevel/texiao.png"});
        // The number of decorations so far is the animation id: 0, 1, then 2. The id matches the
        // position's place in the list as long as the decoration is stored after this line.
        decoration->startAnimation(int(m_decorations.size()));
        m_decorations.push_back(layout::add(this, decoration, position, kFrameZ));
    }
}

void GS_LevelDetails::addBoss(const StageInfoData& stage)
{
    // Both the kind and the index are needed; a stage with fewer values shows no boss.
    if (stage.bossPreview.size() < 2)
        return;
    const int kind = int(stage.bossPreview[0]);
    const int index = int(stage.bossPreview[1]);
    const GameData* tables = GameData::sharedGameData();
    // Stays null for a kind that is neither of the two below, and the window then has no boss.
    const Table<BossData>* forms = nullptr;
    if (kind == StageInfoData::kPreviewMidBoss)
        forms = tables->getBossDatas(index, true);
    else if (kind == StageInfoData::kPreviewLargeBoss)
        forms = tables->getBossLarDatas(index, true);
    if (!forms || forms->empty())
        return;
    // A large boss is described by its second form, if it has one.
    const BossData& boss =
        *forms->row(kind == StageInfoData::kPreviewLargeBoss && forms->count() > 1 ? 1 : 0);

    const Size size = getContentSize();
    // In the window's own space. A frame of 400 by 600 gives an origin of {15, 20} and a size of
    // 370 by 560.
    const Rect window(kClipMargin, Size(size.width - 2 * kClipMargin.x, size.height - 2 * kClipMargin.y));
    ClipLayer* clip = layout::add(this, ClipLayer::createWithSize(window.size()), window.origin(), kBossZ);
    // The first value of previewPlace is the scale, which BossLevelStand applies itself; the next
    // two shift the boss from the middle.
    const Point offset(boss.previewPlace[1], boss.previewPlace[2]);
    // Taking off the origin turns the centre into the clip's space: {200, 300} becomes {185, 280}
    // in the example above.
    m_boss =
        layout::add(clip, BossLevelStand::create(index, *forms), window.center() - window.origin() + offset);

    layout::add(this, XLabel::create(boss.bossName, kNameFontSize, kAlignHCenter | kAlignTop, kStrokeOutline),
                {kNameX, size.height - kNameDrop}, kTextZ);
    addText(boss.bossIntro, kTraitsTop, kTraitsLineSpace, kTraitsColor);
}

float GS_LevelDetails::addCaption(const char* text, float y)
{
    XLabel* caption = XLabel::create(text, kFontSize, kAlignLeft | kAlignBottom, kStrokeNone, kCaptionColor);
    // Gives the caption's right end in the window's space: a caption 38 wide ends at 148.
    return kCaptionX + layout::add(this, caption, {kCaptionX, y}, kTextZ)->getWidth();
}

void GS_LevelDetails::addText(const std::string& text, float top, float lineSpace, Color color)
{
    XStyledLabel* label = XStyledLabel::create(text, kDefaultFontName, kFontSize, kAlignTopLeft,
                                               kAlignTopLeft, kTextWidth, lineSpace);
    layout::add(this, label, {m_textX, top}, kTextZ)->setColor(color);
}

void GS_LevelDetails::addScanLine()
{
    const Point start(getContentSize().width / 2, getContentSize().height);
    XSprite* line = layout::addSprite(this, "gameUI/selectLevel/stage_image_saoping.png", start, kScanLineZ);
    // With its foot at the frame's top edge, the line starts out just above the frame.
    line->setAnchorPoint(kAnchorBottom);
    line->setOpacity(kScanOpacity);
    line->setBlendFuncTest();
    // The move has a fixed goal, so the line must be put back at the start after each pass.
    // Without that, later rounds would find it at its goal and it would stand still.
    line->runAction(
        act::forever(act::sequence({act::moveTo(kScanSeconds, {start.x, kScanEndY}), act::place(start)})));
}

void GS_LevelDetails::cycle(float dt)
{
    // Null when the stage has no boss to show.
    if (m_boss)
        m_boss->cycle(dt);
    for (AnimationElement* decoration : m_decorations)
        decoration->cycle();
}
