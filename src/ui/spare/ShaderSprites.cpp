/*
 * Gives sprites their shader programs and passes their state on as uniforms. A sprite takes its
 * texture first, then initProgram chooses the program. The programs belong to the shared manager,
 * so each draw writes the sprite's own values before Sprite draws; otherwise those of the sprite
 * drawn before would still apply.
 */
#include "ui/spare/ShaderSprites.h"

#include "services/graphics/ShaderManager.h"
#include "services/graphics/TextureManager.h"

using namespace engine;

namespace {

constexpr float kGainPerLightLevel = 0.1f;

const ShaderManager& shaders()
{
    ShaderManager* manager = ShaderManager::getInstance();
    // Requested on every access, so no sprite relies on an earlier loading step.
    manager->loadShader();
    return *manager;
}

} // namespace

bool ShaderSprite::init(Texture* texture)
{
    if (!initWithTexture(texture))
        return false;
    initProgram();
    return true;
}

GraySprite* GraySprite::create(const std::string& path)
{
    return createWithTexture(TextureManager::getInstance()->cacheTexture(path));
}

void GraySprite::initProgram()
{
    setProgram(shaders().getShaderGray()->program);
}

void GraySprite::draw(const Transform& toWorld)
{
    getProgram()->setUniform(shaders().getShaderGray()->effectLocation, m_gray ? 1 : 0);
    Sprite::draw(toWorld);
}

LightSprite* LightSprite::create(const std::string& path)
{
    return createWithTexture(TextureManager::getInstance()->cacheTexture(path));
}

void LightSprite::initProgram()
{
    setProgram(shaders().getShaderLight()->program);
}

void LightSprite::draw(const Transform& toWorld)
{
    const ShaderLight& light = *shaders().getShaderLight();
    getProgram()->setUniform(light.effectLocation, m_level);
    // The default level of 20 gives a factor of 2.
    getProgram()->setUniform(light.factorLocation, m_level * kGainPerLightLevel);
    getProgram()->setUniform(light.alphaLocation, getOpacity() / 255.0f);
    Sprite::draw(toWorld);
}
