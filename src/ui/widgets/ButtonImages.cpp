/*
 * Builds the image lists that buttons are made from, out of one picture, three pictures or a strip
 * cut in two. The lists pass through completeOrEmpty(), so a caller gets either a full set or
 * nothing. Tinting and scaling change the sprites in place, which is why the variants that use
 * them make a separate sprite for each state.
 */
#include "ui/widgets/ButtonImages.h"

#include "services/graphics/TextureManager.h"
#include "services/graphics/XSprite.h"

#include <algorithm>

using namespace engine;

namespace buttonImages {

namespace {

constexpr size_t kPressed = 1;
constexpr size_t kDisabled = 2;
constexpr Color kDisabledTint{120, 120, 120};
constexpr float kPressedScale = 0.97f;

List completeOrEmpty(const List& images)
{
    return isComplete(images) ? images : List();
}

List withDimmedDisabled(const List& images)
{
    // The disabled sprite must not also stand in another place of the list, or that state would be
    // dimmed with it. An empty list passes through as it is.
    if (!images.empty())
        images[kDisabled]->setColor(kDisabledTint);
    return images;
}

} // namespace

bool isComplete(const List& images)
{
    return images.size() >= kCount && std::ranges::count(images, nullptr) == 0;
}

List same(XSprite* image)
{
    // One sprite fills the three places, so a change to it shows in every state. A null image
    // gives the empty list.
    return completeOrEmpty(List(kCount, image));
}

List separate(const std::string& normal, const std::string& pressed, const std::string& disabled)
{
    return completeOrEmpty({XSprite::create(normal), XSprite::create(pressed), XSprite::create(disabled)});
}

List highlighted(const std::string& path)
{
    XSprite* normal = XSprite::create(path);
    return withDimmedDisabled(
        completeOrEmpty({normal, XSprite::getHighlightSprite(normal), XSprite::create(path)}));
}

List shrinking(const std::string& path)
{
    const List images = separate(path, path, path);
    if (!images.empty())
        images[kPressed]->setScale(kPressedScale);
    return images;
}

List strip(const std::string& path, const char* disabled)
{
    Texture* texture = TextureManager::getInstance()->cacheTexture(path);
    if (!texture)
        return {};
    const Size size = texture->getContentSize();
    const Rect upper(0, 0, size.width, size.height / 2);
    // In a strip 80 high, the upper half covers 0 to 40 and the lower one 40 to 80.
    const Rect lower = upper.movedBy({0, upper.height});
    return completeOrEmpty(
        {XSprite::createWithTexture(texture, upper), XSprite::createWithTexture(texture, lower),
         disabled ? XSprite::create(disabled) : XSprite::createWithTexture(texture, lower)});
}

List dimmedStrip(const std::string& path, const char* disabled)
{
    // A disabled picture of its own keeps its colours.
    return disabled ? strip(path, disabled) : withDimmedDisabled(strip(path, nullptr));
}

} // namespace buttonImages
