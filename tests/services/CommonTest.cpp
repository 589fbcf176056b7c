/*
 * Checks how the window size sets the view, its offsets and its scale, and how the device's memory
 * and processor choose the frame rate and the texture format.
 */
#include "services/Common.h"

#include "engine/gfx/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "support/GameFixture.h"

using namespace engine;
using ScreenProfileOnAHost = SceneFixture;

TEST(ScreenProfile, TheWindowsAspectChoosesTheView)
{
    // Offsets are in view units: 768 x 1024 gets a height of 800, so the scale is 1.28, the window
    // is 600 units wide and (600 - 480) / 2 = 60 remain on each side.
    const struct {
        Size window;
        int height, offsetX, offsetY;
    } cases[] = {{{1080, 1920}, 854, 0, 0}, {{768, 1024}, 800, 60, 0}, {{480, 800}, 800, 0, 0},
                 {{320, 480}, 720, 0, 0},   {{480, 1000}, 854, 0, 73}, {{1280, 720}, 720, 400, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width << "x" << c.window.height);
        View::instance().setFrameSize(c.window);
        Common::init();
        EXPECT_EQ(View::instance().designSize(), Size(480, c.height));
        EXPECT_EQ(Common::viewOffX(), c.offsetX);
        EXPECT_EQ(Common::viewOffY(), c.offsetY);
        EXPECT_EQ(Common::scissorScale(), View::instance().scale());
    }
    EXPECT_EQ(Common::getFpsRate(), 2) << "a host that answers nothing gets the fast profile";
}

TEST(ScreenProfile, ResizingKeepsTheViewAndFitsItAnew)
{
    View::instance().setFrameSize({480, 854});
    Common::init();
    Common::resize(1000, 427);
    EXPECT_EQ(Common::viewHeight(), 854);
    // 427 / 854 = 0.5, which makes the window 2000 units wide, and (2000 - 480) / 2 = 760.
    EXPECT_EQ(Common::scissorScale(), 0.5f);
    EXPECT_EQ(Common::viewOffX(), 760);
}

TEST_F(ScreenProfileOnAHost, LittleMemoryOrLittleCpuMakesASlowDevice)
{
    const struct {
        int megabytes, kilohertz, cores;
        // The cases sit at the limits: 512 MB is slow and 513 is not, and 2 x 1,000,000 kHz is
        // slow while 2 x 1,100,000 is not. A speed of 0 does not count as slow.
        bool slow;
    } cases[] = {
        {512, 2'000'000, 4, true}, {513, 1'000'000, 2, true}, {513, 1'100'000, 2, false}, {513, 0, 4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.megabytes << " MB, " << c.cores << " x " << c.kilohertz);
        setDevice(c.megabytes, c.kilohertz, c.cores);
        Common::init();
        EXPECT_EQ(Common::getFpsRate(), c.slow ? 1 : 2);
        EXPECT_EQ(Common::getAnimationInterval(), c.slow ? 1.0f / 35 : 1.0f / 60);
        EXPECT_EQ(Director::instance().frameInterval(), c.slow ? 1.0 / 35 : 1.0 / 60);
        // The smaller pixel format depends on memory alone; the device with the slow processor
        // keeps the default.
        EXPECT_EQ(Texture::defaultPixelFormat() == PixelFormat::Rgba4444, c.megabytes == 512);
    }
}
