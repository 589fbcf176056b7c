#pragma once

#include "engine/scene/Node.h"
#include "gamedata/records/stage/MapData.h"

#include <array>
#include <set>
#include <string>
#include <vector>

class XSprite;

// The battle's scrolling background: three layers of images, fed by the map rows of the current map state.
// Each frame an image moves by its row's move factor times the scroll speed, in design points.
class BgMap : public engine::Node {
public:
    static BgMap* create(int mapGroupId) { return engine::make<BgMap>(mapGroupId); }
    bool init(int mapGroupId);
    ~BgMap() override;

    void cycle(float dt);
    // Switches to the rows of that state and ramps the speed to the target over that many frames.
    void setMapState(int state, float targetSpeed, int frames);
    int getMapState() const { return m_mapState; }
    float getSpeed() const { return m_speed; }

    // Copies of the rows of that state, each set to start on top of its layer.
    Table<MapData> getMapCurDatas(const Table<MapData>& rows, int state) const;

    // Not used by the game.
    void setViewOffRate(float rate);
    float getLayer0Speed() const { return m_layer0Speed; }

private:
    static constexpr int kLayerCount = 3;

    struct Layer {
        engine::Node* node = nullptr; // a child
        float sideShift = 0;
        float top = 0; // where the rows of a new state start
    };
    struct Picture {
        std::string path;
        float scaleX = 1;
        float scaleY = 1;
        MapGroupData::Align align = MapGroupData::Align::Centre;
        int hue = 0;
    };
    // A running row with its images, in the order in which it places them.
    struct Feed {
        engine::Ref<MapData> row;
        std::vector<Picture> pictures;
    };
    struct Image {
        XSprite* sprite = nullptr; // a child of its layer
        float moveFactor = 0;
    };
    struct Ramp {
        float start = 0;
        float delta = 0;
        int count = 0;
        int frames = 1;
    };

    static bool isLayer(int layer) { return layer >= 0 && layer < kLayerCount; }
    static std::vector<Picture> picturesOf(const MapData& row);
    void loadFeeds();

    void cycleChangeSpeed();
    void cycleAddMap();
    void cycleRemoveMap();

    void serve(Feed& feed);
    void tile(Feed& feed);
    float placeNext(Feed& feed, float y);
    void stack(const Feed& feed, float y);
    static void align(XSprite& sprite, const MapData& row, const Picture& picture, float y);
    float place(const MapData& row, const Picture& picture, float y);

    Table<MapData> m_allRows;
    std::vector<Feed> m_feeds;
    std::array<Layer, kLayerCount> m_layers;
    std::vector<Image> m_images;
    std::set<std::string> m_resourceNames;
    int m_mapState = 0;
    float m_speed = 0;
    float m_layer0Speed = 0;
    Ramp m_ramp;
};
