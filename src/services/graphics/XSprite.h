#pragma once

#include "engine/nodes/Sprite.h"

#include <string>

// The base of nearly everything the game shows: a sprite whose opacity is copied to its children and that can
// clip, crop and rotate its hue. Made without a picture it is an invisible container of no size.
// Rectangles are in design points.
class XSprite : public engine::Sprite {
public:
    static XSprite* create() { return engine::make<XSprite>(); }
    // These give null when the picture is missing.
    static XSprite* create(const std::string& path);
    static XSprite* create(const std::string& path, const engine::Rect& rect);
    static XSprite* createWithHue(const std::string& path, int hueDegrees);
    static XSprite* createWithTexture(engine::Texture* texture);
    static XSprite* createWithTexture(engine::Texture* texture, const engine::Rect& rect);
    static XSprite* createWithSpriteFrame(engine::SpriteFrame* frame);
    static XSprite* createWithSpriteFrameName(const std::string& name);
    // A brightened copy of a sprite that stands at (0, 0). It reads pixels back: not for every frame.
    static XSprite* getHighlightSprite(XSprite* source);

    bool init() override;
    bool initWithTexture(engine::Texture* texture, int hueDegrees = 0);
    bool initWithTexture(engine::Texture* texture, const engine::Rect& rect, int hueDegrees = 0);

    // The per-frame step. Owners call it; the scheduler does not.
    virtual void cycle(float) {}
    void visit(const engine::Transform& parentToWorld) override;
    void setOpacity(uint8_t opacity) override;

    using Sprite::setAnchorPoint;
    using Sprite::setPosition;
    using Sprite::setTexture;
    void setPosition(const XSprite* other);
    void setAnchorPoint(float x, float y) { setAnchorPoint(engine::Point{x, y}); }
    void setAnchorPointX(float x) { setAnchorPoint(x, getAnchorPoint().y); }
    void setAnchorPointY(float y) { setAnchorPoint(getAnchorPoint().x, y); }
    // Where the anchor point is on the screen.
    engine::Point getToWorldPosition() const;
    // Leaves the texture rectangle as it is.
    void setTexture(const std::string& path);

    virtual float getWidth() const { return getContentSize().width; }
    virtual float getHeight() const { return getContentSize().height; }
    engine::Point getCenter() const { return {getWidth() * 0.5f, getHeight() * 0.5f}; }
    float getWidthWithScale() const;
    float getHeightWithScale() const;
    engine::Point getCenterWidthScale() const
    {
        return {getWidthWithScale() * 0.5f, getHeightWithScale() * 0.5f};
    }

    // A blend holds only on a premultiplied texture, which every picture file gives.
    virtual void setBlendFuncParam(engine::BlendFactor source, engine::BlendFactor destination);
    // Additive by alpha.
    virtual void setBlendFuncTest();
    // Plainly additive.
    void setBlendFuncOverlay();
    void setBlendFuncDstColorAlpha();

    // Clips the sprite and its children to a box on the screen; the zero rectangle is none. Clips do not
    // nest.
    void setScissorRect(const engine::Rect& rect) { m_scissorRect = rect; }
    // Shows the left part of the texture, from 0 to 1.
    void setProgress(float progress);
    float getProgress() const { return m_progress; }

    // The hue rotation; initShader() comes before setHue().
    void initShader();
    void setHue(float degrees);
    float getHueRadians() const { return m_hue; }
    virtual void updateColor();
    float alpha() const;

    // Not used by the game.
    static engine::Texture* createGifToJpgTexture(const std::string& path);
    void setupDefaultSettings() { m_hue = 0; }
    void setBlendType(int type) { m_blendType = type; }
    void setPositionToGL(float, float) {}
    // A clip that keeps its centre on the screen while its size follows the scale of the sprite's ancestors.
    void setRelativeScissorRect(const engine::Rect& rect) { m_relativeScissorRect = rect; }
    // Shows one cell of a grid, counted from the top left; setReverseTitle() counts from the bottom right.
    void setTile(int index, int tileWidth, int tileHeight);
    void setReverseTitle(int index, int tileWidth, int tileHeight);
    float getGameScale() const;
    float getGameScaleX() const;
    float getGameScaleY() const;

protected:
    void updateBlend() override;

private:
    void getUniformLocations();
    void updateColorMatrix();
    void updateAlpha();
    void applyRelativeScissor() const;
    void selectTile(int index, int tileWidth, int tileHeight, bool reversed);

    int m_hueLocation = 0;
    int m_alphaLocation = 0;
    float m_hue = 0;
    float m_progress = 1;
    engine::Rect m_scissorRect;
    engine::Rect m_relativeScissorRect;
    int m_blendType = 0;
};
