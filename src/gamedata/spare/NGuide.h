#pragma once

#include "engine/core/Geometry.h"
#include "gamedata/tables/Table.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

class BinaryReadUtil;

// One step of a tutorial. Sizes are in design points; no code gives the plain values a meaning.
struct NGuideStep : Record<NGuideStep> {
    NGuideStep() { reset(); }
    void reset();
    void load(BinaryReadUtil* reader, int version);

    bool hasTouchRect() const { return touchRect.width > 0 && touchRect.height > 0; }
    bool hasDialog() const { return row.dialogueId >= 1; }
    bool hasArrow() const { return row.arrow.has_value(); }
    void checkGuideBuildStr();

    struct Row {
        signed char guideId = 0;
        signed char stepNumber = 0;
        std::array<int, 3> integers{};
        engine::Size size;
        engine::Size secondSize;
        std::string note;
        engine::Point position;
        int positionValue = 0;
        std::optional<std::array<float, 3>> arrow;
        int dialogueId = 0;
        // In file order.
        std::array<int, 8> values{};
        std::array<std::string, 2> texts;
    } row;
    engine::Rect touchRect;
    engine::Rect highlightRect;
    std::string featureText;
    std::vector<std::string> featureNames;
};

// What the player is told about a feature that is still locked.
struct NGuideBuildTip : Record<NGuideBuildTip> {
    void load(BinaryReadUtil* reader, int version);

    int featureId = -1;
    std::string text;
    std::array<int, 3> values{};
};

// A condition that starts a tutorial.
struct NGuideTrigger : Record<NGuideTrigger> {
    void load(BinaryReadUtil* reader, int version);

    std::array<int, 4> values{};
};

// The tables of a step-by-step tutorial; a missing file is an empty table. Nothing in the game creates
// one: the screens drive the tutorials that it shows.
class NGuide : public engine::Object {
public:
    static NGuide* create() { return engine::pooled<NGuide>(); }

    void load();
    std::string getBuildTips(int featureId) const;
    // By the decimal text of the guide id.
    const std::map<std::string, Table<NGuideStep>>& steps() const { return m_steps; }
    const Table<NGuideTrigger>& triggers() const { return m_triggers; }

    NGuideStep* getNext() { return nullptr; }
    NGuideStep* getGuideStep(int, int) { return nullptr; }
    NGuideTrigger* getGuideTrigger(int) { return nullptr; }
    bool isGuideDataTrigger(int) { return false; }
    int checkGuideID() { return 0; }
    bool isLockedBuild(int) { return false; }
    void reset() {}
    void saveGuideData() {}
    void loadGuideData() {}
    void showGuideData() {}

private:
    std::map<std::string, Table<NGuideStep>> m_steps;
    std::map<int, engine::Ref<NGuideBuildTip>> m_tips;
    Table<NGuideTrigger> m_triggers;
};
