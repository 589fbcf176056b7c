#pragma once

#include "services/graphics/XSprite.h"
#include "services/sound/SoundIds.h"

#include <array>
#include <string>
#include <vector>

class XActionListener;
class XTouchEvent;

enum kButtonStatus : int {
    kButtonNormal = 0,
    kButtonPressed = 1,
    kButtonDisabled = 2,
    // Released inside, and waiting for its group to report it.
    kButtonActivated = 3,
};

// Every tappable thing: it shows a background and a front image by its status, and is fed its touches by
// an XButtonGroup. It has no content size, so children are placed from its anchor point; getWidth() and
// getHeight() answer for the shown image. Lengths are the button's own points.
class XButton : public XSprite {
public:
    // Normal, pressed and disabled. The button owns them, but they are not its children.
    using Images = std::vector<XSprite*>;

    // These give null when a picture is missing.
    static XButton* create(const std::string& path);
    static XButton* create(XSprite* image);
    static XButton* create(const std::string& normal, const std::string& pressed,
                           const std::string& disabled);
    static XButton* create(const Images& images) { return engine::make<XButton>(images); }
    // Brightened while pressed, dimmed while disabled.
    static XButton* createWithHighlight(const std::string& path);
    // From a strip whose normal half lies above its pressed half.
    static XButton* createTileButton(const std::string& path, const char* disabled = nullptr);
    // The caption, which is not owned, sinks by the first offset when pressed and rises by the second.
    static XButton* createTileButton(const std::string& path, engine::Node* caption, float pressOffset,
                                     float releaseOffset);
    // An invisible area with its bottom left corner at (x, y).
    static XButton* create(float x, float y, float width, float height);

    bool init() override;
    bool init(const Images& images);
    bool init(const engine::Rect& area);

    virtual void setStatus(kButtonStatus status);
    kButtonStatus getStatus() const { return m_status; }
    // Switches touches off and on without changing the look.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    // Whether it takes touches now: enabled, neither disabled nor activated, and visible up to the root.
    bool isEnabled() const;
    bool handleEvent(XTouchEvent* event);
    void cycle(float dt) override;

    // Shifted by the anchor point, which the setters' values are not.
    engine::Rect getTouchRect() const;
    void setTouchRect(const engine::Rect& rect) { m_touchRect = rect; }
    void setTouchSize(engine::Size size) { m_touchRect = {m_touchRect.origin(), size}; }
    void setTouchOffSet(engine::Point origin) { m_touchRect = {origin, m_touchRect.size()}; }
    // In design points: touches outside it are ignored. The whole view at first.
    void setTouchArea(const engine::Rect& area) { m_touchArea = area; }

    void setClickSound(kSound sound) { m_clickSound = sound; }
    void setSoundOn(bool on) { m_soundOn = on; }
    void playSound();

    // A missing picture leaves the button without front images.
    void setFrontImage(XSprite* image);
    void setFrontImage(const std::string& path);
    // A null path shows nothing in that status.
    void setFrontImages(const char* normal, const char* pressed, const char* disabled);
    void setFrontImages(const Images& images);
    void setFrontImages(const std::string& strip, const char* disabled);
    void setFrontImageScale(const std::string& path);
    void setFrontImageHighlight(const std::string& path);
    void setFrontImageOffPosition(engine::Point position);
    void setFrontImageOffPosition(const std::vector<engine::Point>& positions);
    XSprite* getDisplayBgSprite() const { return m_shownBack; }
    XSprite* getDisplayFrontSprite() const { return m_shownFront; }

    void setBgColor(engine::Color color);
    void setFrontColor(engine::Color color);
    void setBtnColor(engine::Color color);
    void setOpacity(std::uint8_t opacity) override;

    using XSprite::setAnchorPoint;
    using XSprite::setPosition;
    // Cancels a press in progress.
    void setPosition(engine::Point position) override;
    void setAnchorPoint(engine::Point anchor) override;
    void setBackAnchorPoint(engine::Point anchor);
    void setFrontAnchorPoint(engine::Point anchor);
    float getWidth() const override { return shownSize().width; }
    float getHeight() const override { return shownSize().height; }
    void draw(const engine::Transform& toWorld) override;

    // Not used by the game. A held button reports to the listener, at intervals (seconds) that shrink
    // from the start value to the minimum in so many steps.
    void setupHoldListening(float minimumInterval, float startInterval, int steps, XActionListener* listener);
    bool activate();
    void setImageIndex(kButtonStatus status, int index);
    void setBgFlipX(bool flip);
    void setFrontFlipX(bool flip);
    void addMaskLayer();

protected:
    virtual void updateDisplay();

private:
    using OwnedImages = std::vector<engine::Ref<XSprite>>;

    struct Caption {
        engine::Node* node = nullptr;
        float pressOffset = 0;
        float releaseOffset = 0;
        bool sunk = false;
    };
    struct Hold {
        XActionListener* listener = nullptr;
        float minimumInterval = 1;
        float startInterval = 1;
        int steps = 10;
        float interval = 1;
        float timer = 0;
    };

    engine::Size shownSize() const;
    void sinkCaption(bool sunk);
    void repeatWhileHeld();

    kButtonStatus m_status = kButtonNormal;
    bool m_enabled = true;
    bool m_soundOn = true;
    kSound m_clickSound = kSoundClick;
    engine::Rect m_touchRect;
    engine::Rect m_touchArea;
    engine::Point m_lastWorldOrigin;
    OwnedImages m_backImages;
    OwnedImages m_frontImages;
    std::array<size_t, 4> m_imageIndexByStatus{0, 1, 2, 0};
    XSprite* m_shownBack = nullptr;
    XSprite* m_shownFront = nullptr;
    Caption m_caption;
    Hold m_hold;
};
