/*
 * Renders small scenes and reads single pixels back, so blending, clipping, hue and highlight are
 * judged by what reaches the window. A test adds nodes under the fixture's root, calls render()
 * and asks shows() about points, with y counted upwards from a black ground. The opacity and
 * texture rectangle tests need no frame and question the sprite directly.
 */
#include "services/graphics/XSprite.h"

#include "engine/nodes/ColorLayer.h"
#include "support/GlFixture.h"

using namespace engine;

using XSpriteTest = GlFixture;

TEST_F(XSpriteTest, BlendPresetsGiveTheirColours)
{
    // Premultiplied, the source 200,100,0 at alpha 128 is 100,50,0. Over a ground of 100 the first
    // preset adds it whole, 100 + 100 = 200. The second weighs it by its alpha once more, 50 + 100
    // = 150. The third weighs it by the ground, 100 * 100 / 255 + 100 = 139.
    const struct {
        void (XSprite::*preset)();
        Color expected;
    } cases[] = {{&XSprite::setBlendFuncOverlay, {200, 150, 100}},
                 {&XSprite::setBlendFuncTest, {150, 125, 100}},
                 {&XSprite::setBlendFuncDstColorAlpha, {139, 120, 100}}};

    add(ColorLayer::create({100, 100, 100}));
    XSprite* sprite = add(XSprite::createWithTexture(solid({200, 100, 0, 128})), {50, 50});
    render();
    EXPECT_TRUE(shows(50, 50, {150, 100, 50}));
    for (const auto& c : cases) {
        (sprite->*c.preset)();
        render();
        EXPECT_TRUE(shows(50, 50, c.expected));
    }

    sprite->setTexture(Texture::create(Image(2, 2, kRed, Image::Alpha::Straight)));
    sprite->setBlendFuncTest();
    EXPECT_EQ(sprite->getBlend(), kBlendStraight);
}

TEST_F(XSpriteTest, ScissorClipsChildrenInALetterboxedWindowAndNoLaterSibling)
{
    // The view is drawn at twice its size between bars of 50, so the scissor runs from 10 * 2 + 50
    // = 70 up to, but not including, 40 * 2 + 50 = 130.
    openWindow(300, 200);
    XSprite* clip = add(XSprite::create());
    clip->addChild(ColorLayer::create(kRed));
    clip->setScissorRect({10, 20, 30, 40});
    add(ColorLayer::create(kGreen, 200, 5), {-50, 0});
    render();

    EXPECT_TRUE(shows(70, 40, kRed));
    EXPECT_TRUE(shows(129, 119, kRed));
    for (const Point outside : {Point(69, 40), Point(70, 39), Point(130, 119), Point(129, 120)})
        EXPECT_TRUE(shows(outside.x, outside.y, kBlack));
    EXPECT_TRUE(shows(50, 5, kGreen));
    EXPECT_TRUE(shows(49, 5, kBlack)) << "nothing is drawn on the bars";
}

TEST_F(XSpriteTest, RelativeScissorShrinksAboutItsCentreWithTheAncestors)
{
    XSprite* clip = add(XSprite::create());
    clip->addChild(ColorLayer::create(kRed, 200, 200));
    clip->setRelativeScissorRect({20, 20, 40, 40});
    // The centre 40,40 stays put while the sides halve from 40 to 20, which leaves 30 to 50 on
    // both axes.
    m_root->setScale(0.5f);
    render();
    EXPECT_TRUE(shows(30, 49, kRed));
    EXPECT_TRUE(shows(29, 49, kBlack));
    EXPECT_TRUE(shows(30, 50, kBlack));
}

TEST_F(XSpriteTest, HueTurnsEachSpriteOnItsOwnAndEqualHuesShareADrawCall)
{
    writePicture("red.png", Image(10, 10, kRed));
    add(XSprite::createWithHue("red.png", 120), {10, 10});
    add(XSprite::createWithHue("red.png", 120), {30, 10})->setOpacity(128);
    add(XSprite::createWithHue("red.png", 240), {50, 10});

    // The two sprites turned by 120 share a call although their opacities differ; the one turned
    // by 240 needs its own.
    EXPECT_EQ(render(), 2);
    EXPECT_TRUE(shows(10, 10, kGreen));
    EXPECT_TRUE(shows(30, 10, {0, 128, 0}));
    EXPECT_TRUE(shows(50, 10, kBlue));
    EXPECT_FALSE(XSprite::createWithHue("red.png", 0)->getProgram());
}

TEST_F(XSpriteTest, HighlightCopyIsBrighterAndKeepsItsEmptyCorners)
{
    Image image(20, 20, {250, 100, 0, 128}, Image::Alpha::Straight);
    image.at(0, 0).a = 0;
    writePicture("button.png", image);
    XSprite* source = XSprite::create("button.png");
    add(XSprite::getHighlightSprite(source), {10, 10});
    render();

    // Premultiplied, the picture is 125,50,0. Each channel gains 25 but is capped at the alpha, so
    // 150 becomes 128.
    EXPECT_TRUE(shows(10, 10, {128, 75, 25}));
    EXPECT_TRUE(shows(0, 19, kBlack));
    EXPECT_EQ(source->getAnchorPoint(), kAnchorCenter);
}

TEST_F(XSpriteTest, OpacityIsCopiedDownButStopsAtAPlainNode)
{
    XSprite* parent = XSprite::create();
    XSprite* child = XSprite::create();
    XSprite* grandchild = XSprite::create();
    XSprite* sheltered = XSprite::create();
    parent->addChild(child);
    child->addChild(grandchild);
    parent->addChild(Node::create(), 0, 1);
    parent->getChildByTag(1)->addChild(sheltered);
    // Overwritten by the parent's 128 below, not multiplied with it.
    child->setOpacity(10);

    parent->setOpacity(128);
    EXPECT_EQ(grandchild->getOpacity(), 128);
    EXPECT_EQ(sheltered->getOpacity(), kOpaque);
}

TEST_F(XSpriteTest, ProgressAndTilesAreMeasuredOnTheWholeTexture)
{
    XSprite* sprite = XSprite::createWithTexture(solid(kRed, 128, 96));
    sprite->setTile(5, 32, 32);
    EXPECT_EQ(sprite->getTextureRect(), Rect(32, 32, 32, 32));
    // Counted back from the last of the twelve tiles: 11 - 1 = 10, which is row 2, column 2.
    sprite->setReverseTitle(1, 32, 32);
    EXPECT_EQ(sprite->getTextureRect(), Rect(64, 64, 32, 32));
    for (const auto& [progress, width] : {std::pair(0.25f, 32), {-0.2f, 0}, {1.5f, 128}}) {
        sprite->setProgress(progress);
        EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, width, 96));
    }
}
