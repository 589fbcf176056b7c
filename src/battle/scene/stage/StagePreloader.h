#pragma once

#include "gamedata/tables/Table.h"

#include <set>
#include <string>
#include <vector>

struct AnimationSource;
struct BossData;
struct EnemyAction;
struct EnemyData;
struct StageInfoData;
struct WeaponBulletData;

// Reads everything that a stage can show or sound, so that no frame of the fight has to. It holds what it has
// loaded for as long as it lives: the battle before may still be emptying the caches.
class StagePreloader {
public:
    enum ResourceKind { kEnemies = 0, kBosses = 1, kUpgradeNotice = 2, kShots = 3, kLoot = 4 };

    // The script is not held, and must outlive the loading.
    void setStage(const StageInfoData* stage, const Table<EnemyAction>* script, int planeId);

    // Lists the stage's pictures, which cacheTexture() then decodes.
    void cacheTextureFile();
    void cacheTexture();
    void initMedia();
    void loadGameRes(ResourceKind kind);
    void loadBossRes(const BossData& form);
    // For a plane other than the one that the stage was loaded with.
    void loadPlaneRes(int planeId);
    // Compiles the programs, and has the driver build what drawing each cached texture with each blend of the
    // fight, or in another hue, takes: a software driver would otherwise do so in the frame that first draws
    // them together.
    void prepareDrawing();

private:
    // Each in the order of the script, with repeats.
    std::vector<const EnemyData*> scriptEnemies() const;
    std::vector<const BossData*> scriptBossForms() const;
    std::vector<std::vector<int>> idListsOf(int rowIndex) const;
    static std::vector<const WeaponBulletData*> shotsOf(int planeId);

    void addTextureFile(const std::string& file);
    void addTextureFiles(const AnimationSource& source);
    void addMapTextureFiles();
    void loadAnimation(const std::string& file, const std::vector<std::string>& pictures);
    void loadAnimation(const AnimationSource& source);
    void loadEnemyRes(const EnemyData* enemy);
    void loadEnemyBulletRes(int bulletId);
    void loadShotRes(const WeaponBulletData* shot);
    void loadBlastGroupRes(int groupId);
    void loadParticleRes(int groupIndex);
    // True the first time that it is asked about that record.
    bool isNew(const engine::Object* record) { return record && m_loaded.insert(record).second; }

    const StageInfoData* m_stage = nullptr;
    const Table<EnemyAction>* m_script = nullptr;
    int m_planeId = 0;
    std::vector<std::string> m_textureFiles;
    std::set<const engine::Object*> m_loaded;
    std::vector<engine::Ref<engine::Object>> m_held;
};
