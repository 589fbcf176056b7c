/*
 * Plays the ending as a chain of actions. typeLine() types one line and then calls
 * textEndCallback(), which starts the next line or, after the last, lets the veil fall. The base
 * class then calls overCallBack(), which leads to the hangar.
 */
#include "screens/cutscenes/EndCGScene.h"

#include "app/SceneManager.h"
#include "engine/actions/Actions.h"
#include "gamedata/client/Client.h"
#include "gamedata/profile/IPersistenceConst.h"
#include "gamedata/profile/UserEntity.h"
#include "services/Common.h"
#include "services/sound/NSound.h"
#include "services/storage/UserDefaultUtil.h"
#include "ui/Layout.h"
#include "ui/actions/XTypeWriting.h"
#include "ui/text/XLabel.h"

using namespace engine;

namespace {

struct Line {
    const char* text;
    Point position;
    float typingSeconds;
};

// Each time is 0.14 seconds a character, punctuation included: the first line has 4 characters and
// takes 0.56. A changed text needs its time worked out again.
constexpr Line kLines[] = {
    {"狩猎者,", {20, 200}, 0.56f},
    {"你成功摧毁了死亡舰队,", {20, 160}, 1.54f},
    {"守护了人类的家园,", {20, 120}, 1.26f},
    {"我代表星际联盟向你的勇猛顽强致敬!", {20, 80}, 2.38f},
};

constexpr int kPictureZ = 1;
constexpr int kTitleZ = 2;
constexpr int kLineZ = 3;
constexpr float kPictureScale = 2;
constexpr Point kTitleOffset{0, 100};

} // namespace

bool EndCGScene::init()
{
    if (!CutScene::init())
        return false;
    layout::addSprite(this, "gameUI/cg/cg4-1.jpg", Common::viewCenter(), kPictureZ)->setScale(kPictureScale);
    layout::addSprite(this, "gameUI/cg/CG-shengli.png", Common::viewCenter() + kTitleOffset, kTitleZ);
    typeLine(0);

    // Recorded when the ending starts, in memory and through saveData(), so it does not depend on
    // the typing reaching its end.
    client::user().isGamePass = true;
    UserDefaultUtil::getInstance()->saveData(IPersistenceConst::USER_IS_GAME_PASS, true);
    client::sound().playEffect(kSoundEnding);
    return true;
}

void EndCGScene::typeLine(size_t index)
{
    const Line& line = kLines[index];
    XLabel* label = layout::add(this, XLabel::create(""), line.position, kLineZ);
    label->runAction(act::sequence({XTypeWriting::create(line.typingSeconds, line.text),
                                    act::call([this, index] { textEndCallback(index); })}));
}

void EndCGScene::textEndCallback(size_t index)
{
    if (index + 1 < std::size(kLines))
        typeLine(index + 1);
    else
        fadeAway();
}

void EndCGScene::overCallBack()
{
    SceneManager::getInstance()->replaceGameState(kStateHangar);
}
