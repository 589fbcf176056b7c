/*
 * Measures the device and its screen and turns the results into settings that the whole program
 * shares through s_device and s_view. Memory and processor decide the texture format and the frame
 * rate. The screen's aspect decides the height of a design view 480 wide, which is then scaled to
 * the real frame. The steps of init keep this order because fitView divides by the size that
 * chooseView sets. A later resize only fits the same view again.
 */
#include "services/Common.h"

#include "engine/core/Log.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "platform/PlatformFunction.h"
#include "services/util/XTool.h"

#include <algorithm>
#include <cstdlib>

using engine::logLine;
using engine::Size;

namespace {

constexpr float kLowMemoryMegabytes = 512;
// Cores times GHz.
constexpr double kLowPerformance = 2.1;
constexpr float kFastFps = 60;
constexpr float kSlowFps = 30;
// A slow device is paced a little above its nominal rate, to make up for the frames it drops.
constexpr float kSlowPace = kSlowFps + 5;
constexpr float kTicksPerSecond = 30;

constexpr int kViewWidth = 480;
constexpr int kShortHeight = 720;
constexpr int kTabletHeight = 800;
constexpr int kLongHeight = 854;
constexpr float kShortAspect = 1.5f;
constexpr float kTabletAspect = 1.3333334f;
constexpr float kLongAspect = 1.775f;
constexpr int kLongBottomBar = 14;
constexpr float kDesignScaleY = 1.1111112f;
constexpr float kTolerance = 0.001f;

float megabytes(int64_t bytes)
{
    return static_cast<float>(bytes) / 1024 / 1024;
}

// Cuts the last comma and what follows off the text, and gives what followed.
std::string takeLastField(std::string& text)
{
    const size_t comma = text.rfind(',');
    // Without a comma the text stays as it is and the result is empty, which the caller reads as
    // 0.
    if (comma == std::string::npos)
        return {};
    std::string field = text.substr(comma + 1);
    text.erase(comma);
    return field;
}

// The fields are read from the end: the number of cores comes last and the clock in kHz before it,
// so the two calls must keep their order. "x,1000000,2" gives 1 GHz times 2, which is 2.0 and low;
// with 1200000 it is 2.4 and not low. Missing or unreadable numbers give 0, which does not count
// as low.
bool isLowPerformance(std::string cpuData)
{
    if (cpuData.empty())
        return false;
    const int cores = std::atoi(takeLastField(cpuData).c_str());
    const double clock = std::strtod(takeLastField(cpuData).c_str(), nullptr) / 1'000'000;
    const double performance = clock * cores;
    const bool low = performance > 0 && performance < kLowPerformance;
    logLine("[Common init] cpu info  num:%d frequency:%.2f isLowPerformance:%d", cores, clock, low);
    return low;
}

} // namespace

Common::Device Common::s_device;
Common::View Common::s_view;

void Common::init()
{
    judgeDevice();
    const Size frame = engine::View::instance().frameSize();
    chooseView(frame);
    fitView(frame);
}

// The design height stays as chosen at the start, so layouts made for it still hold. A new aspect
// shows only in the scales and offsets.
void Common::resize(int width, int height)
{
    const Size frame(width, height);
    engine::View::instance().setFrameSize(frame);
    fitView(frame);
}

void Common::judgeDevice()
{
    PlatformFunction* device = XTool::getSharedPlatformFunction();
    const float freeMemory = megabytes(device->getLeftMemory());
    const float totalMemory = megabytes(device->getTotalMemory());
    logLine("[Common init] memory status: %.1fMB / %.1fMB", freeMemory, totalMemory);
    const std::string cpuData = PlatformFunction::orEmpty(device->getCpuData());
    logLine("[Common init] cpu data:%s", cpuData.c_str());
    const std::string systemInfo = PlatformFunction::orEmpty(device->getDeviceSystemInfo());
    logLine("[Common init] deviceInfo:%s", systemInfo.c_str());

    // A total of 0 or less counts as unknown, not as low. Low memory alone also makes the
    // processor count as slow, and its data is then not examined.
    const bool lowMemory = totalMemory > 0 && totalMemory <= kLowMemoryMegabytes;
    const bool lowCpu = lowMemory || isLowPerformance(cpuData);
    s_device.model9100 = systemInfo.find("GT-I9100") != std::string::npos;
    logLine("[Common init] isLowMemory:%d isLowCpu:%d is9100:%d", lowMemory, lowCpu, s_device.model9100);

    setSmallMemory(lowMemory);
    setLowCpu(lowCpu);
    const int format = static_cast<int>(engine::Texture::defaultPixelFormat());
    logLine("[Common init] texture format: %d / %d", format, format);
}

void Common::setSmallMemory(bool smallMemory)
{
    s_device.smallMemory = smallMemory;
    // Rgba4444 takes two bytes a pixel instead of four, which halves the memory of a texture at
    // the cost of colour depth.
    engine::Texture::setDefaultPixelFormat(smallMemory ? engine::PixelFormat::Rgba4444
                                                       : engine::PixelFormat::Rgba8888);
}

// A slow device gets a nominal 30 fps and a rate of 1, a fast one 60 and 2. Only the interval uses
// the pace, so a slow device is timed at 1/35 second while fps still says 30.
void Common::setLowCpu(bool lowCpu)
{
    const float pace = lowCpu ? kSlowPace : kFastFps;
    s_device.lowCpu = lowCpu;
    s_device.fps = lowCpu ? kSlowFps : kFastFps;
    s_device.fpsRate = s_device.fps / kTicksPerSecond;
    s_device.animationInterval = 1.0f / pace;
    engine::Director::instance().setFrameInterval(1.0 / pace);
}

void Common::chooseView(Size frame)
{
    const float aspect = frame.height / frame.width;
    s_view = {.width = kViewWidth,
              .uiScale = 1,
              .designScaleX = 1,
              .designScaleY = kDesignScaleY,
              .longScreen = true};
    // The tablet test comes first because 1.333 is also below kShortAspect and would get the short
    // view. A frame of 640 by 960 gets 720, 720 by 1280 gets 854, and 480 by 800 falls between and
    // keeps its own proportion, which gives 800.
    if (std::abs(aspect - kTabletAspect) < kTolerance) {
        s_view.height = kTabletHeight;
    } else if (aspect <= kShortAspect) {
        s_view.height = kShortHeight;
        s_view.longScreen = false;
    } else if (aspect >= kLongAspect) {
        s_view.height = kLongHeight;
        s_view.bottomBarHeight = kLongBottomBar;
    } else {
        s_view.height = static_cast<int>(kViewWidth / frame.width * frame.height);
    }
}

void Common::fitView(Size frame)
{
    const Size view = viewSize();
    s_view.scaleX = frame.width / view.width;
    s_view.scaleY = frame.height / view.height;
    // The larger scale makes the view cover the frame, the smaller one makes it fit inside.
    s_view.scale = std::max(s_view.scaleX, s_view.scaleY);
    s_view.scissorScale = std::min(s_view.scaleX, s_view.scaleY);

    s_view.offsetX = s_view.offsetY = 0;
    // The offset is half of what the frame has beyond the view, in design points. A 480 by 720
    // view in a 960 by 1600 frame has scales 2 and 2.22; the frame is 800 points high, so offsetY
    // is 40. Scales that differ by less than the tolerance leave both at 0.
    if (s_view.scaleY - s_view.scaleX >= kTolerance)
        s_view.offsetY = std::lround((view.width / frame.width * frame.height - view.height) * 0.5f);
    else if (s_view.scaleX - s_view.scaleY >= kTolerance)
        s_view.offsetX = std::lround((view.height / frame.height * frame.width - view.width) * 0.5f);

    // Logged before and after the design size is set, so the two lines show the old and the new
    // winSize.
    printWinsize();
    engine::View::instance().setDesignSize(view);
    printWinsize();
}

// Half of the height beyond the short view: 0 for 720 and 67 for 854.
int Common::viewAdjustOffY()
{
    return (s_view.height - kShortHeight) / 2;
}

// This judges the shape of the view, not the model. 854 / 480 is 1.779, within 0.01 of
// kLongAspect, so any screen given the long height passes, while 800 / 480 does not.
bool Common::isIPhone5()
{
    return std::abs(kLongAspect - viewSize().height / viewSize().width) < 0.01f;
}

void Common::printWinsize()
{
    const Size window = engine::View::instance().designSize();
    const Size frame = engine::View::instance().frameSize();
    logLine("[Common init] winSize:(%.0f, %.0f) viewSize:(%d, %d) frameSize:(%.0f, %.0f) viewOff:(%d, %d) "
            "viewScale:(%.2f, %.2f)",
            window.width, window.height, s_view.width, s_view.height, frame.width, frame.height,
            s_view.offsetX, s_view.offsetY, s_view.scaleX, s_view.scaleY);
}
