#pragma once

#include "engine/gfx/Image.h"
#include "engine/nodes/Sprite.h"

namespace engine {

// A sprite whose picture is made by visiting other nodes between begin() and end(), one pixel to a point.
// Its texture is premultiplied and upside down: another sprite that shows it needs setFlipY(true). The
// picture is lost with the GL context.
class RenderTexture : public Sprite {
public:
    // Null unless both sides are positive.
    static RenderTexture* create(int width, int height) { return make<RenderTexture>(width, height); }
    bool init(int width, int height);

    // Clears the picture to transparent.
    void begin();
    void end();
    // The picture the right way up, premultiplied.
    Image readImage();

private:
    using Sprite::init;
};

} // namespace engine
