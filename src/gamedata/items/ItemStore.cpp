#include "gamedata/items/ItemStore.h"

// Never destroyed: the templates live until the process ends.
ItemStore& ItemStore::shared()
{
    static auto* store = new ItemStore;
    return *store;
}
