#pragma once

#include "engine/core/Geometry.h"

// The screen profile: how the game is laid out and how fast it runs on this device, decided once at
// start-up. The design view is 480 points wide and 720 to 854 high, by the window's aspect.
// Until init() has run, the timing is that of a fast device and the view is empty.
class Common {
public:
    Common() = delete;

    static void init();
    // Fits the view that init() chose into a new frame, given in pixels.
    static void resize(int width, int height);

    static float getFps() { return s_device.fps; }
    // Frames per tick of 1/30 s: 2 on a fast device, 1 on a slow one.
    static float getFpsRate() { return s_device.fpsRate; }
    // Seconds per frame, divided in single precision: frame counts made from it depend on that rounding.
    static double getAnimationInterval() { return s_device.animationInterval; }
    static bool isLowCpu() { return s_device.lowCpu; }
    static bool is9100() { return s_device.model9100; }

    static int viewWidth() { return s_view.width; }
    static int viewHeight() { return s_view.height; }
    static engine::Point viewCenter() { return {float(s_view.width >> 1), float(s_view.height >> 1)}; }
    // The letterbox margins, in design points.
    static int viewOffX() { return s_view.offsetX; }
    static int viewOffY() { return s_view.offsetY; }
    static float uiScale() { return s_view.uiScale; }
    // Pixels per design point.
    static float scissorScale() { return s_view.scissorScale; }

    // The battle tables are written for a field of 640 x 960; these bring them into the view.
    static float getWidthScale() { return 0.75f; }
    static float getHeightScale() { return s_view.height / 960.0f; }

    static float getScissorFixOffWidth() { return s_scissorFixOffWidth; }
    static float getScissorFixScale() { return s_scissorFixScale; }
    static void setScissorFixOffWidth(float width) { s_scissorFixOffWidth = width; }
    static void setScissorFixScale(float scale) { s_scissorFixScale = scale; }

    static void setSmallMemory(bool smallMemory);
    static void setLowCpu(bool lowCpu);

    // No screen uses these.
    static bool isSmallMemory() { return s_device.smallMemory; }
    static engine::Size viewSize() { return {float(s_view.width), float(s_view.height)}; }
    static float viewScaleX() { return s_view.scaleX; }
    static float viewScaleY() { return s_view.scaleY; }
    static float viewScale() { return s_view.scale; }
    static float designScale() { return s_view.designScaleY; }
    static float designScaleX() { return s_view.designScaleX; }
    static float designScaleY() { return s_view.designScaleY; }
    static float uiScaleX() { return s_view.uiScale; }
    static float uiScaleY() { return s_view.uiScale; }
    static float getCommonResScale() { return s_view.uiScale; }
    static bool isLongScreen() { return s_view.longScreen; }
    static int utilitesBottomUIHight() { return s_view.bottomBarHeight; }
    static int viewAdjustOffY();
    static bool isIPhone5();
    static void printWinsize();

private:
    struct Device {
        bool smallMemory = false;
        bool lowCpu = false;
        bool model9100 = false;
        float fps = 60;
        float fpsRate = 2;
        double animationInterval = 1.0f / 60.0f;
    };
    struct View {
        int width = 0;
        int height = 0;
        float scaleX = 0;
        float scaleY = 0;
        float scale = 0;
        float scissorScale = 1;
        int offsetX = 0;
        int offsetY = 0;
        float uiScale = 0;
        float designScaleX = 0;
        float designScaleY = 0;
        bool longScreen = false;
        int bottomBarHeight = 0;
    };

    static void judgeDevice();
    static void chooseView(engine::Size frame);
    static void fitView(engine::Size frame);

    static Device s_device;
    static View s_view;
    static inline float s_scissorFixOffWidth = 0;
    static inline float s_scissorFixScale = 1;
};
