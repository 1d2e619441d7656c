// The season's way from and to its saved file.
#include "engine/device/host.h"
#include "game/board/game_control.h"
#include "game/foundation/custom_file.h"
#include "game/foundation/data_config.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/module.h"
#include "game/foundation/time_stamp.h"

namespace hexpour {
namespace {

constexpr std::string_view kFile = "BattlePass";
constexpr std::string_view kTemplate = "BattlePass/BattlePass.json";

BattlePassModel ReadTemplate() {
  auto season = FromJson<BattlePassModel>(Json::Parse(Assets().Read(kTemplate)));
  CheckSound(season);
  // A season from the template has not been opened yet, and an empty StartTime is what says so.
  season.StartTime.clear();
  return season;
}

}  // namespace

void GameManager::LoadingDataBattlePass() {
  const auto saved = CustomFile<BattlePassModel>::Load(kFile, kFile);
  battlePassModel = saved ? *saved : ReadTemplate();
  const int left = SecondsLeft(battlePassModel.StartTime, kSeason, Module::UtcNow());
  // Only a season that was opened can end here; the reset clears StartTime, so the next one waits
  // for the dialog.
  if (left == 0 && !battlePassModel.StartTime.empty()) battlePassModel.SetNewBattlePass();
  // With nothing left, as after the reset, the countdown rests at the full kSeason.
  GameControl::Instance()->CountDownBattlePass = left > 0 ? left : kSeason;
}

void GameManager::SaveBattlePass() const { CustomFile<BattlePassModel>::Save(battlePassModel, kFile, kFile); }

}  // namespace hexpour
