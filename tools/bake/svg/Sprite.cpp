/*
 * Turns a drawing into an image: its markup and that of the drawings it uses are joined into one
 * SVG document, which librsvg draws through cairo, with several samples to a pixel where the size
 * allows. A canvas fixes the view; without one the shapes are measured first, and the view is
 * widened until nothing touches its edge and then trimmed. Sprite::image puts the cache in front
 * of this, and preparation wraps the same call for running later.
 */
#include "bake/svg/Sprite.h"

#include "bake/core/Digest.h"
#include "bake/svg/Scope.h"
#include "bake/svg/Surface.h"

#include <cmath>
#include <librsvg/rsvg.h>

namespace bake {

namespace {

constexpr double kLongestSide = 4096;
constexpr double kSmallestMargin = 12;
constexpr int kMarginAttempts = 4;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes over the error: the message is copied before the error is freed. A null one gets a general
// message.
[[noreturn]] void throwFailure(GError* failure)
{
    const std::string message = failure ? failure->message : "the drawing cannot be rendered";
    g_clear_error(&failure);
    throw std::runtime_error(message);
}

// Goes depth first, so a drawing's markup follows that of everything it uses. An id is marked
// before its uses are visited, so a drawing shared by several others is written once.
void collectMarkup(const Drawing& drawing, std::set<std::string>& written, std::string& markup)
{
    if (!written.insert(drawing.id).second)
        return;
    for (const DrawingPtr& used : drawing.uses)
        collectMarkup(*used, written, markup);
    markup += drawing.markup;
}

// Lighting filters measure slopes per pixel, so a bevel would flatten as the resolution rises.
void scaleRelief(std::string& markup, double pixelsPerUnit)
{
    constexpr std::string_view kAttribute = " surfaceScale=\"";
    constexpr double kNominalPixelsPerUnit = 2;
    // With a zoom of 3 and 2 samples there are 6 pixels to a unit, so a surfaceScale of 4 becomes
    // 4 * 6 / 2 = 12. The next search starts at the new value, past the attribute just rewritten.
    for (size_t at = markup.find(kAttribute); at != markup.npos; at = markup.find(kAttribute, at)) {
        at += kAttribute.size();
        const double height = std::atof(markup.c_str() + at) * pixelsPerUnit / kNominalPixelsPerUnit;
        markup.replace(at, markup.find('"', at) - at, formatNumber(height));
    }
}

// A document that shows `view` (in the sprite's pixels) with `samples` device pixels to each.
Handle openDocument(const Sprite& sprite, const Box& view, int samples)
{
    std::set<std::string> written;
    std::string definitions;
    collectMarkup(*sprite.drawing, written, definitions);
    scaleRelief(definitions, sprite.zoom * samples);
    // The transforms apply from right to left: the drawing is turned and zoomed about its own
    // origin, shifted so that the view's corner lands on 0,0, and only then enlarged by the
    // samples. That order is what lets the view be given in the sprite's pixels.
    const std::string document =
        "<svg xmlns='http://www.w3.org/2000/svg' color-interpolation-filters='sRGB' font-family='Noto Sans "
        "CJK SC' "
        "xml:lang='zh-CN' width='" +
        formatNumber(view.width * samples) + "' height='" + formatNumber(view.height * samples) + "'><defs>" +
        definitions + "</defs><use href='#" + sprite.drawing->id + "' transform='scale(" +
        formatNumber(samples) + ") translate(" + formatNumber(-view.x) + " " + formatNumber(-view.y) +
        ") scale(" + formatNumber(sprite.zoom) + ") rotate(" + formatNumber(sprite.rotation) + ")'/></svg>";
    GError* failure = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()),
                                                   document.size(), &failure);
    if (!handle)
        throwFailure(failure);
    return {handle, g_object_unref};
}

// Judges the size by the side of a square of equal area: a view of 400 by 100 counts as 200 and
// gets 2 samples along each side.
int samplesFor(const Box& view)
{
    const double side = std::sqrt(view.width * view.height);
    return side <= 100 ? 4 : side <= 180 ? 3 : side <= 560 ? 2 : 1;
}

Image renderView(const Sprite& sprite, const Box& view, int samples)
{
    if (view.width < 1 || view.height < 1 || view.width > kLongestSide || view.height > kLongestSide)
        throw std::runtime_error("the drawing is " + formatNumber(view.width) + " by " +
                                 formatNumber(view.height) + " pixels; a side must be from 1 to " +
                                 formatNumber(kLongestSide));
    Image image(static_cast<int>(view.width) * samples, static_cast<int>(view.height) * samples);
    // The drawing's origin in samples, matching the transform in openDocument: a view that starts
    // at x = -12 with 2 samples puts it at 24.
    image.originX = -view.x * samples;
    image.originY = -view.y * samples;
    const RsvgRectangle viewport = {0, 0, view.width * samples, view.height * samples};
    GError* failure = nullptr;
    // The handle and the Surface are temporaries that end with this condition, so cairo has let go
    // of the pixels before the image is shrunk or returned.
    if (!rsvg_handle_render_document(openDocument(sprite, view, samples).get(), Surface(image).context(),
                                     &viewport, &failure))
        throwFailure(failure);
    return samples > 1 ? image.shrunk(samples) : image;
}

// The extent of the shapes, without what filters add around them.
Box measure(const Sprite& sprite)
{
    // The answer is not cut to the view, but every filter would be computed at the view's size.
    const Box view = {0, 0, 1, 1};
    const RsvgRectangle viewport = {0, 0, view.width, view.height};
    RsvgRectangle ink = {};
    GError* failure = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(openDocument(sprite, view, 1).get(), nullptr, &viewport, &ink,
                                            nullptr, &failure))
        throwFailure(failure);
    if (ink.width <= 0 || ink.height <= 0)
        return {};
    // The extra pixel makes up for flooring the corner: ink from 0.9 to 3.1 is 2.2 wide, and 3
    // pixels from 0 would stop short of its end, while 4 cover it.
    return {std::floor(ink.x), std::floor(ink.y), std::ceil(ink.width) + 1, std::ceil(ink.height) + 1};
}

Image render(const Sprite& sprite)
{
    const Box shapes = sprite.canvas ? *sprite.canvas : measure(sprite);
    const int samples = sprite.samples > 0 ? sprite.samples : samplesFor(shapes);
    if (sprite.canvas)
        return renderView(sprite, shapes, samples);
    double margin = kSmallestMargin;
    // The margins tried are 12, 36, 108 and 324 pixels. Paint at the edge may have been cut off,
    // so that image is dropped and a wider view drawn. The samples were chosen from the shapes
    // alone and stay the same throughout.
    for (int attempt = 0; attempt < kMarginAttempts; ++attempt, margin *= 3) {
        const Image image = renderView(
            sprite,
            {shapes.x - margin, shapes.y - margin, shapes.width + 2 * margin, shapes.height + 2 * margin},
            samples);
        if (!image.touchesEdge())
            return image.trimmed();
    }
    throw std::runtime_error("a filter of this drawing paints without end; give it a canvas");
}

} // namespace

std::string Sprite::key() const
{
    // The drawing enters by its id alone, so the id has to differ wherever the markup does. The
    // samples enter as they were set: 0 and the number it leads to give different keys.
    Digest digest = Digest::ofBaker("svg").add(drawing->id).add(zoom).add(rotation).add(samples);
    if (canvas)
        digest.add(canvas->x).add(canvas->y).add(canvas->width).add(canvas->height);
    return digest.key();
}

Image Sprite::image(const Cache& cache) const
{
    try {
        return Image::unpack(cache.fetch(key(), [this] { return render(*this).pack(); }));
    } catch (const std::runtime_error& failure) {
        // Places a failure of the rendering at the origin of the sprite, which librsvg and the
        // size check know nothing of.
        throw Error(origin, failure.what());
    }
}

Preparation Sprite::preparation(const Cache& cache) const
{
    // The sprite is captured by value and may be gone when the step runs; the cache is captured by
    // reference and must still exist. The image itself is dropped, as the step is run for what the
    // cache keeps.
    return {key(), origin, [sprite = *this, &cache] { sprite.image(cache); }};
}

} // namespace bake
