#pragma once

#include "engine/scene/Input.h"
#include "ui/widgets/XButton.h"

// A button that takes its finger straight from the engine, ahead of everything else, so that it can be
// held while another finger plays. Its presses are still reported by a group. The game does not use it.
class XMultiTouchButton : public XButton, public engine::InputListener {
public:
    static XMultiTouchButton* create(const std::string& path);
    static XMultiTouchButton* create(XSprite* image);
    static XMultiTouchButton* create(const std::string& normal, const std::string& pressed,
                                     const std::string& disabled);
    static XMultiTouchButton* create(const Images& images) { return engine::make<XMultiTouchButton>(images); }
    static XMultiTouchButton* createTileButton(const std::string& path, const char* disabled = nullptr);
    static XMultiTouchButton* create(float x, float y, float width, float height);
    ~XMultiTouchButton() override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override { cycle(dt); }
    bool onTouch(engine::Touch* touch, engine::TouchPhase phase) override;

private:
    engine::Ref<engine::Touch> m_touch;
};
