#pragma once

#include "engine/nodes/Sprite.h"

#include <string>

// Sprites drawn with a program of ShaderManager, whose uniforms they write before each drawing. Creation
// gives null without a texture. No screen uses them.
class ShaderSprite : public engine::Sprite {
public:
    bool init(engine::Texture* texture);
    virtual void initProgram() = 0;
    void listenBackToForeground() { initProgram(); }

private:
    using Sprite::init;
};

// Drawn in shades of grey while its switch is on.
class GraySprite : public ShaderSprite {
public:
    static GraySprite* create(const std::string& path);
    static GraySprite* createWithTexture(engine::Texture* texture)
    {
        return engine::make<GraySprite>(texture);
    }

    void setGray(bool gray) { m_gray = gray; }
    void initProgram() override;
    void draw(const engine::Transform& toWorld) override;

private:
    bool m_gray = false;
};

// Brightened by its light level; 0 leaves it as it is.
class LightSprite : public ShaderSprite {
public:
    static LightSprite* create(const std::string& path);
    static LightSprite* createWithTexture(engine::Texture* texture)
    {
        return engine::make<LightSprite>(texture);
    }

    void setLightLevel(int level) { m_level = level; }
    void initProgram() override;
    void draw(const engine::Transform& toWorld) override;

private:
    static constexpr int kDefaultLevel = 20;

    int m_level = kDefaultLevel;
};
