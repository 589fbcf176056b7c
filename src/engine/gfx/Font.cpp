/*
 * Turns text into textures with one font face that is found through fontconfig and resized on
 * demand. Font::render() looks for a living texture with the same text, size and alignment, and
 * otherwise rasterises one: the text is measured, an image of that size is made, and each line is
 * painted above its baseline. Sizes and measures are in points, while the face and the image work
 * in pixels, kDensity to a point. Without a face, widths are 0 and rasterising gives an empty
 * image.
 */
#include "engine/gfx/Font.h"

#include "engine/gfx/Texture.h"
#include "engine/io/Files.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

namespace engine {

namespace {

constexpr char kFontPattern[] = "Noto Sans CJK SC:bold:lang=zh-cn";
constexpr FcChar32 kSampleCharacter = U'鹭';

// Text is rasterised at twice its size: it stays sharp in a large window and between whole points.
constexpr int kDensity = 2;
// In font sizes. The face's own line is half as high again as its characters, which would misplace them.
constexpr float kLineHeight = 1.2f;
constexpr float kDescent = 0.23f;
constexpr float kLargestSize = 512;
constexpr int kLargestTextureSide = 16384;

struct FontFile {
    std::string path;
    int index = 0;
};

// Fontconfig offers its closest match even when that lacks the wanted characters, so a match
// counts only if it covers the sample character. The path belongs to the match and is copied
// before that is destroyed.
std::optional<FontFile> findFontFile()
{
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config)
        return std::nullopt;
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(kFontPattern));
    FcConfigSubstitute(config, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result;
    FcPattern* match = FcFontMatch(config, wanted, &result);

    std::optional<FontFile> file;
    FcCharSet* characters = nullptr;
    FcChar8* path = nullptr;
    if (match && FcPatternGetCharSet(match, FC_CHARSET, 0, &characters) == FcResultMatch &&
        FcCharSetHasChar(characters, kSampleCharacter) &&
        FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
        file = FontFile{reinterpret_cast<const char*>(path)};
        FcPatternGetInteger(match, FC_INDEX, 0, &file->index);
    }
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(wanted);
    FcConfigDestroy(config);
    return file;
}

TTF_Font* openFace(int pixels)
{
    const std::optional<FontFile> file = TTF_Init() == 0 ? findFontFile() : std::nullopt;
    // Kept in memory for good: read on demand, each new character would go to the disk in mid-fight.
    static const auto* bytes = new std::optional<Bytes>(file ? Files::read(file->path) : std::nullopt);
    // Also guards the use of file below: there are bytes only if a file was found.
    if (!*bytes)
        return nullptr;
    SDL_RWops* source = SDL_RWFromConstMem((*bytes)->data(), static_cast<int>((*bytes)->size()));
    // SDL_TRUE hands the source over, so it is closed with the face or when opening fails. It
    // reads the bytes in place, which is why they must outlive the face.
    TTF_Font* face = TTF_OpenFontIndexRW(source, SDL_TRUE, pixels, file->index);
    if (face)
        TTF_SetFontHinting(face, TTF_HINTING_NONE);
    return face;
}

// Null for an absurd size, or without a font. One face serves all sizes, since opening it takes a frame's
// time.
TTF_Font* faceOfSize(float size)
{
    // Written as a negation so that NaN is refused too.
    if (!(size >= 1 && size <= kLargestSize))
        return nullptr;
    const int pixels = static_cast<int>(std::lround(size * kDensity));
    // Opened once, at the first acceptable size asked for; a failure is remembered and not tried
    // again.
    static TTF_Font* const face = openFace(pixels);
    static int facePixels = pixels;
    // The face keeps its last size, so each user must get it from here just before working with
    // it.
    if (face && std::exchange(facePixels, pixels) != pixels)
        TTF_SetFontSize(face, pixels);
    return face;
}

std::vector<std::string> linesOf(const std::string& text)
{
    // Starts with one line, so empty text counts as one and "a\n" as two.
    std::vector<std::string> lines(1);
    for (const char byte : text) {
        if (byte == '\n')
            lines.emplace_back();
        else if (byte != '\r')
            lines.back() += byte;
    }
    return lines;
}

int pixelWidth(TTF_Font* face, const std::string& line)
{
    int width = 0;
    if (face && !line.empty())
        TTF_SizeUTF8(face, line.c_str(), &width, nullptr);
    return width;
}

// Copies the line's coverage into the image as premultiplied white, as far as it fits.
void paintLine(Image& image, TTF_Font* face, const std::string& line, Font::Align align, int baseline)
{
    SDL_Surface* surface =
        line.empty() ? nullptr : TTF_RenderUTF8_Blended(face, line.c_str(), {255, 255, 255, 255});
    if (!surface)
        return;
    const int width = std::min(surface->w, image.width());
    const int slack = image.width() - width;
    // Slack is what the widest line leaves over: with 10 pixels spare, a line starts at 0, 5 or
    // 10.
    const int left = align == Font::Align::Left ? 0 : align == Font::Align::Center ? slack / 2 : slack;
    const int top = baseline - TTF_FontAscent(face);
    // Skips rows outside the image: with a top of -5, row 5 of the surface lands on row 0.
    for (int row = std::max(0, -top); row < std::min(surface->h, image.height() - top); ++row) {
        // The pitch is in bytes, and a pixel takes four.
        const auto* argb = static_cast<const uint32_t*>(surface->pixels) + row * (surface->pitch / 4);
        for (int column = 0; column < width; ++column) {
            // Empty pixels are skipped, so that a surface taller than the line spacing does not
            // wipe out the line before it.
            if (const auto alpha = static_cast<uint8_t>(argb[column] >> 24))
                image.at(left + column, top + row) = {alpha, alpha, alpha, alpha};
        }
    }
    SDL_FreeSurface(surface);
}

Image rasterise(const std::string& text, float size, Font::Align align)
{
    const auto toPixels = [](float points) {
        return std::min(static_cast<int>(std::lround(points * kDensity)), kLargestTextureSide);
    };
    TTF_Font* face = faceOfSize(size);
    if (!face)
        return {};
    const Size box = Font::measure(text, size);
    Image image(toPixels(box.width), toPixels(box.height));
    int bottom = 0;
    for (const std::string& line : linesOf(text)) {
        // At size 26 a line is 31 points, or 62 pixels, and the descent 12 pixels, so the
        // baselines lie at 50 and 112.
        bottom += toPixels(Font::lineHeight(size));
        paintLine(image, face, line, align, bottom - toPixels(size * kDescent));
    }
    return image;
}

// A rendered text, which can be found again for as long as something holds it.
class TextTexture : public Texture {
public:
    using Key = std::tuple<std::string, float, Font::Align>;

    // The index does not hold its textures; each one takes itself out when it is destroyed.
    static Texture* obtain(const Key& key)
    {
        const auto entry = living().find(key);
        return entry != living().end() ? entry->second : make<TextTexture>(key);
    }

    bool init(const Key& key)
    {
        if (!Texture::init(std::apply(rasterise, key), kDensity))
            return false;
        // Entered only after success, so that a failed texture has no entry to erase. Map
        // iterators stay valid while other entries come and go.
        m_entry = living().emplace(key, this).first;
        return true;
    }

    ~TextTexture() override
    {
        if (m_entry)
            living().erase(*m_entry);
    }

private:
    using Index = std::map<Key, Texture*>;

    static Index& living()
    {
        static auto* index = new Index;
        return *index;
    }

    std::optional<Index::iterator> m_entry;
};

} // namespace

bool Font::isAvailable()
{
    constexpr float kAnySize = 26;
    return faceOfSize(kAnySize) != nullptr;
}

float Font::lineHeight(float size)
{
    return std::round(size * kLineHeight);
}

Size Font::measure(const std::string& text, float size)
{
    TTF_Font* face = faceOfSize(size);
    const std::vector<std::string> lines = linesOf(text);
    int widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, pixelWidth(face, line));
    // An odd pixel width gives half a point: 101 pixels are 50.5.
    return {static_cast<float>(widest) / kDensity, lineHeight(size) * lines.size()};
}

Texture* Font::render(const std::string& text, float size, Align align)
{
    if (text.empty())
        return nullptr;
    // A single line fills its image, so alignment changes nothing; using Left for all lets them
    // share one texture.
    const bool oneLine = text.find('\n') == std::string::npos;
    return TextTexture::obtain({text, size, oneLine ? Align::Left : align});
}

} // namespace engine
