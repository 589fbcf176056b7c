/*
 * Turns one entry's fields into numbered animations, finds each piece a picture to be drawn from,
 * and writes the frames into an AmFile. Construction reads the animations and lists their distinct
 * pieces, whose homes stay empty until claimSheets fills them and adds the sprites to shared
 * sheets. key, build and pictureOf read those homes, so they must come later. build also fixes the
 * layout of a sheet, so all movies that share it must have added their sprites by then.
 */
#include "bake/art/Movie.h"

#include "bake/art/Placement.h"
#include "bake/core/Digest.h"

#include <algorithm>
#include <cmath>

namespace bake {

namespace {

constexpr int kHighestId = 999;

AmFile::Rect toRect(const Box& box)
{
    const auto whole = [](double number) { return static_cast<int>(std::lround(number)); };
    return {whole(box.x), whole(box.y), whole(box.width), whole(box.height)};
}

std::vector<std::vector<std::string>> readSlots(const Fields& fields)
{
    const Value* sheets = fields.find("sheets");
    if (!sheets || sheets->asList().empty())
        fields.fail("'sheets' is missing");
    std::vector<std::vector<std::string>> slots;
    for (const Value& slot : sheets->asList()) {
        slots.emplace_back();
        for (const Value& path :
             slot.isList() && !slot.asList().empty() ? slot.asList() : std::vector{slot}) {
            if (!path.asText().ends_with(".png") && !path.asText().ends_with(".jpg"))
                path.fail("a sheet's name ends in .png");
            slots.back().push_back(path.asText());
        }
    }
    return slots;
}

// The origin is half the cut's size because a cut's pivot is measured from its middle: a 40 by 30
// cut gets (20, 15). The cut may touch the canvas's edges but not cross them.
Cell cutCell(const Piece& piece, const Gallery& gallery)
{
    const auto picture = gallery.pictures.find(piece.sheet);
    if (picture == gallery.pictures.end() || !picture->second.canvas)
        throw Error(piece.origin, "'" + piece.sheet + "' must be a picture with a canvas");
    const Box& canvas = *picture->second.canvas;
    const Box cut = piece.cut.value_or(Box{0, 0, canvas.width, canvas.height});
    if (cut.x < 0 || cut.y < 0 || cut.x + cut.width > canvas.width || cut.y + cut.height > canvas.height)
        throw Error(piece.origin, "the cut reaches outside the picture");
    return {toRect(cut), {cut.width / 2, cut.height / 2}, 0};
}

} // namespace

Image Gallery::image(const std::string& path, const Cache& cache) const
{
    return pictures.contains(path) ? pictures.at(path).image(cache) : sheets.at(path).image();
}

Movie::Movie(const Fields& fields, PieceSet& pieces, std::string sourceKey)
    : m_sourceKey(std::move(sourceKey) + fields.text("file", "")), m_slots(readSlots(fields))
{
    m_info.origin = fields.tables().back()->origin();
    for (const std::vector<std::string>& slot : m_slots)
        m_info.sheets.push_back(slot.front());

    // Later tables overwrite earlier ones, so an entry's own swap beats an inherited one. The new
    // name is not swapped again, and an empty one gives a single null page, which shows nothing.
    std::map<std::string, std::string> swaps;
    for (const Value* table : fields.tables()) {
        for (const Value& swap : table->table("swap"))
            swaps[swap.key()] = swap.asText();
    }
    readAnimations(fields, [&](const Value& value) {
        const auto swap = swaps.find(value.asText());
        const std::string& name = swap == swaps.end() ? value.asText() : swap->second;
        return name.empty() ? std::vector<PiecePtr>{nullptr} : pieces.find(name, value.origin());
    });

    for (const auto& [id, animation] : m_animations) {
        // The list is indexed by id, so gaps get placeholders: ids 0 and 3 have 1 and 2 put
        // between them. The right side of the assignment is evaluated before emplace_back, which
        // makes each placeholder's id its own index.
        while (std::ssize(m_info.animations) < id)
            m_info.animations.emplace_back().id = static_cast<int>(m_info.animations.size());
        m_info.animations.push_back(animation.info());
        for (const Layer& layer : animation.layers()) {
            for (const auto& [tick, piece] : layer.pages()) {
                // Insertion succeeds only at a piece's first use, which keeps m_pieces free of
                // duplicates.
                if (piece && m_homes.try_emplace(piece.get()).second)
                    m_pieces.push_back(piece.get());
            }
        }
    }
}

void Movie::readAnimations(const Fields& fields, const Layer::PieceFinder& findPieces)
{
    // An animation with the name of an inherited one changes that one.
    std::vector<std::pair<std::string, Fields>> entries;
    for (const Value* table : fields.tables()) {
        for (const Value& entry : table->table("animations")) {
            // The vector keeps the order of first appearance, on which default ids and 'from'
            // depend; a changed animation stays in its old place.
            const auto same = std::ranges::find(entries, entry.key(), &decltype(entries)::value_type::first);
            if (same == entries.end())
                entries.emplace_back(entry.key(), Fields(entry));
            else
                same->second = same->second.with(entry);
        }
    }
    if (entries.empty())
        fields.fail("'animations' is missing");

    std::map<std::string, Fields> complete;
    int id = -1;
    for (const auto& [name, own] : entries) {
        // The id is read from the animation's own tables, not the merged ones, so a copy made with
        // 'from' does not take its source's id. Without an id it follows the previous one: 6 after
        // 5.
        id = own.integer("id", id + 1, 0, kHighestId);
        Fields all;
        if (const Value* from = own.find("from")) {
            if (!complete.contains(from->asText()))
                from->fail("no earlier animation is named '" + from->asText() + "'");
            all = complete.at(from->asText());
        }
        for (const Value* table : own.tables())
            all = all.with(*table);
        if (!m_animations.try_emplace(id, all, fields, id, findPieces).second)
            own.fail("the id " + std::to_string(id) + " is taken");
        complete[name] = all;
    }
}

void Movie::claimSheets(Gallery& gallery, const Cache& cache)
{
    // All of this movie's sheets must exist before findHome looks for them. A path that is already
    // a picture gets no sheet, and a sheet that another movie has claimed is shared.
    for (const std::vector<std::string>& slot : m_slots) {
        for (const std::string& path : slot) {
            if (!gallery.pictures.contains(path))
                gallery.sheets.try_emplace(path, m_info.origin, cache);
        }
    }
    for (const Piece* piece : m_pieces)
        m_homes[piece] = findHome(*piece, gallery);
}

// Takes the first match in slot order: a cut needs its own picture's path, a sprite a packed
// sheet, and the named one if it names any. The pointer to the sheet survives later additions
// because std::map does not move its elements.
Movie::Home Movie::findHome(const Piece& piece, Gallery& gallery) const
{
    for (int slot = 0; slot < std::ssize(m_slots); ++slot) {
        for (const std::string& path : m_slots[slot]) {
            if (!piece.sprite && path == piece.sheet)
                return {slot, path, nullptr, cutCell(piece, gallery)};
            const auto sheet = gallery.sheets.find(path);
            if (piece.sprite && sheet != gallery.sheets.end() &&
                (piece.sheet.empty() || path == piece.sheet)) {
                sheet->second.add(piece);
                return {slot, path, &sheet->second, {}};
            }
        }
    }
    throw Error(m_info.origin, "none of the sheets can hold the piece of line " +
                                   std::to_string(piece.origin.line) +
                                   " (a picture of its own takes only cuts)");
}

std::string Movie::key(const std::map<std::string, std::string>& sheetKeys) const
{
    Digest digest = Digest::ofBaker("art").add(m_sourceKey);
    for (const Piece* piece : m_pieces) {
        const Home& home = m_homes.at(piece);
        digest.add(home.slot);
        // A sprite's place depends on what is packed beside it, hence the sheet's key. A cut's own
        // numbers are covered by the source's digest, but a whole picture takes its size from its
        // canvas.
        if (home.sheet)
            digest.add(piece->key).add(sheetKeys.at(home.picture));
        else
            digest.add(home.cut.rect.width).add(home.cut.rect.height);
    }
    return digest.key();
}

AmFile Movie::build() const
{
    AmFile file;
    for (const std::string& sheet : m_info.sheets)
        file.imageFiles.push_back({sheet.substr(sheet.rfind('/') + 1), {}});
    file.animations.resize(m_info.animations.size());
    std::map<AmFile::Frame, int> frameIds;
    for (const auto& [id, animation] : m_animations) {
        std::vector<AmFile::TimedFrame>& timed = file.animations[id];
        for (int tick = 0; tick < animation.info().length; ++tick) {
            // Equal frames are stored once and share an index. buildFrame adds rectangles to
            // `file` but no frames, so the size is right whichever argument is evaluated first.
            const auto [frame, isNew] =
                frameIds.emplace(buildFrame(animation, tick, file), file.frames.size());
            if (isNew)
                file.frames.push_back(frame->first);
            // An event frame has no attack box, so it lasts a single tick.
            const bool isEvent = std::ranges::binary_search(animation.info().events, tick);
            // Four equal ticks with an event at tick 2 become durations 2, 1 and 1: the event
            // neither joins the run before it nor is extended by the tick after it.
            if (!timed.empty() && timed.back().frame == frame->second && !timed.back().isEvent && !isEvent)
                ++timed.back().duration;
            else
                timed.push_back({frame->second, 1, isEvent});
        }
    }
    return file;
}

AmFile::Frame Movie::buildFrame(const Animation& animation, int tick, AmFile& file) const
{
    AmFile::Frame frame = {{}, toRect(animation.attackBoxAt(tick)), toRect(animation.bodyBoxAt(tick))};
    for (const Pose& pose : animation.posesAt(tick)) {
        const Home& home = m_homes.at(pose.piece);
        std::optional<Placement> placement =
            placePiece(pose, home.sheet ? home.sheet->cellOf(*pose.piece) : home.cut);
        if (!placement)
            continue;
        std::vector<AmFile::Rect>& rects = file.imageFiles[home.slot].rects;
        placement->quad.imageFile = home.slot;
        // For a new rectangle the search ends at the end of the list, so the index is already the
        // one that push_back will give it.
        placement->quad.rect = static_cast<int>(std::ranges::find(rects, placement->rect) - rects.begin());
        if (placement->quad.rect == std::ssize(rects))
            rects.push_back(placement->rect);
        frame.quads.push_back(placement->quad);
    }
    return frame;
}

// The first piece in layer order, then by tick, decides; an animation with none in the slot gets
// the slot's first path.
const std::string& Movie::pictureOf(int animationId, int slot) const
{
    for (const Layer& layer : m_animations.at(animationId).layers()) {
        for (const auto& [tick, piece] : layer.pages()) {
            if (piece && m_homes.at(piece.get()).slot == slot)
                return m_homes.at(piece.get()).picture;
        }
    }
    return m_slots[slot].front();
}

} // namespace bake
