#pragma once

#include "engine/nodes/SpriteBatch.h"

// The engine's sprite batch with the blend setter of the game's sprites.
class XSpriteBatchNode : public engine::SpriteBatch {
public:
    // The capacity is only a hint: a batch takes any number of sprites.
    static XSpriteBatchNode* createWithTexture(engine::Texture* texture, unsigned /*capacity*/ = 0)
    {
        return engine::make<XSpriteBatchNode>(texture);
    }

    void setBlendFuncParam(engine::BlendFactor source, engine::BlendFactor destination)
    {
        setBlend({source, destination});
    }
};
