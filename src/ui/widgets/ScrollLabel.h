#pragma once

#include "services/graphics/XSprite.h"

class CallbackStruct;

// A counter of two digits that roll like the wheels of a slot machine and stop on given values; the right
// wheel slows down as it goes. It starts rolling when it is made. Times are seconds.
class ScrollLabel : public XSprite {
public:
    // A roll is one turn of a wheel, a run all its turns. The style is AtlasNumLabel's; a gap of one
    // advance sets the digits side by side. Null when the style's strip cannot be had.
    static ScrollLabel* createWithAttribute(float rollTime1, float rollTime2, float runTime1, float runTime2,
                                            int style, int digit1, int digit2, int gap);
    // Not used by the game: one wheel.
    static ScrollLabel* createWithAttribute(float rollTime, float runTime, int style, int digit);

    // Run once, when the wheel with the longer run has stopped.
    void setScrollAnimEndCallback(CallbackStruct* callback);

private:
    struct Wheel {
        float rollTime = 0;
        float runTime = 0;
        int finalDigit = 0;
        float timeUsed = 0;
        float extraRollTime = 0;
        engine::Node* column = nullptr;
    };

    bool build(int style, int gap, bool twoWheels);
    engine::Node* createColumn(int style) const;
    void playScrollAnim1();
    void playScrollAnim2();
    void roll(const Wheel& wheel, int digit, float seconds, void (ScrollLabel::*next)());
    void reportEnd();

    Wheel m_left;
    Wheel m_right;
    float m_digitHeight = 0;
    engine::Ref<CallbackStruct> m_endCallback;
};
