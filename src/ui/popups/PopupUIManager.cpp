/*
 * Keeps the open pop-ups in the order they were shown and closes them by id or all together.
 * Closing a pop-up can lead back into removeUI, so the list may shrink under the loops. They
 * therefore walk copies, and closeAndRemove looks each entry up again before it touches the
 * pop-up.
 */
#include "ui/popups/PopupUIManager.h"

#include "ui/popups/PopupUILayer.h"

#include <algorithm>

namespace {

PopupUIManager* instance = nullptr;

} // namespace

PopupUIItem* PopupUIItem::createWithAttribue(PopupUILayer* layer, IUIConst::PopUpUIId id)
{
    PopupUIItem* item = engine::pooled<PopupUIItem>();
    return item->initWithAttribute(layer, id) ? item : nullptr;
}

bool PopupUIItem::initWithAttribute(PopupUILayer* layer, IUIConst::PopUpUIId id)
{
    m_layer = layer;
    m_id = id;
    return true;
}

PopupUIManager* PopupUIManager::getInstance()
{
    if (!instance)
        instance = new PopupUIManager;
    return instance;
}

void PopupUIManager::destoryInstance()
{
    // The pointer is cleared before the release, so a getInstance call made meanwhile builds a new
    // registry instead of returning the dying one.
    if (instance)
        std::exchange(instance, nullptr)->release();
}

void PopupUIManager::addUI(PopupUIItem* item)
{
    m_items.emplace_back(item);
}

void PopupUIManager::removeUI(const PopupUILayer* layer)
{
    std::erase_if(m_items, [layer](const PopupUIItem* item) { return item->getLayer() == layer; });
}

void PopupUIManager::removeUIbyUIId(IUIConst::PopUpUIId id)
{
    // A copy: closing changes the list, and a delegate may close or open other pop-ups.
    for (PopupUIItem* item : Items(m_items.rbegin(), m_items.rend())) {
        if (item->getUIId() == id && item->getLayer())
            closeAndRemove(item);
    }
}

void PopupUIManager::clearAllUI()
{
    for (PopupUIItem* item : Items(m_items))
        closeAndRemove(item);
}

// The item must be held by the caller, as both loops do with their copies, because its entry may
// leave the list during the close.
void PopupUIManager::closeAndRemove(PopupUIItem* item)
{
    // An entry that has left meanwhile may point to a pop-up that is gone.
    const auto isItem = [item](const PopupUIItem* other) { return other == item; };
    if (item->getLayer() && std::ranges::any_of(m_items, isItem))
        item->getLayer()->close();
    // Still needed after a close: a pop-up that was already closed returns early and leaves its
    // entry here.
    std::erase_if(m_items, isItem);
}

bool PopupUIManager::isOpenedUIByUIId(IUIConst::PopUpUIId id) const
{
    return std::ranges::any_of(m_items, [id](const PopupUIItem* item) { return item->getUIId() == id; });
}

bool PopupUIManager::isLastOfArrayByUIId(IUIConst::PopUpUIId id) const
{
    return !m_items.empty() && m_items.back()->getUIId() == id;
}
