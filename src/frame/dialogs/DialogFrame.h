// What every economy dialog is made of: a modal layer that swallows the touches
// of the screen below and does not close on one, a black dim that fades in to
// 150, and a panel picture that pops from 0.3 to full size; and the press
// sound of the buttons that sit on a panel.
#pragma once

#include "engine/base/Types.h"

namespace engine {
class LayerColor;
class Node;
class Sprite;
}  // namespace engine
namespace KXUI {
class KXPopLayer;
}

namespace dialog {

struct Frame {
    KXUI::KXPopLayer* modal = nullptr;
    engine::LayerColor* dim = nullptr;
    engine::Sprite* panel = nullptr;  // null when its picture is missing
};

enum class Pop { Grow, AtOnce };

// The modal layer (pinned centred to the window's top edge, the dim in it)
// goes into owner; the panel, centred on panelAt in design points, into the
// modal layer over the dim.
Frame build(engine::Node* owner, const char* panelPicture, engine::Vec2 panelAt, Pop pop = Pop::Grow);

// A black layer, the design's width, hanging from the design's top edge as deep
// as the window is in design widths; fading to 150 in 0.3 s.
engine::LayerColor* dimUnderTopEdge();

// The usual place of a close button: the panel's top right corner.
engine::Vec2 topRightCorner(engine::Node* panel, engine::Node* item);

void playPress();

}  // namespace dialog
