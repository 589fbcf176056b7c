#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>

class XButton;
class XSprite;

namespace engine {
class Node;
}

// The pieces from which the battle's panels and pop-ups are put together. Heights are design points above
// the middle of the view.
namespace panelLook {

constexpr std::uint8_t kBackdropOpacity = 180;
constexpr float kFoldedScale = 0.1f;
constexpr float kUnfoldSeconds = 0.08f;
constexpr const char* kBoardPicture = "gameUI/gameUI/jiemian-1.png";
constexpr const char* kYesCaption = "gameUI/gameUI/tuichu-zi1.png";
constexpr const char* kNoCaption = "gameUI/gameUI/tuichu-zi2.png";

engine::Point centered(float height);
// The places of a pair of buttons.
engine::Point leftOfPair(const XButton* button, float height);
engine::Point rightOfPair(const XButton* button, float height);

engine::Node* addBackdrop(engine::Node* parent);
XSprite* addBoard(engine::Node* parent, float height, int z = 0);
void addQuestion(engine::Node* parent, const char* text, engine::Point position);
// Opens the board out of a thin band.
void unfold(engine::Node* board);

// Never null: without its picture a button is a blind touch area.
XButton* button(const char* picture, const char* caption = nullptr);
XButton* yellowButton(const char* caption);
XButton* blueButton(const char* caption);

} // namespace panelLook
