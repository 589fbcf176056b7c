/*
 * Draws the subjects of a preview into one contact sheet. Previewer::add() takes a subject as an
 * animation file if its name is known, and otherwise as a search among the pictures and sheets.
 * Images are made in parallel where possible and then kept by path in m_images. The cells hold
 * painters that run only in render(), after the functions that added them have returned, so those
 * painters own or share what they draw.
 */
#include "bake/preview/Preview.h"

#include "bake/art/Art.h"
#include "bake/core/Parallel.h"
#include "bake/preview/ContactSheet.h"
#include "bake/svg/Surface.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {

namespace {

constexpr int kFramesInOverview = 8;
constexpr int kFramesInDetail = 24;
constexpr double kOverviewSide = 290;
constexpr double kDetailSide = 480;

using ImagePtr = std::shared_ptr<const Image>;

// Where the game's player puts a quad's rectangle.
cairo_matrix_t matrixOf(const AmFile::Quad& quad, const AmFile::Rect& rect)
{
    // Cairo applies the last call first, so a point is flipped, then scaled, rotated and moved.
    // The flip mirrors inside the rectangle: in one 20 wide, x = 5 goes to 15.
    cairo_matrix_t matrix;
    cairo_matrix_init_translate(&matrix, quad.x, quad.y);
    cairo_matrix_rotate(&matrix, quad.rotation * std::numbers::pi / 180);
    cairo_matrix_scale(&matrix, quad.scaleX, quad.scaleY);
    if (quad.flipped) {
        cairo_matrix_translate(&matrix, rect.width, 0);
        cairo_matrix_scale(&matrix, -1, 1);
    }
    return matrix;
}

// Measures all frames of an animation together, so its cells share one view and the frames don't
// shift against each other. The bounds are rounded outward and gain 4 on each side: x from -10 to
// 30 gives -14 and a width of 48.
Box extentOf(const AmFile& file, const std::vector<AmFile::TimedFrame>& animation)
{
    constexpr double kMargin = 4;
    Point low;
    Point high;
    const auto include = [&](double x, double y) {
        low = {std::min(low.x, std::floor(x)), std::min(low.y, std::floor(y))};
        high = {std::max(high.x, std::ceil(x)), std::max(high.y, std::ceil(y))};
    };
    for (const AmFile::TimedFrame& timed : animation) {
        const AmFile::Frame& frame = file.frames[timed.frame];
        for (const AmFile::Rect& box : {frame.attackBox, frame.bodyBox}) {
            include(box.x, box.y);
            include(box.x + box.width, box.y + box.height);
        }
        for (const AmFile::Quad& quad : frame.quads) {
            const AmFile::Rect& rect = file.imageFiles[quad.imageFile].rects[quad.rect];
            const cairo_matrix_t matrix = matrixOf(quad, rect);
            for (int corner = 0; corner < 4; ++corner) {
                // Corners 1 and 3 lie on the right edge, 2 and 3 on the lower one. All four are
                // needed, since a rotation can make any of them the outermost.
                double x = corner % 2 == 0 ? 0 : rect.width;
                double y = corner < 2 ? 0 : rect.height;
                cairo_matrix_transform_point(&matrix, &x, &y);
                include(x, y);
            }
        }
    }
    return {low.x - kMargin, low.y - kMargin, high.x - low.x + 2 * kMargin, high.y - low.y + 2 * kMargin};
}

void outline(cairo_t* context, const AmFile::Rect& box, double red, double green, double blue)
{
    cairo_set_source_rgba(context, red, green, blue, 0.8);
    cairo_set_line_width(context, 1);
    // Skips a box with no size, but lets through one with a single zero side: the arms of the
    // cross at the origin are such boxes, and come out as lines.
    if (box.width > 0 || box.height > 0)
        cairo_rectangle(context, box.x, box.y, box.width, box.height);
    cairo_stroke(context);
}

void paintFrame(cairo_t* context, const AmFile& file, const AmFile::Frame& frame,
                const std::vector<ImagePtr>& images)
{
    for (const AmFile::Quad& quad : frame.quads) {
        const AmFile::Rect& rect = file.imageFiles[quad.imageFile].rects[quad.rect];
        const cairo_matrix_t matrix = matrixOf(quad, rect);
        const Surface picture(*images[quad.imageFile]);
        cairo_save(context);
        cairo_transform(context, &matrix);
        cairo_rectangle(context, 0, 0, rect.width, rect.height);
        cairo_clip(context);
        // Shifts the sheet so that the corner of the rectangle lands on the quad's own origin. The
        // clip hides the neighbours in the sheet.
        cairo_set_source_surface(context, picture.get(), -rect.x, -rect.y);
        cairo_paint_with_alpha(context, quad.alpha);
        cairo_restore(context);
    }
    outline(context, frame.bodyBox, 0, 1, 0);
    outline(context, frame.attackBox, 1, 0, 0);
    outline(context, {-3, 0, 6, 0}, 1, 0, 1);
    outline(context, {0, -3, 0, 6}, 1, 0, 1);
}

class Previewer {
public:
    Previewer(const Art& art, const Cache& cache, double zoom) : m_art(art), m_cache(cache), m_zoom(zoom) {}

    void add(const std::string& subject)
    {
        // "hero.am:run" looks up "hero.am" and passes "run" on. With no colon, or nothing after
        // it, the name is empty and stands for all animations.
        const size_t colon = subject.find(':');
        const auto movie = m_art.movies.find(subject.substr(0, colon));
        if (movie != m_art.movies.end())
            addMovie(movie->second, colon == subject.npos ? "" : subject.substr(colon + 1));
        else
            addPictures(subject);
    }

    Image render() const { return m_sheet.render(); }

private:
    // Renders on all cores. A failure shows when the image is asked for again.
    static void prepare(const std::vector<Preparation>& preparations)
    {
        forEachInParallel(preparations.size(), [&](size_t i) {
            try {
                preparations[i].run();
            } catch (const Error&) {
            }
        });
    }

    ImagePtr imageOf(const std::string& path)
    {
        // Creates an empty entry on the first request. If loading throws, the entry stays null and
        // the next call tries again.
        ImagePtr& image = m_images[path];
        if (!image && m_art.gallery.sheets.contains(path))
            prepare(m_art.gallery.sheets.at(path).preparations());
        return image ? image : image = std::make_shared<Image>(m_art.gallery.image(path, m_cache));
    }

    void addPictures(const std::string& part)
    {
        std::vector<std::string> paths;
        std::vector<Preparation> preparations;
        for (const auto& [path, sprite] : m_art.gallery.pictures) {
            // Pictures match by any part of their path or by the end of their source file's path.
            // A sheet, below, matches only by its whole path.
            if (path.find(part) != path.npos || sprite.origin.file.ends_with(part)) {
                paths.push_back(path);
                preparations.push_back(sprite.preparation(m_cache));
            }
        }
        if (m_art.gallery.sheets.contains(part))
            paths.push_back(part);
        if (paths.empty())
            throw std::invalid_argument("no picture or animation file matches '" + part + "'");
        prepare(preparations);
        // Puts pictures of like height side by side, which wastes less room in the rows; equal
        // heights keep their order. The images loaded for this stay in m_images for the loop
        // below.
        std::ranges::stable_sort(paths, {}, [&](const std::string& path) { return imageOf(path)->height; });
        for (const std::string& path : paths) {
            const ImagePtr image = imageOf(path);
            const std::string size = std::to_string(image->width) + "x" + std::to_string(image->height);
            const Box view = {0, 0, static_cast<double>(image->width), static_cast<double>(image->height)};
            m_sheet.add(fileStem(path) + " " + size, view, m_zoom, [image](cairo_t* context) {
                cairo_set_source_surface(context, Surface(*image).get(), 0, 0);
                cairo_paint(context);
            });
        }
    }

    void addMovie(const Movie& movie, const std::string& only)
    {
        if (!only.empty() && !movie.info().find(only))
            throw std::invalid_argument("there is no animation '" + only + "'");
        for (const std::string& path : movie.info().sheets)
            imageOf(path);
        const auto file = std::make_shared<const AmFile>(movie.build());
        for (const AnimationInfo& info : movie.info().animations) {
            // Skips empty animations, because addAnimation() looks at the first frame without a
            // check.
            if (info.length > 0 && (only.empty() || info.name == only))
                addAnimation(movie, file, info, !only.empty());
        }
    }

    void addAnimation(const Movie& movie, const std::shared_ptr<const AmFile>& file,
                      const AnimationInfo& info, bool inDetail)
    {
        std::vector<ImagePtr> images;
        for (int slot = 0; slot < std::ssize(file->imageFiles); ++slot)
            images.push_back(imageOf(movie.pictureOf(info.id, slot)));
        const std::vector<AmFile::TimedFrame>& timed = file->animations[info.id];
        std::vector<int> frames;
        // Spreads the frames out to one entry a tick: frames 7 and 8 with durations 2 and 3 give
        // 7, 7, 8, 8, 8.
        for (const AmFile::TimedFrame& entry : timed)
            frames.insert(frames.end(), entry.duration, entry.frame);

        const Box view = extentOf(*file, timed);
        // Shrinks a large view to the side of a cell but doesn't enlarge a small one, then applies
        // the user's zoom: a view 580 wide becomes 290 in the overview, and 580 again at zoom 2.
        const double zoom = m_zoom * std::min(1.0, (inDetail ? kDetailSide : kOverviewSide) /
                                                       std::max(view.width, view.height));
        // An animation that shows one frame throughout needs a single cell and may share a row;
        // one that moves starts a new row.
        const bool isStill = std::ranges::count(frames, frames.front()) == info.length;
        const int count = isStill ? 1 : std::min(info.length, inDetail ? kFramesInDetail : kFramesInOverview);
        if (!isStill)
            m_sheet.endRow();
        for (int i = 0; i < count; ++i) {
            // Spreads the cells from the first tick to the last: a length of 31 in 8 cells gives
            // ticks 0, 4, 8, 12, 17, 21, 25 and 30. The max() avoids a division by zero for a
            // single cell.
            const int tick = i * (info.length - 1) / std::max(1, count - 1);
            std::string caption =
                "t" + std::to_string(tick) + (std::ranges::count(info.events, tick) > 0 ? " event" : "");
            if (i == 0)
                caption =
                    std::to_string(info.id) + " " + info.name + " (" + std::to_string(info.length) + ")";
            // The frame number is copied now, because `frames` is gone by the time render() calls
            // the painter.
            m_sheet.add(caption, view, zoom, [file, frame = frames[tick], images](cairo_t* context) {
                paintFrame(context, *file, file->frames[frame], images);
            });
        }
    }

    const Art& m_art;
    const Cache& m_cache;
    double m_zoom;
    ContactSheet m_sheet;
    std::map<std::string, ImagePtr> m_images;
};

} // namespace

Image preview(const Art& art, const Cache& cache, const std::vector<std::string>& subjects, double zoom)
{
    Previewer previewer(art, cache, zoom);
    for (const std::string& subject : subjects)
        previewer.add(subject);
    return previewer.render();
}

} // namespace bake
