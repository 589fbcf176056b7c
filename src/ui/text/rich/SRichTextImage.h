#pragma once

#include "engine/nodes/Sprite.h"
#include "services/graphics/TextureManager.h"

// A picture inside a rich text.
class SRichTextImage : public engine::Sprite {
public:
    // Null when the picture is missing.
    static SRichTextImage* create(const std::string& path)
    {
        SRichTextImage* image = engine::pooled<SRichTextImage>();
        return image->initWithTexture(TextureManager::getInstance()->cacheTexture(path)) ? image : nullptr;
    }
};
