// The driver's commands that know the game, and not only the engine.
#include "engine/world/camera.h"
#include "game/board/game_control.h"
#include "game/board/hexa_block.h"
#include "game/board/hexa_get_block.h"
#include "game/board/level_control.h"
#include "game/board/pieces/hexa_ctrol.h"
#include "game/foundation/data_config.h"
#include "game/foundation/dialogs/dialog_manager.h"
#include "game/foundation/game_manager.h"
#include "game/meta/win_streak/popup_win_streak.h"
#include "game/screens/curtains/popup_loading.h"
#include "game/screens/curtains/popup_splash.h"
#include "game/screens/home/ui_main_menu.h"
#include "tests/drive/driver.h"

namespace hexpour {
namespace {

// A drag is made of this many moves, one a frame, which end at 25, 50, 75 and 100 percent of the
// way.
constexpr int kDragFrames = 4;

// Goes from the world through the game's camera to the screen, and from there to window pixels,
// the units that Down and Move take. It needs a GameManager for its camera.
Vec2 PixelOf(Vec3 point) {
  return Screen().ToWindow(GameManager::Instance()->camera->WorldToScreenPoint(point));
}

// Without a dialog manager the answer is an empty array, not null.
Json ShownDialogs() {
  Json::Array names;
  if (const DialogManager* manager = DialogManager::Instance()) {
    for (const Dialog* dialog : manager->ShownDialogs()) names.emplace_back(TypeName(typeid(*dialog)));
  }
  return names;
}

Json Describe(const HexaBlock& slot) {
  std::vector<HexaColor> tiles;
  for (const auto& tile : slot.hexaCtrols) tiles.push_back(tile->Color);
  const Vec2 pixel = PixelOf(slot.GetNode().Position());
  return Json::Object{
      {"data", ToJson(slot.GetData())}, {"tiles", ToJson(tiles)}, {"x", pixel.x}, {"y", pixel.y}};
}

// Overwrites the defaults that State has set, and needs a GameControl beside the level.
void DescribeBoard(const LevelControl& level, Json& state) {
  const GameControl& game = *GameControl::Instance();
  bool busy = level.IsUnderWay();
  Json::Array slots, tray;
  for (const auto& slot : level.hexaBlocks) slots.push_back(Describe(*slot));
  for (const auto& piece : level.hexaGetBlocks) {
    // A place without a piece adds an empty list, so that positions in the tray stay the indices
    // that Place takes.
    tray.push_back(ToJson(piece->resource.value_or(HexaData()).Datas));
    // One moving piece is enough to make the board busy, even when the level itself is not under
    // way.
    busy |= piece->IsMoving();
  }
  state.Set("progress", level.CountRequirmentProcess());
  state.Set("playing", game.isGamePlay && game.IsGenerateLevel);
  state.Set("busy", busy);
  state.Set("slots", std::move(slots));
  state.Set("tray", std::move(tray));
}

}  // namespace

// The order decides, since several of these can be active at once: an ad counts before everything,
// and the streak screen before home. The check for a GameManager precedes every use of the game's
// own screens.
std::string_view Driver::ScreenInFront() const {
  if (TheScene().IsCovered()) return "ad";
  if (!GameManager::Instance()) return "test";
  if (Popup_Splash::Instance()->ActiveSelf()) return "splash";
  if (Popup_Loading::Instance()->ActiveSelf()) return "loading";
  if (Popup_WinStreak::Instance()->ActiveSelf()) return "streak";
  if (UIMainMenu::Instance()->ActiveSelf()) return "home";
  return GameControl::Instance()->IsClassicMode ? "endless" : "level";
}

// The defaults keep the answer's keys the same when no level is loaded, with a tray of three empty
// lists. The player is null until there is data.
Json Driver::State() {
  Json state = Json::Object{
      {"screen", ScreenInFront()},
      {"dialogs", ShownDialogs()},
      {"player", GameConfig::HasData() ? ToJson(GameConfig::Data()) : Json()},
      {"progress", 0},
      {"playing", false},
      {"busy", false},
      {"slots", Json::Array()},
      {"tray", Json::Array(3, Json::Array())},
  };
  if (LevelControl::Instance()) DescribeBoard(*LevelControl::Instance(), state);
  return state;
}

// Both indices count from zero. All checks come before the first input, so a refused command
// leaves the game as it was.
void Driver::Place(int piece, int slot) {
  const LevelControl* level = LevelControl::Instance();
  if (!level || level->hexaBlocks.empty()) throw DriveError("no level is in play");
  if (piece < 0 || piece >= std::ssize(level->hexaGetBlocks) || !level->hexaGetBlocks[piece]->HasRuns()) {
    throw DriveError(fmt::format("the tray has no piece {}", piece));
  }
  if (slot < 0 || slot >= std::ssize(level->hexaBlocks)) {
    throw DriveError(fmt::format("the board has no slot {}", slot));
  }

  const Ref<HexaBlock> target = level->hexaBlocks[slot];
  const Vec2 from = PixelOf(level->hexaGetBlocks[piece]->GetNode().Position() + HexaGetBlock::kStackBase);
  Down(from);
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    // Worked out anew for each move, because the frame that each Move runs may shift what is on
    // the screen. The pointer stops short of the slot by kAimAhead, the distance by which the
    // level aims ahead of it.
    const Vec2 to = PixelOf(target->GetNode().Position() - LevelControl::kAimAhead);
    Move(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
  }
  // Only the frame of the release is run here. What the drop sets going needs Wait, and the busy
  // flag of State tells when it is over.
  Up();
}

}  // namespace hexpour
