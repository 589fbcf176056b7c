/*
 * Shows a text as a row of sprites cut from one strip picture. The style picks the strip, a
 * character's index in the strip's glyph list picks the cell to cut, and its index in the text
 * picks the place. The glyph sprites are children and are also listed in m_glyphs, so that a new
 * text can remove them and a new colour can reach them.
 */
#include "ui/widgets/AtlasNumLabel.h"

#include "services/graphics/TextureManager.h"

#include <algorithm>

using namespace engine;

namespace {

struct Strip {
    int style;
    const char* path;
    std::string_view glyphs;
    float advance;
};

constexpr Strip kStrips[] = {
    {kAtlasLotteryValue, "gameUI/lotteryNew/choujiang_num_jiazhi.png", "0123456789dg", 17},
    {kAtlasGiftTime, "gameUI/giftUI/30libao_num_shijian.png", "0123456789dm", 22},
    {kAtlasGiftNumber, "gameUI/giftUI/libaoshuzi.png", "0123456789dm", 22},
    {kAtlasLotteryCount, "gameUI/lotteryNew/choujiang_word_shuzi.png", "0123456789dg", 25},
    {kAtlasRewardValue, "gameUI/getReward/iconBig/choujiang_num_jiazhijin.png", "0123456789dg", 20},
};
constexpr float kExtraHeight = 2;

} // namespace

AtlasNumLabel* AtlasNumLabel::createWithNumberString(std::string_view text, int style)
{
    AtlasNumLabel* label = make<AtlasNumLabel>();
    return label && label->initWithNumberString(text, style) ? label : nullptr;
}

AtlasNumLabel* AtlasNumLabel::createWithNumber(long number, int style)
{
    return createWithNumberString(std::to_string(number), style);
}

bool AtlasNumLabel::initWithNumberString(std::string_view text, int style)
{
    // The style numbers have gaps, so the table is searched and not indexed; 4, for one, matches
    // no row.
    const Strip* strip = std::ranges::find(kStrips, style, &Strip::style);
    if (strip == std::end(kStrips))
        return false;
    Texture* texture = TextureManager::getInstance()->cacheTexture(strip->path);
    if (!texture)
        return false;

    // The old glyphs go only once the strip and its texture are found, so a call that fails leaves
    // the previous text showing.
    for (Sprite* glyph : std::exchange(m_glyphs, {}))
        removeChild(glyph);
    m_stripHeight = texture->getContentSize().height;
    // Characters that the strip lacks count too: five at an advance of 17 make 85.
    setContentSize({text.size() * strip->advance, m_stripHeight + kExtraHeight});
    // A cell's width comes from the picture and may differ from the advance: twelve glyphs in a
    // strip 240 wide are cut 20 wide, whatever their spacing.
    const float cellWidth = texture->getContentSize().width / strip->glyphs.size();
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t cell = strip->glyphs.find(text[i]);
        if (cell == std::string_view::npos)
            continue;
        Sprite* glyph = Sprite::createWithTexture(texture, {cell * cellWidth, 0, cellWidth, m_stripHeight});
        // The middle of the character's place: at an advance of 17, 8.5 for the first and 25.5 for
        // the second.
        glyph->setPosition((i + 0.5f) * strip->advance, getHeight() / 2);
        glyph->setColor(getColor());
        glyph->setOpacity(getOpacity());
        addChild(glyph);
        m_glyphs.push_back(glyph);
    }
    return true;
}

float AtlasNumLabel::getSingleNumWidth() const
{
    return m_glyphs.empty() ? 0 : getWidth() / m_glyphs.size();
}

void AtlasNumLabel::setColor(Color color)
{
    XSprite::setColor(color);
    for (Sprite* glyph : m_glyphs)
        glyph->setColor(color);
}
