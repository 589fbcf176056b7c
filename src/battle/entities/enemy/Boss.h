#pragma once

#include "anim/AnimationDelegate.h"
#include "battle/entities/AttackAble.h"
#include "battle/entities/KeyedValue.h"
#include "battle/entities/enemy/HitFlash.h"
#include "engine/scene/Node.h"
#include "gamedata/tables/Table.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

class AnimationElement;
class AttackPoint;
class EnemyAttackPointDelegate;
struct BossAttackActionData;
struct BossData;

enum kBossAction : char {
    kBossActionFight = 0,
    kBossActionEnter = 1,
    kBossActionRoar = 2,
    kBossActionAttackStart = 3,
    kBossActionAttack = 4,
    kBossActionAttackEnd = 5,
    kBossActionBlast = 6,
    kBossActionLeave = 7,
};

// An enemy of several forms, one table row each. It flies in while its hit points fill, roars, then wanders
// between way points and launches attacks. The battle scene owns and steps it, changes the form when one is
// spent, and blows it up or sends it away.
class Boss : public engine::Node, public AttackAble, public AnimationDelegate {
public:
    // The first three are followed by "_" and the form's index.
    static const std::string hpKey;
    static const std::string hpMaxKey;
    static const std::string scoreKey;
    static const std::string hpInitRateKey;
    // Set while the player dashes: the boss moves six times as fast and can be hurt above the view.
    static inline bool bSprint = false;

    // When off, a boss takes its textures out of the cache as it is destroyed.
    static void setCacheBossResource(bool cache) { s_bCacheBossResource = cache; }
    static bool isCacheBossResource() { return s_bCacheBossResource; }

    // Null without a form, and when the first form's animation cannot be loaded.
    static Boss* create(const Table<BossData>& forms, EnemyAttackPointDelegate* delegate)
    {
        return engine::make<Boss>(forms, delegate);
    }
    bool init(const Table<BossData>& forms, EnemyAttackPointDelegate* delegate);
    ~Boss() override;

    // The rate is ignored: the maximums go back to the records'.
    void initHpRate(float rate);
    void initHpMax(int hp);
    // What the hit points are multiplied by as they fill.
    void setHpInitRate(float rate);
    float getHpInitRate() const;
    // "fraction,loot id;...": that loot is shed each time another such fraction of a form is shot away.
    void initHurtLoot(const std::string& text);
    void setDialogue(int id);
    bool hasDialogue() const { return m_dialogue.armed; }
    // Otherwise each form goes through its attacks in order once, before it picks them at random.
    void setRandomOrder(bool random);
    // Kept for the scene: 0 a mid boss, 1 a large one.
    void setKind(int kind) { m_kind = kind; }
    int getKind() const { return m_kind; }

    void cycle(float dt);
    void setFormIndex(int form);
    int getFormIndex() const { return m_formIndex; }
    int getFormNum() const { return static_cast<int>(m_forms.size()); }
    void setAction(char action);
    char getAction() const { return m_action; }
    // y is in the tables' field of 960 points; the speed is in points per 60-fps frame.
    void moveToPos(float x, float y, float speed);
    float getAppearY() const;
    void blast() { setAction(kBossActionBlast); }
    void leave();
    void die() { m_dead = true; }
    bool isDead() const { return m_dead; }
    bool isDamageable() const { return m_damageable; }
    // True once it has arrived for the first time.
    bool isBossBGM() const { return m_bossMusic; }
    bool isHpFilled() const { return m_hpFilled; }

    // False when the hit does not count. Only the last form's hit points can end below 0.
    bool hurt(int damage);
    // A form that does not exist reads as 0.
    int getHp(int form) const;
    void setHp(int form, int hp);
    int getHpMax(int form) const;
    void setHpMax(int form, int hp);
    int getScore(int form) const;
    void setScore(int form, int score);
    int getScore() const { return getScore(m_formIndex); }
    float getHpRate() const;
    int getBombHurt() const;

    float getPosX() const { return getPositionX(); }
    float getPosY() const { return getPositionY(); }
    int getAttackX() override { return static_cast<int>(getPosX()); }
    int getAttackY() override { return static_cast<int>(getPosY()); }
    int getAttack(char) override { return form().attack; }
    int getAttackType() override { return kAttackTypeBoss; }
    // Relative to the position, and scaled like the picture.
    engine::Rect getBodyRect() const;
    // Relative to the position and not scaled; null while the animation shows none.
    const engine::Rect* getAttackRect() const;
    bool isCollideAttack() const { return form().collideAttack >= 0; }
    int getCollideAttack() const;

    // What the current form leaves when it is spent.
    bool isDestoryBlast() const { return getDestroyBlastType() >= 0; }
    int getDestroyBlastType() const;
    bool isEnemyLoot() const { return !getLootTypes().empty(); }
    const std::vector<int>& getLootTypes() const;
    // The loot ids shed under fire since the last call.
    std::vector<int> takeHurtLoot() { return std::exchange(m_pendingLoot, {}); }

    void animationDidFinish(AnimationElement* animation) override;

    // Not used by the game.
    void initScoreRate(float rate);
    void initAttackRate(float rate);
    // The record's hit points, whatever the maximum was set to.
    int getBossHpMax(int form) const;
    // All forms' hit points as they stood at the first hit.
    int getHpAtFirstHit() const { return m_hpAtFirstHit; }
    int getDialogueID() const { return m_dialogue.id; }
    // The moment at which the dialogue is due: a form, and a share of its hit points.
    int getDialogueForm() const { return m_dialogue.form; }
    float getDialogueFraction() const { return m_dialogue.fraction; }
    // How many of each kind of hurt loot count as already shed.
    void setLootCounts(const std::vector<int>& counts);
    float getWinkAlpha() const;
    float getHPposX() const;
    float getHPposY() const;
    bool isSlash() const;

private:
    struct Form {
        engine::Ref<BossData> data;
        KeyedValue<int> hp;
        KeyedValue<int> hpMax;
        KeyedValue<int> score;
        int attack = 0;
        int collideAttack = -1;
    };
    // A pause whose length is drawn anew each time it runs out.
    struct RandomWait {
        int frames = 0;
        int counter = 0;

        bool runsOut(const std::vector<float>& secondsToPickFrom);
    };
    struct HurtLoot {
        float fraction = 0;
        int lootId = 0;
        int given = 0;
    };
    struct Dialogue {
        bool armed = false;
        int id = -1;
        int form = 0;
        float fraction = 0;
    };

    static constexpr int kFireCount = 4;

    const Form& form() const { return m_forms[m_formIndex]; }
    bool isForm(int form) const { return form >= 0 && form < getFormNum(); }
    void initForms(const Table<BossData>& forms);
    bool initAnimations();
    void resetHpMax(int form, int hp);

    void cycleEnter();
    void cycleWander(bool moving);
    void cycleMove();
    void cycleNextAttack();
    const BossAttackActionData* pickAttack();
    void startAttack(const BossAttackActionData& attack);

    void cycleHpFill();
    void completeHpFill();
    void shedHurtLoot();

    int actionAnimation() const;
    bool hasAnimation(int id) const;
    void playActionAnimation(bool loop);
    void playOnceThenMoveOn();
    void finishAction();
    void setFighting(bool fighting);

    static inline bool s_bCacheBossResource = true;

    std::vector<Form> m_forms;
    int m_formIndex = 0;
    int m_kind = 0;
    char m_action = kBossActionEnter;
    bool m_damageable = false;
    bool m_bossMusic = false;
    bool m_dead = false;

    // Descendants in the node tree.
    AnimationElement* m_body = nullptr;
    std::array<AnimationElement*, kFireCount> m_fires{};
    HitFlash m_flash;

    engine::Point m_target;
    float m_speed = 0;
    bool m_arrived = false;
    bool m_skipWayPoint = true;
    RandomWait m_wayWait;

    EnemyAttackPointDelegate* m_delegate = nullptr;
    RandomWait m_attackWait;
    bool m_randomOrder = false;
    bool m_inOrder = false;
    std::size_t m_orderIndex = 0;
    bool m_moveWhileAttacking = false;
    int m_attackGroup = 0;
    std::vector<engine::Ref<AttackPoint>> m_guns;

    bool m_hpFilled = false;
    int m_fillCounter = 0;
    int m_hpAtFirstHit = 0;
    std::vector<HurtLoot> m_hurtLoot;
    std::vector<int> m_pendingLoot;
    Dialogue m_dialogue;
};
