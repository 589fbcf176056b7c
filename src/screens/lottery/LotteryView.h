#pragma once

#include "services/graphics/XSprite.h"
#include "ui/input/XActionEvent.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class AnimationElement;
class LotteryView;
class XButton;
class XButtonGroup;
class XTouchEvent;

// What a button of the lottery asks for.
enum class LotteryCommand {
    DrawOnce,
    DrawFive,
    Leave,
    CloseResult,
    TakePlane,
    Continue,
    Refuse,
    CloseLeaveLayer
};

class LotteryViewDelegate {
public:
    virtual void onLotteryCommand(LotteryView* view, LotteryCommand command) = 0;

protected:
    ~LotteryViewDelegate() = default;
};

// One of the lottery's faces: its board, a result, or the question whether to leave. It covers the view, has
// its own buttons and animations, and decides nothing: a press goes to the delegate, which owns the view.
class LotteryView : public XSprite, public XActionListener {
public:
    ~LotteryView() override;

    void cleanup() override;
    void cycle(float dt) override;
    virtual void handleEvent(XTouchEvent* event);
    void actionPerformed(XActionEvent* event) override;

protected:
    struct DrawButtons {
        engine::Node* holder = nullptr;
        XButton* once = nullptr;
        XButton* five = nullptr;
    };

    static constexpr int kFontSize = 22;

    bool initView(LotteryViewDelegate* delegate, std::uint8_t dimOpacity = 0);
    // The path of a picture in the lottery's folder.
    static std::string picture(const char* name);
    static void growOpen(engine::Node* panel);

    XButton* addButton(engine::Node* parent, XButton* button, engine::Point anchor, engine::Point position,
                       LotteryCommand command);
    // The free draw beside a grey batch, or the paid pair with their prices. The position is the bottom left
    // corner of the first.
    DrawButtons addDrawButtons(engine::Node* parent, engine::Point position, int freeDraws);
    // The same on a base that hides the board's own.
    DrawButtons addDrawButtonsOnBase(int freeDraws);
    void removeDrawButtons(const DrawButtons& buttons);
    static void addPrice(engine::Node* parent, LotteryCommand draw, engine::Point position);

    // Plays the first animation of the file, and steps it with the view.
    AnimationElement* addAnimation(engine::Node* parent, const char* file, const char* sheet,
                                   engine::Point position, bool loops = true);

private:
    LotteryViewDelegate* m_delegate = nullptr;
    engine::Ref<XButtonGroup> m_buttons;
    std::map<const engine::Object*, LotteryCommand> m_commands;
    std::vector<AnimationElement*> m_animations;
};
