/*
 * Draws small scenes off the node tree and checks single pixels, whole frames and the number of
 * draw calls. Nodes go in through the fixture's add, render draws them and returns the number of
 * calls, and shows compares a pixel of that frame, with y counted upwards. Positions are chosen so
 * that an error in a transform, an order or a blend changes the colour at a tested point.
 */
#include "engine/gfx/Renderer.h"
#include "engine/gfx/TextureCache.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/SpriteBatch.h"
#include "support/GlFixture.h"

#include <algorithm>

using namespace engine;

using Rendering = GlFixture;

TEST_F(Rendering, SpritesFollowTheirOwnAndTheirParentsTransforms)
{
    const struct {
        float rotation, scaleX;
        bool flipY;
        Color topLeft, topRight;
    } cases[] = {{0, 1, false, kRed, kGreen},
                 {90, 1, false, kBlue, kRed},
                 {0, -1, false, kGreen, kRed},
                 {0, 1, true, kBlue, kWhite}};

    Node* parent = add(Node::create(), {10, 10});
    parent->setScale(2);
    Sprite* sprite = Sprite::createWithTexture(Texture::create(quadrants()));
    sprite->setPosition(20, 20);
    // The sprite's centre lands at 10 + 2 * 20 = 50, and its 20 pixels become 40, so it covers 30
    // to 70. The tested points lie just inside two corners and just outside the left edge.
    parent->addChild(sprite);
    for (const auto& c : cases) {
        sprite->setRotation(c.rotation);
        sprite->setScaleX(c.scaleX);
        sprite->setFlipY(c.flipY);
        render();
        EXPECT_TRUE(shows(31, 68, c.topLeft));
        EXPECT_TRUE(shows(68, 68, c.topRight));
        EXPECT_TRUE(shows(29, 68, kBlack));
    }
}

// The layers share their left edge and differ in width, so each shows where those in front of it
// end. At x = 5 the half-transparent white lies over green and gives 128, 255, 128. It was added
// after the green at the same z, so it is in front.
TEST_F(Rendering, NegativeZIsBehindTheParentAndLaterSiblingsAreInFront)
{
    Node* parent = add(ColorLayer::create(kRed, 40, 10));
    parent->addChild(ColorLayer::create(kGreen, 20, 10), 1);
    parent->addChild(ColorLayer::create({255, 255, 255, 128}, 10, 10), 1);
    parent->addChild(ColorLayer::create(kBlue, 60, 10), -1);

    EXPECT_EQ(render(), 1);
    EXPECT_TRUE(shows(5, 5, {128, 255, 128}));
    EXPECT_TRUE(shows(15, 5, kGreen));
    EXPECT_TRUE(shows(30, 5, kRed));
    EXPECT_TRUE(shows(50, 5, kBlue));
}

TEST_F(Rendering, OnlyAVisibleChangeOfTextureOrBlendCostsADrawCall)
{
    Texture* red = solid(kRed);
    for (int i = 0; i < 5000; ++i) {
        add(Sprite::createWithTexture(red), {i < 4999 ? 20 : 80, 20});
        // These sprites have textures of their own but lie off the screen, so they must not
        // interrupt the run of red ones.
        if (i % 100 == 0)
            add(Sprite::createWithTexture(solid(kGreen)), {-20, 20});
    }
    EXPECT_EQ(render(), 2) << "the stream fills up once";
    // The last red sprite stands apart from the others, which shows that what follows the full
    // stream is drawn too.
    EXPECT_TRUE(shows(80, 20, kRed));

    SpriteBatch* batch = add(SpriteBatch::create(red));
    batch->setBlend({BlendFactor::One, BlendFactor::One});
    batch->addChild(Sprite::createWithTexture(red));
    // The texture is the same as before, so the one extra call comes from the blend alone.
    EXPECT_EQ(render(), 3);
}

TEST_F(Rendering, PreparingAMaterialTouchesNoPixelAndCostsTheNextFrameNothing)
{
    add(ColorLayer::create(kRed, 50, 100));
    add(Sprite::createWithTexture(solid(kGreen)), {75, 50});
    const int calls = render();
    const Image drawn = m_frame;

    Renderer& renderer = Renderer::instance();
    for (const Blend blend : {kBlendPremultiplied, Blend{BlendFactor::One, BlendFactor::One},
                              Blend{BlendFactor::DstColor, BlendFactor::DstAlpha}})
        renderer.prepare(*solid(kBlue), blend);
    // Compares the whole frame without rendering again, so any pixel that the preparation touched
    // would show.
    EXPECT_TRUE(std::ranges::equal(renderer.readFrame().pixels(), drawn.pixels()));
    EXPECT_EQ(render(), calls);
    EXPECT_TRUE(shows(25, 50, kRed));
    EXPECT_TRUE(shows(75, 50, kGreen));
}

TEST_F(Rendering, RenderTextureKeepsWhatWasDrawnUprightAndLeavesTheWindowAlone)
{
    Sprite* picture = Sprite::createWithTexture(Texture::create(quadrants()));
    picture->setPosition(10, 10);
    RenderTexture* canvas = add(RenderTexture::create(30, 20), {50, 50});
    canvas->begin();
    // The picture is not in the scene. It is drawn by hand between begin and end, and so belongs
    // to the canvas alone.
    picture->visit({});
    canvas->end();

    const Image image = canvas->readImage();
    EXPECT_EQ(image.at(2, 2), kRed);
    EXPECT_EQ(image.at(15, 15), kWhite);
    EXPECT_EQ(image.at(25, 2).a, 0);
    render();
    // The canvas covers 35 to 65 across and 40 to 60 upwards, so this point is 3 pixels from its
    // left and top edges, in the red quarter. An upside-down canvas would show blue.
    EXPECT_TRUE(shows(38, 57, kRed));
    // The picture would cover this point if it had been drawn into the window.
    EXPECT_TRUE(shows(5, 5, kBlack));
}

// A new context has none of the old one's textures or programs. The scene holds a texture from a
// file, one made in memory, a program with a set uniform and a label's glyphs, and all have to
// come back without being created again by the test.
TEST_F(Rendering, TexturesAndProgramsSurviveANewContext)
{
    writePicture("a.png", quadrants());
    Texture::setDefaultPixelFormat(PixelFormat::Rgba4444);
    add(Sprite::createWithTexture(TextureCache::instance().load("a.png")), {10, 10});
    Program* program =
        Program::create("uniform float u_b; void main() { gl_FragColor = vec4(0, 0, u_b, 1); }");
    // The program ignores the red texture and paints blue by this value. Blue after the new
    // context therefore proves that the uniform was set again as well.
    program->setUniform(program->uniformLocation("u_b"), 1.0f);
    add(Sprite::createWithTexture(solid(kRed)), {50, 50})->setProgram(program);
    add(Label::create("苍鹭", "", 20), {50, 80});
    render();
    // Keeps a copy, because the next render replaces m_frame.
    const Image before = m_frame;

    ASSERT_TRUE(m_surface->recreateContext());
    render();
    EXPECT_TRUE(shows(15, 15, kGreen));
    EXPECT_TRUE(shows(50, 50, kBlue));
    EXPECT_TRUE(std::ranges::equal(before.pixels(), m_frame.pixels()));
}

TEST_F(Rendering, TheCacheDropsATextureOnlyWhenNothingShowsIt)
{
    TextureCache& cache = TextureCache::instance();
    writePicture("a.png", quadrants());
    Sprite* sprite = add(Sprite::createWithTexture(cache.load("a.png")));
    render();
    step();
    cache.removeUnused();
    // The sprite on the stage still holds the texture, so the cache has to keep it.
    EXPECT_TRUE(cache.find("a.png"));

    sprite->removeFromParent();
    step();
    cache.removeUnused();
    EXPECT_FALSE(cache.find("a.png"));
}

TEST_F(Rendering, AnOutlinedChineseLabelFillsItsMeasuredBoxInOneDrawCall)
{
    // Four red copies, each shifted by 3 pixels, lie behind the white label and form its outline.
    // All five labels must still fit into one draw call.
    for (const Point offset : {Point(3, 0), Point(-3, 0), Point(0, 3), Point(0, -3)})
        add(Label::create("一口", "", 40), Point(50, 50) + offset)->setColor(kRed);
    Label* label = add(Label::create("一口", "", 40), {50, 50});
    EXPECT_EQ(label->getContentSize(), Size(80, 48));
    EXPECT_EQ(Font::measure("一口", 40), Size(80, 48));

    EXPECT_EQ(render(), 1);
    // The stroke of 一 lies across the middle of the line, where a missing glyph's box would be hollow.
    EXPECT_TRUE(shows(30, 50, kWhite));
    // Just above the white stroke, the copy that was moved up by 3 pixels shows through.
    EXPECT_TRUE(shows(30, 54, kRed));
    EXPECT_TRUE(shows(30, 62, kBlack));
    // The box spans 10 to 90, so the second character is centred at 70, where 口 is hollow.
    EXPECT_TRUE(shows(70, 50, kBlack));

    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size());
}
