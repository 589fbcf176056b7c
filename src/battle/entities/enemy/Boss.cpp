/*
 * Sets up a boss and answers questions about its current form. init() loads the forms first,
 * because choosing a form and building the animation players both read them, and then places the
 * boss above the view and sends it in. Attack, contact damage, blast and loot follow m_formIndex,
 * while the pictures and the scale come from the first form throughout.
 */
#include "battle/entities/enemy/Boss.h"

#include "anim/AnimationElement.h"
#include "battle/entities/TextureRelease.h"
#include "battle/entities/enemy/EnemyRules.h"
#include "gamedata/records/enemy/BossData.h"
#include "gamedata/records/stage/DialogueData.h"
#include "gamedata/tables/GameData.h"
#include "services/Common.h"
#include "services/util/StringUtil.h"
#include "services/util/XTool.h"

using namespace engine;

const std::string Boss::hpKey = "boss_bossHp";
const std::string Boss::hpMaxKey = "boss_bossHpMax";
const std::string Boss::scoreKey = "boss_bossScore";
const std::string Boss::hpInitRateKey = "boss_hpinitrate";

namespace {

// Above the view, in the tables' field of 960 points.
constexpr float kOffstageY = 1200;
constexpr float kEnterSpeed = 10;
constexpr float kLeaveSpeed = 2;
constexpr int kBodyZ = 0;
// One entry for each fire player: the first lies behind the body, the last in front. Those two
// also get overlay blending in initAnimations().
constexpr int kFiresZ[] = {-1, 0, 0, 1};

} // namespace

bool Boss::init(const Table<BossData>& forms, EnemyAttackPointDelegate* delegate)
{
    if (forms.empty())
        return false;
    m_delegate = delegate;
    initForms(forms);
    setFormIndex(0);
    if (!initAnimations())
        return false;

    setHpInitRate(1);
    setPosition(Common::viewCenter().x, kOffstageY * Common::getHeightScale());
    moveToPos(getPosX(), getAppearY(), kEnterSpeed);
    setAction(kBossActionEnter);
    m_body->startAnimation(actionAnimation());
    return true;
}

Boss::~Boss()
{
    // m_body is null when init() failed before the players were built, and there is then no key by
    // which to release textures.
    if (s_bCacheBossResource || !m_body)
        return;
    removeAllChildren();
    TextureRelease::atEndOfFrame(AnimationElement::getKeyString(m_body));
}

void Boss::initForms(const Table<BossData>& forms)
{
    m_forms = std::vector<Form>(forms.size());
    for (int index = 0; index < getFormNum(); ++index) {
        Form& form = m_forms[index];
        const std::string suffix = "_" + std::to_string(index);
        form.data = forms[index];
        // Each form has its own keys, so form 1 keeps its hit points under "boss_bossHp_1". The
        // values are bound before they are first set.
        form.hp.bind(hpKey + suffix);
        form.hpMax.bind(hpMaxKey + suffix);
        form.score.bind(scoreKey + suffix);
        form.score.set(form.data->score);
        form.attack = form.data->attack;
        form.collideAttack = form.data->collideAttack;
    }
    // The first form starts empty, so that its hit points can fill during the entrance; the
    // maximums come from the records.
    setHp(0, 0);
    initHpRate(1);
}

// The body and the fires share one animation file and the first form's images, but take their hue
// from the last form. Only the body reports finished animations to the boss.
bool Boss::initAnimations()
{
    const BossData& first = *m_forms.front().data;
    AnimationFile* file = AnimationFile::addAnimationFile(first.animFile);
    if (!file)
        return false;
    Node* inner = Node::create();
    // getBodyRect() applies this same scale, so the two must change together.
    inner->setScale(first.scale);
    addChild(inner);

    const auto addPlayer = [&](int z) {
        AnimationElement* player = AnimationElement::create(file, first.imageFiles, m_forms.back().data->hue);
        inner->addChild(player, z);
        return player;
    };
    m_body = addPlayer(kBodyZ);
    m_body->setDelegate(this);
    for (int index = 0; index < kFireCount; ++index) {
        m_fires[index] = addPlayer(kFiresZ[index]);
        if (kFiresZ[index] != kBodyZ)
            m_fires[index]->setBlendFuncOverlay();
    }
    return true;
}

void Boss::setFormIndex(int form)
{
    if (!isForm(form))
        return;
    m_formIndex = form;
    // Each form starts again at its first attack. The ordered run is used only if neither the boss
    // nor the game-wide flag rules it out.
    m_inOrder = !m_randomOrder && !GameData::sharedGameData()->bossFormFlag;
    m_orderIndex = 0;
}

void Boss::setRandomOrder(bool random)
{
    m_randomOrder = random;
    // init() has already chosen the order for the first form, so it must be withdrawn here.
    // Passing false brings it back only at the next setFormIndex().
    if (random)
        m_inOrder = false;
}

void Boss::setDialogue(int id)
{
    // Clearing first means that an unknown id also cancels an earlier dialogue.
    m_dialogue = {};
    const DialogueData* row = GameData::sharedGameData()->getDialogueDatas().row(id);
    if (!row)
        return;
    m_dialogue.armed = true;
    m_dialogue.id = id;
    // "1,0.5" means form 1 at a share of 0.5. Text without exactly two parts leaves the dialogue
    // armed with form 0 and share 0.
    if (const auto moment = XTool::split(row->bossMoment, ","); moment.size() == 2) {
        m_dialogue.form = StringUtil::toInt(moment[0]);
        m_dialogue.fraction = StringUtil::toFloat(moment[1]);
    }
}

void Boss::leave()
{
    moveToPos(Common::viewCenter().x, kOffstageY * Common::getHeightScale(), kLeaveSpeed);
    setAction(kBossActionLeave);
}

float Boss::getAppearY() const
{
    return form().data->appearY;
}

Rect Boss::getBodyRect() const
{
    return m_body->bodyRect(m_forms.front().data->scale);
}

const Rect* Boss::getAttackRect() const
{
    return enemyRules::boxOrNull(m_body->attackRect());
}

int Boss::getCollideAttack() const
{
    return enemyRules::contactDamage(form().collideAttack);
}

int Boss::getDestroyBlastType() const
{
    return form().data->destroyBlastType;
}

// The reference points into the current form's record; after setFormIndex() the same call answers
// for the new form.
const std::vector<int>& Boss::getLootTypes() const
{
    return form().data->lootTypes;
}
