/*
 * Decides what a button shows and passes looks on to its images. updateDisplay() turns the status
 * into one back and one front image, which draw() and shownSize() then use. The images are not
 * children, so position, anchor, colour and opacity have to be handed to each of them here. The
 * front setters all end in setFrontImages(const Images&), which replaces the whole set.
 */
#include "ui/widgets/XButton.h"

#include "ui/widgets/ButtonImages.h"

using namespace engine;

void XButton::updateDisplay()
{
    // The activated status maps to slot 0 at first, so it looks normal. An index past the end of a
    // list shows nothing from that list.
    const size_t index = m_imageIndexByStatus[m_status];
    m_shownBack = index < m_backImages.size() ? m_backImages[index].get() : nullptr;
    m_shownFront = index < m_frontImages.size() ? m_frontImages[index].get() : nullptr;
}

void XButton::draw(const Transform& toWorld)
{
    if (m_shownBack)
        m_shownBack->visit(toWorld);
    if (m_shownFront)
        m_shownFront->visit(toWorld);
}

Size XButton::shownSize() const
{
    // The back image decides the size even when the front one is larger. A bare hit area answers
    // with its touch size.
    if (m_shownBack)
        return m_shownBack->getContentSize();
    return m_shownFront ? m_shownFront->getContentSize() : m_touchRect.size();
}

void XButton::setFrontImages(const Images& images)
{
    m_frontImages =
        buttonImages::isComplete(images) ? OwnedImages(images.begin(), images.end()) : OwnedImages();
    // The shown pointers do not own their images, so they must be chosen again once the old set is
    // released.
    updateDisplay();
}

void XButton::setFrontImage(XSprite* image)
{
    setFrontImages(buttonImages::same(image));
}

void XButton::setFrontImage(const std::string& path)
{
    setFrontImage(XSprite::create(path));
}

void XButton::setFrontImages(const char* normal, const char* pressed, const char* disabled)
{
    const auto image = [](const char* path) { return path ? XSprite::create(path) : XSprite::create(); };
    // An empty sprite fills the slot of a null path, so the other images keep their indices.
    setFrontImages({image(normal), image(pressed), image(disabled)});
}

void XButton::setFrontImages(const std::string& strip, const char* disabled)
{
    setFrontImages(buttonImages::strip(strip, disabled));
}

void XButton::setFrontImageScale(const std::string& path)
{
    setFrontImages(buttonImages::shrinking(path));
}

void XButton::setFrontImageHighlight(const std::string& path)
{
    setFrontImages(buttonImages::highlighted(path));
}

void XButton::setFrontImageOffPosition(Point position)
{
    for (XSprite* image : m_frontImages)
        image->setPosition(position);
}

void XButton::setFrontImageOffPosition(const std::vector<Point>& positions)
{
    // Too few positions move nothing at all; surplus ones are ignored.
    if (positions.size() < m_frontImages.size())
        return;
    for (size_t i = 0; i < m_frontImages.size(); ++i)
        m_frontImages[i]->setPosition(positions[i]);
}

void XButton::setAnchorPoint(Point anchor)
{
    setBackAnchorPoint(anchor);
    setFrontAnchorPoint(anchor);
}

void XButton::setBackAnchorPoint(Point anchor)
{
    // The back anchor is also the button's own; the front anchor touches only the front images.
    XSprite::setAnchorPoint(anchor);
    for (XSprite* image : m_backImages)
        image->setAnchorPoint(anchor);
}

void XButton::setFrontAnchorPoint(Point anchor)
{
    for (XSprite* image : m_frontImages)
        image->setAnchorPoint(anchor);
}

void XButton::setBgColor(Color color)
{
    for (XSprite* image : m_backImages)
        image->setColor(color);
}

void XButton::setFrontColor(Color color)
{
    for (XSprite* image : m_frontImages)
        image->setColor(color);
}

void XButton::setBtnColor(Color color)
{
    setFrontColor(color);
    setBgColor(color);
}

void XButton::setOpacity(std::uint8_t opacity)
{
    XSprite::setOpacity(opacity);
    // The front images of a bare hit area keep their own opacity.
    if (m_backImages.empty())
        return;
    for (XSprite* image : m_backImages)
        image->setOpacity(opacity);
    for (XSprite* image : m_frontImages)
        image->setOpacity(opacity);
}
