#pragma once

#include "engine/core/Geometry.h"

#include <string>

class AnimationBatchSprite;
class AnimationBatchSpriteDelegate;

namespace engine {
class Node;
}

// What the shop's reward pop-up and the lottery's result have in common. Positions are in the parent's space.
namespace reward {

enum TitleAnimation { kTitleArrives = 0, kTitleShines = 1 };

// Sounds a moment later, unless the node has left by then.
void playFanfare(engine::Node* owner);

// The title starts to arrive; the caller steps it and, as its delegate, lets it shine. Null when it is
// missing.
AnimationBatchSprite* addTitle(engine::Node* parent, engine::Point position,
                               AnimationBatchSpriteDelegate* delegate);
// Puts sparkles, the heading and the title on a board, and gives the title.
AnimationBatchSprite* dressBoard(engine::Node* board, AnimationBatchSpriteDelegate* delegate);

// Icon, name and amount, from the bottom left corner of the icon's card. The row is as high as the card.
engine::Node* addItemRow(engine::Node* parent, int itemId, const std::string& amount, engine::Point position,
                         bool showsCard = true);

} // namespace reward
