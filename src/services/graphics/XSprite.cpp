/*
 * Builds sprites from paths, textures or frames, and clips, crops, blends and recolours them. The
 * create functions come down to the initWithTexture() overloads. A hue other than 0 makes them
 * call initShader(), which sets a program built from kHueSource and fetches its uniform locations;
 * setHue() and updateColor() then write through those locations. visit() sets a clip around the
 * drawing when one of the two clip rectangles is in use.
 */
#include "services/graphics/XSprite.h"

#include "engine/gfx/Renderer.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/gfx/TextureCache.h"
#include "engine/nodes/RenderTexture.h"
#include "services/graphics/HueMatrix.h"
#include "services/graphics/TextureManager.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr char kWhiteTextureKey[] = "white_2x2_image";
constexpr int kHighlightGain = 50;

// The matrix turns only the colour; the texel's alpha stays as it is until v_fragmentColor scales
// the whole.
constexpr char kHueSource[] = R"(
uniform mat3 u_hue;
uniform float u_alpha;
void main()
{
    vec4 texel = texture2D(u_texture, v_texCoord);
    gl_FragColor = v_fragmentColor * vec4(u_hue * texel.rgb, texel.a);
})";

// Held until the process ends.
Texture* whiteTexture()
{
    // The static makes the search run once. The extra retain keeps the texture alive even if the
    // cache lets go of it.
    static Texture* const white = [] {
        TextureCache& cache = TextureCache::instance();
        Texture* texture = cache.find(kWhiteTextureKey);
        if (!texture)
            texture = cache.add(kWhiteTextureKey, Texture::create(Image(2, 2, kWhite)));
        texture->retain();
        return texture;
    }();
    return white;
}

// Brightens the true colours: added to premultiplied ones, the gain would light up the empty corners.
void brighten(Image& image)
{
    image.unpremultiply();
    for (Color& pixel : image.pixels()) {
        // The sum is an int, so 230 + 50 gives 280 and is cut to 255 instead of wrapping round to
        // 24. Alpha is left alone.
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<uint8_t>(std::min(*channel + kHighlightGain, 255));
    }
    image.premultiply();
}

} // namespace

XSprite* XSprite::create(const std::string& path)
{
    return createWithHue(path, 0);
}

XSprite* XSprite::create(const std::string& path, const Rect& rect)
{
    return createWithTexture(TextureManager::getInstance()->cacheTexture(path), rect);
}

XSprite* XSprite::createWithHue(const std::string& path, int hueDegrees)
{
    auto* sprite = pooled<XSprite>();
    return sprite->initWithTexture(TextureManager::getInstance()->cacheTexture(path), hueDegrees) ? sprite
                                                                                                  : nullptr;
}

XSprite* XSprite::createWithTexture(Texture* texture)
{
    return texture ? createWithTexture(texture, texture->getBounds()) : nullptr;
}

XSprite* XSprite::createWithTexture(Texture* texture, const Rect& rect)
{
    auto* sprite = pooled<XSprite>();
    return sprite->initWithTexture(texture, rect) ? sprite : nullptr;
}

XSprite* XSprite::createWithSpriteFrame(SpriteFrame* frame)
{
    return frame ? createWithTexture(frame->getTexture(), frame->getRect()) : nullptr;
}

XSprite* XSprite::createWithSpriteFrameName(const std::string& name)
{
    return createWithSpriteFrame(SpriteFrameCache::instance().find(name));
}

XSprite* XSprite::getHighlightSprite(XSprite* source)
{
    if (!source)
        return nullptr;
    const Size size = source->getContentSize();
    RenderTexture* canvas =
        RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    // When no canvas can be made, the caller gets an empty container, not null.
    if (!canvas)
        return create();

    // The canvas is just as big as the content, so the source has to be drawn with its bottom left
    // corner on the origin; another anchor would push part of it off the canvas. The anchor is put
    // back afterwards because the source stays in use.
    const Point anchor = source->getAnchorPoint();
    source->setAnchorPoint(kAnchorBottomLeft);
    canvas->begin();
    source->visit({});
    canvas->end();
    source->setAnchorPoint(anchor);

    Image image = canvas->readImage();
    brighten(image);
    return createWithTexture(Texture::create(std::move(image)));
}

bool XSprite::init()
{
    // The empty rectangle gives the container its zero size and keeps the white texture from
    // showing, while the sprite still has a texture to work with.
    return initWithTexture(whiteTexture(), Rect());
}

bool XSprite::initWithTexture(Texture* texture, int hueDegrees)
{
    return texture && initWithTexture(texture, texture->getBounds(), hueDegrees);
}

bool XSprite::initWithTexture(Texture* texture, const Rect& rect, int hueDegrees)
{
    if (!Sprite::initWithTexture(texture, rect))
        return false;
    if (hueDegrees != 0) {
        // initShader() must run first, because setHue() writes to the current program at the
        // location that initShader() looks up. With 0 degrees the sprite keeps the program it
        // already has.
        initShader();
        setHue(static_cast<float>(hueDegrees));
    }
    return true;
}

void XSprite::visit(const Transform& parentToWorld)
{
    if (!isVisible())
        return;
    if (m_scissorRect.isZero() && m_relativeScissorRect.isZero()) {
        Sprite::visit(parentToWorld);
        return;
    }
    // When both clips are set, the fixed one wins.
    if (m_scissorRect.isZero())
        applyRelativeScissor();
    else
        Renderer::instance().setScissor(m_scissorRect);
    Sprite::visit(parentToWorld);
    // Without this the clip would also cut whatever is drawn next.
    Renderer::instance().clearScissor();
}

void XSprite::setOpacity(uint8_t opacity)
{
    Sprite::setOpacity(opacity);
    // A child takes the same value, not a product, so any opacity it had of its own is
    // overwritten.
    for (Node* child : getChildren())
        child->setOpacity(opacity);
}

void XSprite::setPosition(const XSprite* other)
{
    if (other)
        setPosition(other->getPosition());
}

Point XSprite::getToWorldPosition() const
{
    return toWorldSpace(getAnchorInPoints());
}

void XSprite::setTexture(const std::string& path)
{
    setTexture(TextureManager::getInstance()->cacheTexture(path));
}

float XSprite::getWidthWithScale() const
{
    // A mirrored sprite has a negative scale: a width of 40 at -2 still gives 80.
    return getWidth() * std::abs(getScaleX());
}

float XSprite::getHeightWithScale() const
{
    return getHeight() * std::abs(getScaleY());
}

void XSprite::setBlendFuncParam(BlendFactor source, BlendFactor destination)
{
    setBlend({source, destination});
    // This comes after setBlend() because it may replace the new factors: without a premultiplied
    // texture the straight blend is put back.
    updateBlend();
}

void XSprite::setBlendFuncTest()
{
    setBlendFuncParam(BlendFactor::SrcAlpha, BlendFactor::One);
}

void XSprite::setBlendFuncOverlay()
{
    setBlendFuncParam(BlendFactor::One, BlendFactor::One);
}

void XSprite::setBlendFuncDstColorAlpha()
{
    setBlendFuncParam(BlendFactor::DstColor, BlendFactor::DstAlpha);
}

void XSprite::updateBlend()
{
    if (!getTexture() || !getTexture()->hasPremultipliedAlpha())
        setBlend(kBlendStraight);
}

void XSprite::setProgress(float progress)
{
    // At 0.25 a texture 200 wide shows its left 50. The crop is measured from the texture's own
    // corner, so it replaces any rectangle set before.
    m_progress = std::min(std::max(0.0f, progress), 1.0f);
    if (const Texture* texture = getTexture()) {
        const Size size = texture->getContentSize();
        setTextureRect({0, 0, size.width * m_progress, size.height});
    }
}

void XSprite::initShader()
{
    setProgram(Program::create(kHueSource));
    // Locations belong to one program, so they are read again right after it changes and before
    // updateColor() writes through them.
    getUniformLocations();
    updateColor();
}

void XSprite::setHue(float degrees)
{
    m_hue = degrees * kRadiansPerDegree;
    updateColorMatrix();
}

void XSprite::updateColor()
{
    updateColorMatrix();
    updateAlpha();
}

float XSprite::alpha() const
{
    return getOpacity() / 255.0f;
}

void XSprite::getUniformLocations()
{
    m_hueLocation = getProgram()->uniformLocation("u_hue");
    m_alphaLocation = getProgram()->uniformLocation("u_alpha");
}

void XSprite::updateColorMatrix()
{
    // The opacity is worked into the matrix, so the matrix has to be sent again when the opacity
    // changes, not just when the hue does.
    if (Program* program = getProgram())
        program->setUniform(m_hueLocation, hue::premultiplyAlpha(hue::hueMatrix(m_hue), alpha()));
}

void XSprite::updateAlpha()
{
    if (Program* program = getProgram())
        program->setUniform(m_alphaLocation, alpha());
}
