/*
 * Lets other nodes draw into the texture this sprite shows. begin() pushes that texture as the
 * renderer's target and end() pops it, so the calls must come in pairs.
 */
#include "engine/nodes/RenderTexture.h"

#include "engine/gfx/Renderer.h"

namespace engine {

bool RenderTexture::init(int width, int height)
{
    setFlipY(true);
    return initWithTexture(Texture::create(Image(width, height)));
}

void RenderTexture::begin()
{
    Renderer::instance().pushTarget(*getTexture());
}

void RenderTexture::end()
{
    Renderer::instance().popTarget();
}

Image RenderTexture::readImage()
{
    return Renderer::instance().readPixels(*getTexture());
}

} // namespace engine
