#pragma once

#include <span>

#include "tools/levels/checker.h"

// Both pictures are SVG.
namespace hexpour {

// Win rate and length by level.
std::string DrawChart(const Survey& survey);
// The boards side by side, with their locks and top colours.
std::string DrawContactSheet(std::span<const LevelData> levels);

}  // namespace hexpour
