#pragma once

#include "engine/ui/dropdown.h"
#include "game/theme/widgets.h"

// The controls that the debug panels are built from. Their buttons are the engine's plain ones.
namespace hexpour::controls {

inline constexpr Vec2 kCell{440, 112};

// The middle of a cell in a page of two columns, from the page's top. Column 0.5 is the page's middle.
constexpr Vec2 Cell(float column, float row) { return {(column - 0.5f) * 456, -76 - row * 124}; }

// It fades while it cannot be pressed.
Button& PlainButton(Node& parent, std::string name, const theme::ButtonOptions& options);
Button& CellButton(Node& page, std::string name, Vec2 at, std::string label, Face face = Face::Blue);
Dropdown& Choice(Node& parent, std::string name, const theme::Place& place);

}  // namespace hexpour::controls
