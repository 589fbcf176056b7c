/*
 * Gives a test a GL window, a root node and frames it runs by hand. step moves time without
 * drawing, and render draws without moving time, so shows judges the frame of the latest render
 * call.
 */
#include "support/GlFixture.h"

#include "engine/gfx/Renderer.h"
#include "engine/io/Files.h"
#include "engine/scene/View.h"

using namespace engine;

void GlFixture::SetUp()
{
    Files::setResourceRoot(m_resources.path());
    openWindow(kViewSide, kViewSide);
    m_root = Node::create();
    m_root->onEnter();
}

void GlFixture::TearDown()
{
    m_root->onExit();
    m_root->cleanup();
    m_root = nullptr;
    // Releases pooled objects while m_surface is still open, because textures need their GL
    // context to be deleted.
    Object::drainPool();
}

void GlFixture::openWindow(int width, int height)
{
    // Closes the old surface before the new one opens; assignment alone would have both open for a
    // moment.
    m_surface.reset();
    std::string error;
    m_surface = GlSurface::open("test", width, height, GlSurface::Mode::Offscreen, error);
    ASSERT_TRUE(m_surface) << error;
    View::instance().setFrameSize({width, height});
    View::instance().setDesignSize({kViewSide, kViewSide});
}

void GlFixture::step(int frames)
{
    constexpr float kFrameTime = 1.0f / 60;
    for (int i = 0; i < frames; ++i) {
        Node::stepAllActions(kFrameTime);
        Scheduler::instance().tick(kFrameTime);
        Object::drainPool();
    }
}

int GlFixture::render()
{
    Renderer& renderer = Renderer::instance();
    renderer.beginFrame(View::instance());
    m_root->visit({});
    renderer.endFrame();
    m_frame = renderer.readFrame();
    return renderer.drawCalls();
}

testing::AssertionResult GlFixture::shows(int x, int y, Color color) const
{
    constexpr int kTolerance = 3;
    // Image rows count from the top, so in a frame 100 high y = 0 reads row 99.
    const Color seen = m_frame.at(x, m_frame.height() - 1 - y);
    // Each channel may be off by 3: 252 passes for 255, 251 does not.
    if (std::max({abs(seen.r - color.r), abs(seen.g - color.g), abs(seen.b - color.b)}) <= kTolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the pixel is " << +seen.r << ", " << +seen.g << ", " << +seen.b;
}

Texture* GlFixture::solid(Color color, int width, int height)
{
    Image image(width, height, color, Image::Alpha::Straight);
    image.premultiply();
    return Texture::create(image);
}

Image GlFixture::quadrants()
{
    Image image(20, 20);
    for (int row = 0; row < 20; ++row) {
        for (int column = 0; column < 20; ++column)
            image.at(column, row) = row < 10 ? (column < 10 ? kRed : kGreen) : (column < 10 ? kBlue : kWhite);
    }
    return image;
}
