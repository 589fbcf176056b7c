#pragma once

#include "screens/hangar/SortieBar.h"
#include "ui/GSLayer.h"

#include <vector>

class AnimationElement;
class GS_LevelDetails;
class XButtonGroup;
class XScrollView;

// The stage map: twelve points on a path that scrolls, with the details of the chosen one above them. The
// choice goes into the fight record. Until the fourth stage is passed only the newest one can be chosen.
class GS_SelectLevel : public GSLayer {
public:
    static GS_SelectLevel* create() { return engine::make<GS_SelectLevel>(); }
    bool init() override;
    void cleanup() override;

    void cycle(float dt) override;
    bool handleEvent(XTouchEvent* event) override;
    void actionPerformed(XActionEvent* event) override;

    bool isShowingDetails() const { return m_details != nullptr; }

private:
    struct Stage {
        // On the map.
        engine::Point point;
        XButton* button = nullptr;
        // How an unlocked stage looks while it is not the chosen one; null for a locked stage.
        engine::Node* icon = nullptr;
    };

    void addGrid();
    void addScrollView();
    void addStage(engine::Point point, int iconAnimation);
    void addPath(int fromStage);
    void addMarkers();
    void scrollToChosenStage();
    AnimationElement* addLoop(engine::Node* parent, int animationId);

    bool isChoiceFree() const;
    void chooseStage(int index);
    void markChosen(int index);
    void openDetails();
    void closeDetails();

    int m_highestUnlocked = 0;
    int m_chosen = 0;
    engine::Ref<XButtonGroup> m_buttons;

    // Descendants. The details are null while they are closed.
    std::vector<Stage> m_stages;
    SortieBar m_bar;
    XScrollView* m_scrollView = nullptr;
    engine::Node* m_map = nullptr;
    engine::Node* m_markers = nullptr;
    AnimationElement* m_stageMarker = nullptr;
    GS_LevelDetails* m_details = nullptr;
    std::vector<AnimationElement*> m_animations;
};
