/*
 * Checks the colours that the shader programs produce, by drawing small sprites of one colour and
 * reading back a pixel. The fire and colour matrix tests set uniforms on the program itself, while
 * the grey and light tests go through sprites that carry their own setting.
 */
#include "services/graphics/ShaderManager.h"

#include "support/GlFixture.h"
#include "ui/spare/ShaderSprites.h"

using namespace engine;

namespace {

// (0.9, 0.5, 0.1), of luma 0.574.
constexpr Color kOrange{230, 128, 26};

class Shaders : public GlFixture {
protected:
    ShaderManager* loaded()
    {
        ShaderManager::getInstance()->loadShader();
        return ShaderManager::getInstance();
    }
};

} // namespace

TEST_F(Shaders, EveryFireEffectGivesItsColourAndSparesEmptyTexels)
{
    // The position in this list is the effect's number; effect 0 leaves the colour as it was.
    const Color expected[] = {kOrange,         {255, 185, 0},   {255, 223, 0},   {107, 107, 255},
                              {255, 204, 102}, {230, 128, 102}, {160, 178, 176}, {108, 108, 208},
                              {255, 204, 26},  {255, 128, 26}};
    const ShaderFire* fire = loaded()->getShaderFire();
    add(Sprite::createWithTexture(solid(kOrange)), {10, 10})->setProgram(fire->program);
    add(Sprite::createWithTexture(solid({0, 0, 0, 0})), {30, 10})->setProgram(fire->program);
    // Both sprites use this program, so one uniform serves them both.
    fire->program->setUniform(fire->valueLocation, 0.3f);
    for (int effect = 0; effect < std::ssize(expected); ++effect) {
        fire->program->setUniform(fire->effectLocation, effect);
        render();
        EXPECT_TRUE(shows(10, 10, expected[effect])) << "effect " << effect;
        EXPECT_TRUE(shows(30, 10, kBlack));
    }
}

TEST_F(Shaders, SpritesThatShareTheGreyProgramKeepTheirOwnSwitch)
{
    Texture* red = solid(kRed);
    add(GraySprite::createWithTexture(red), {10, 10})->setGray(true);
    add(GraySprite::createWithTexture(red), {30, 10});
    render();
    // Pure red has a luma of 0.299, and 0.299 x 255 = 76.
    EXPECT_TRUE(shows(10, 10, {76, 76, 76}));
    EXPECT_TRUE(shows(30, 10, kRed));
}

TEST_F(Shaders, LightBrightensOnlyTexelsThatAreMostlyOpaque)
{
    add(LightSprite::createWithTexture(solid(kOrange)), {10, 10})->setLightLevel(2);
    add(LightSprite::createWithTexture(solid({200, 100, 0, 102})), {30, 10});
    render();
    EXPECT_TRUE(shows(10, 10, {254, 139, 9}));
    // An alpha of 102 is 0.4, so the colour is merely blended over black: 200 x 0.4 = 80 and 100 x
    // 0.4 = 40.
    EXPECT_TRUE(shows(30, 10, {80, 40, 0}));
}

TEST_F(Shaders, ColourMatrixIgnoresTheTint)
{
    const ShaderHue* hue = loaded()->getShaderHue();
    Sprite* sprite = add(Sprite::createWithTexture(solid(kOrange)), {10, 10});
    sprite->setProgram(hue->program);
    sprite->setColor(kBlack);
    // The rows move the channels round: red takes the blue value 26, green the red 230 and blue
    // the green 128. The black tint would give black if it counted.
    hue->program->setUniform(hue->hueLocation, Matrix3{0, 1, 0, 0, 0, 1, 1, 0, 0});
    hue->program->setUniform(hue->alphaLocation, 1.0f);
    render();
    EXPECT_TRUE(shows(10, 10, {26, 230, 128}));
}
