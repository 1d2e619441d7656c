#include <fmt/core.h>

#include "game/board/game_control.h"
#include "game/board/pieces/shapes.h"
#include "game/foundation/data_config.h"
#include "game/theme/palette.h"

namespace hexpour {
namespace {

constexpr float kTileGloss = 0.6f;
// By TypeArchirment.
constexpr const char* kArchirmentIcons[] = {
    "collect_block",        "collect_block_blue",  "collect_block_black", "collect_block_cyan",
    "collect_block_green",  "collect_block_purle", "collect_block_red",   "collect_block_white",
    "collect_block_yellow", "complete_level",      "watch_ads_reward",    "use_booster",
    "use_hammer",           "use_glove",           "use_refresh",         "use_spin_wheel",
    "unlock_slot"};

}  // namespace

void BuildView(GameControl& game) {
  for (const Color color : theme::kTileColors) {
    game.matColors.push_back({color, kTileGloss});
    // The second set is pastel and matt.
    game.mat2Colors.push_back({Lerp(color, kWhite, 0.25f), kTileGloss / 2});
    // The outline is what makes a count readable; its face takes only a hint of the tile.
    game.colorsText.push_back(Lerp(color, kWhite, 0.94f));
  }
  game.mesh1 = &TileMesh();
  game.mesh2 = &RoundTileMesh();
  game.matOnOffSelection = {{Rgb(0x9cf786), 0.7f}, {theme::kSlot, 0.6f}};
  game.matLock = {Rgb(0x5f68b0), 0.3f};
  for (int i = 1; i <= kAvatars; ++i) game.sprAvatars.emplace_back(fmt::format("avatar/{}", i));
  for (const char* icon : kArchirmentIcons)
    game.sprIconArchirments.emplace_back(fmt::format("achievement/{}", icon));
}

}  // namespace hexpour
