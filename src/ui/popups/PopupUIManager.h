#pragma once

#include "engine/core/Object.h"
#include "ui/popups/IUIConst.h"

#include <vector>

class PopupUILayer;

// One entry of the registry: an open pop-up, which it does not own, and the id it was shown under.
class PopupUIItem : public engine::Object {
public:
    static PopupUIItem* createWithAttribue(PopupUILayer* layer, IUIConst::PopUpUIId id);
    bool initWithAttribute(PopupUILayer* layer, IUIConst::PopUpUIId id);

    PopupUILayer* getLayer() const { return m_layer; }
    IUIConst::PopUpUIId getUIId() const { return m_id; }

private:
    PopupUILayer* m_layer = nullptr;
    IUIConst::PopUpUIId m_id{};
};

// The registry of the pop-ups that are open now, from the first opened to the topmost. It keeps none of
// them alive: the overlay service does, and a pop-up takes its own entry out when it leaves the scene.
class PopupUIManager : public engine::Object {
public:
    using Items = std::vector<engine::Ref<PopupUIItem>>;

    static PopupUIManager* getInstance();
    static void destoryInstance();

    void addUI(PopupUIItem* item);
    // Forgets the pop-up without closing it.
    void removeUI(const PopupUILayer* layer);
    // Closes every pop-up of that id, from the top down.
    void removeUIbyUIId(IUIConst::PopUpUIId id);
    void closeUIByUIId(IUIConst::PopUpUIId id) { removeUIbyUIId(id); }
    // Closes every pop-up, from the bottom up.
    void clearAllUI();

    bool isOpenedUIByUIId(IUIConst::PopUpUIId id) const;
    bool isLastOfArrayByUIId(IUIConst::PopUpUIId id) const;
    PopupUIItem* getLastUI() const { return m_items.empty() ? nullptr : m_items.back().get(); }
    const Items& getUIArray() const { return m_items; }
    int getUICount() const { return static_cast<int>(m_items.size()); }
    bool isEmptyOfArray() const { return m_items.empty(); }

private:
    void closeAndRemove(PopupUIItem* item);

    Items m_items;
};
