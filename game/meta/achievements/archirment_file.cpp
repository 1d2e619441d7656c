// The week's way from and to its saved file.
#include "engine/device/host.h"
#include "game/board/game_control.h"
#include "game/foundation/custom_file.h"
#include "game/foundation/data_config.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/module.h"
#include "game/foundation/time_stamp.h"

namespace hexpour {
namespace {

constexpr std::string_view kFile = "Archirment";
constexpr std::string_view kTemplates = "Archirments/Archirments.json";

}  // namespace

void GameManager::LoadingDataArchirment() {
  // The templates are read first, as a new week is drawn from them below.
  archirmentModel = FromJson<ArchirmentModel>(Json::Parse(Assets().Read(kTemplates)));
  // If nothing is loaded, the default week has an empty StartTime. SecondsLeft takes that as long
  // over, so a new week is drawn.
  archirmentSave = CustomFile<ArchirmentSaveSession>::Load(kFile, kFile).value_or(ArchirmentSaveSession());
  // A reference, so the assignments below set the countdown in GameControl itself.
  int& countdown = GameControl::Instance()->CountDownArchirment;
  countdown = SecondsLeft(archirmentSave.StartTime, kWeek, Module::UtcNow());
  if (countdown > 0) return;
  countdown = kWeek;
  // The new week is in memory only until SaveArchirment runs.
  archirmentSave.SetNewArchirment(archirmentModel.Archirment);
}

void GameManager::SaveArchirment() const {
  CustomFile<ArchirmentSaveSession>::Save(archirmentSave, kFile, kFile);
}

}  // namespace hexpour
