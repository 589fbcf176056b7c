#pragma once

#include "engine/gfx/Program.h"
#include "engine/gfx/Quad.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;

// A node that shows one rectangle of one texture in the node's colour and opacity, anchored at its centre.
// Texture rectangles are in points from the texture's top left; setting one sets the content size.
class Sprite : public Node {
public:
    Sprite();
    // These give null for a null texture or frame.
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    bool initWithTexture(Texture* texture);
    bool initWithTexture(Texture* texture, const Rect& rect);
    bool initWithSpriteFrame(SpriteFrame* frame);

    // Leaves the texture rectangle as it is.
    void setTexture(Texture* texture);
    Texture* getTexture() const { return m_texture; }
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return m_textureRect; }

    // Flipping mirrors the picture within its rectangle, and not the children.
    void setFlipX(bool flip) { m_flipX = flip; }
    void setFlipY(bool flip) { m_flipY = flip; }
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }

    void setBlend(Blend blend) { m_blend = blend; }
    Blend getBlend() const { return m_blend; }
    // Null is the plain program.
    void setProgram(Program* program) { m_program = program; }
    Program* getProgram() const { return m_program; }

    void draw(const Transform& toWorld) override;

protected:
    // Runs whenever the texture changes; chooses the ordinary blend for the texture's kind of alpha.
    virtual void updateBlend();

private:
    Ref<Texture> m_texture;
    Ref<Program> m_program;
    Rect m_textureRect;
    Blend m_blend;
    bool m_flipX = false;
    bool m_flipY = false;
};

} // namespace engine
