/*
 * Works out what a plane's next level costs and applies it to the profile, in memory and in
 * storage. The queries build on one another: level() bounds the stored value, stepPrice() uses it
 * as an index, and missingCrystals() compares that price with the crystals held. buyStep() takes
 * the crystals and then goes through strengthenPlane(), which asks for no price itself.
 */
#include "screens/hangar/Strengthening.h"

#include "engine/io/Settings.h"
#include "gamedata/client/Client.h"
#include "gamedata/profile/IPersistenceConst.h"
#include "gamedata/profile/ItemIds.h"
#include "gamedata/profile/UserBusiness.h"
#include "gamedata/profile/UserEntity.h"
#include "gamedata/records/player/IntensifyData.h"
#include "gamedata/tables/GameData.h"
#include "services/storage/UserDefaultUtil.h"

#include <algorithm>

using namespace engine;

namespace strengthening {

int level(int planeId)
{
    return std::clamp(client::user().planeLevel(planeId), 0, kMaxPlaneLevel);
}

std::optional<int> stepPrice(int planeId)
{
    const IntensifyData* row = GameData::sharedGameData()->intensifyDatas.row(planeId);
    if (!row || level(planeId) == kMaxPlaneLevel)
        return std::nullopt;
    return row->prices[level(planeId)];
}

int missingCrystals(int planeId)
{
    // Without a next step the price counts as 0 and nothing is missing, which is why buyStep()
    // tests the price separately. A price of 300 with 120 held gives 180.
    return static_cast<int>(
        std::max(stepPrice(planeId).value_or(0) - client::user().count(kItemCrystal), 0LL));
}

void strengthenPlane(int planeId)
{
    if (level(planeId) == kMaxPlaneLevel)
        return;
    const Settings::Batch batch;
    // Built on the bounded level, so a stored -2 becomes 1.
    client::user().planeLevels[planeId] = level(planeId) + 1;
    client::userBusiness().savePlaneLevel(planeId);
    markGuideSeen();
}

bool buyStep(int planeId)
{
    const std::optional<int> price = stepPrice(planeId);
    if (!price || missingCrystals(planeId) > 0)
        return false;
    const Settings::Batch batch;
    client::user().itemCounts[kItemCrystal] -= *price;
    client::userBusiness().saveItemCounts({kItemCrystal});
    strengthenPlane(planeId);
    return true;
}

void markGuideSeen()
{
    if (!std::exchange(client::user().isStrengthenGuide, true))
        UserDefaultUtil::getInstance()->saveData(IPersistenceConst::USER_IS_STRENGTHEN_GUIDE, true);
}

} // namespace strengthening
