/*
 * Looks up saved counts, the loading panel and open pop-ups through the game's singletons, afresh
 * on each call.
 */
#include "support/GameParts.h"

#include "app/Utilities.h"
#include "gamedata/profile/UserBusiness.h"
#include "services/storage/UserDefaultUtil.h"
#include "ui/popups/PopupUIManager.h"

long long GameParts::saved(int item)
{
    return UserDefaultUtil::getInstance()->loadLongData(UserBusiness::genPersistenceKeyByPersistenceId(item));
}

bool GameParts::isLoading()
{
    return Utilities::getInstance()->getLoadingAnim();
}

std::vector<int> GameParts::popUps()
{
    std::vector<int> ids;
    for (const PopupUIItem* item : PopupUIManager::getInstance()->getUIArray())
        ids.push_back(item->getUIId());
    return ids;
}

int GameParts::topPopUp()
{
    const std::vector<int> ids = popUps();
    // An empty list has no back(). With ids 3 and 8, bottom first, the result is 8.
    return ids.empty() ? kNoPopUp : ids.back();
}
