/*
 * Shows a number as one child sprite for each digit, each cut from the same strip texture.
 * setNum() does the whole update: it makes the digit string, matches the number of sprites to it,
 * gives each its part of the strip and its colour, and ends in placeDigits(). The gap and anchor
 * setters only place the digits again, since what the digits show does not change.
 */
#include "ui/text/XLabelNumber.h"

#include "services/graphics/TextureManager.h"

#include <algorithm>

using namespace engine;

bool XLabelNumber::init(int number, const std::string& strip, int flags, int gap)
{
    if (!XSprite::init())
        return false;
    m_gap = gap;
    m_flags = flags;
    // The strip has to come first: setNum() draws nothing without it, and takes the digit size
    // from it.
    setTileTexture(strip);
    setNum(number);
    return true;
}

void XLabelNumber::setTileTexture(const std::string& strip)
{
    m_strip = TextureManager::getInstance()->cacheTexture(strip);
    const Size size = m_strip ? m_strip->getContentSize() : Size();
    // A strip 200 wide with 10 cells gives digits 20 wide. The lower bound of 1 keeps a cell count
    // of 0 from dividing by zero.
    m_digitSize = {size.width / std::max(m_stripCells, 1), size.height};
}

void XLabelNumber::setNum(int number)
{
    m_number = number;
    if (!m_strip)
        return;
    // With a minimum of 3 digits, 7 becomes "007", and a negative number, which starts out empty,
    // becomes "000".
    std::string digits = number < 0 ? "" : std::to_string(number);
    if (std::ssize(digits) < m_minDigitCount)
        digits.insert(0, m_minDigitCount - digits.size(), '0');

    setDigitCount(digits.size());
    for (size_t i = 0; i < digits.size(); ++i) {
        Sprite* sprite = m_digits[i];
        if (sprite->getTexture() != m_strip)
            sprite->setTexture(m_strip);
        // The cells run from 0 upwards, so with digits 20 wide a '7' is cut out at x = 140.
        sprite->setTextureRect({{(digits[i] - '0') * m_digitSize.width, 0}, m_digitSize});
        sprite->setColor(getColor());
        sprite->setOpacity(getOpacity());
    }
    placeDigits();
}

void XLabelNumber::setDigitCount(size_t count)
{
    // Goes from the end, so the sprites that stay are reused. m_digits holds bare pointers, so a
    // sprite leaves the list together with the parent.
    for (; m_digits.size() > count; m_digits.pop_back())
        removeChild(m_digits.back());
    while (m_digits.size() < count) {
        Sprite* sprite = Sprite::createWithTexture(m_strip);
        sprite->setAnchorPoint(kAnchorTopLeft);
        addChild(sprite);
        m_digits.push_back(sprite);
    }
}

void XLabelNumber::placeDigits()
{
    Point position(-getWidth() * anchorShareLeft(m_flags), getHeight() * anchorShareAbove(m_flags));
    for (Sprite* sprite : m_digits) {
        sprite->setPosition(position);
        position.x += sprite->getContentSize().width + m_gap;
    }
}

void XLabelNumber::setMinDigitCount(int count)
{
    m_minDigitCount = count;
    setNum(m_number);
}

void XLabelNumber::setGap(int gap)
{
    m_gap = gap;
    placeDigits();
}

void XLabelNumber::setAnchor(int flags)
{
    m_flags = flags;
    placeDigits();
}

float XLabelNumber::getWidth() const
{
    const int count = static_cast<int>(m_digits.size());
    // There is one gap fewer than digits: three digits of 20 with a gap of -2 are 56 wide. Without
    // the check for 0, an empty label would be as wide as minus the gap.
    return count == 0 ? 0 : count * m_digitSize.width + m_gap * (count - 1);
}

void XLabelNumber::setColor(Color color)
{
    // The base keeps the colour, and setNum() reads it back for the sprites it adds later.
    Sprite::setColor(color);
    for (Sprite* sprite : m_digits)
        sprite->setColor(color);
}

void XLabelNumber::setOpacity(std::uint8_t opacity)
{
    Sprite::setOpacity(opacity);
    for (Sprite* sprite : m_digits)
        sprite->setOpacity(opacity);
}

void XLabelNumber::setLabelNumColor(Color color)
{
    m_numberColor = color;
    for (Sprite* sprite : m_digits)
        sprite->setColor(color);
}
