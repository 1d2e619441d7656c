#pragma once

#include <optional>

#include "engine/run.h"
#include "game/board/level_data.h"
#include "game/meta/achievements/archirment_data.h"
#include "game/meta/battle_pass/battle_pass_model.h"
#include "game/meta/building/building_model.h"
#include "game/meta/league/ranked_model.h"
#include "sdk/kernel/core/kernel_loaded_view.h"

namespace hexpour {

class Camera;

// Starts the game up once the kit is ready, holds its records, and saves them when the application loses
// focus or quits, when a level is won or lost, and when the player is given or spends anything outside one.
class GameManager : public KernelLoadedView {
 public:
  static Ref<GameManager>& Instance() { return PerRun<Ref<GameManager>>(); }

  void CallStart();

  void LoadingDataConfig();
  void LoadDataLevelClassic();
  void LoadDataRanked();
  void SaveData() const;
  // At the end of the frame, so that a grant of many parts is written whole. Nothing is written while a
  // level is in play: its end saves.
  void SaveSoon();
  void SaveLevelClassic() const;
  void SaveRanked() const;
  // Each of these is in the folder of its feature.
  void LoadingDataArchirment();
  void LoadingDataBattlePass();
  void SaveArchirment() const;
  void SaveBattlePass() const;
  // Nothing in play advances the buildings, so neither is part of a start or a save.
  void LoadingDataBuilding() { buildingModel = LoadBuildingModel(); }
  void SaveBuilding() const { SaveBuildingModel(buildingModel); }

  Ref<Camera> camera;
  // Start-up is over. Until then nothing is saved, so that the files keep what the next start will load.
  bool IsInit = false;
  ArchirmentModel archirmentModel;
  ArchirmentSaveSession archirmentSave;
  BattlePassModel battlePassModel;
  // None if its template cannot be read; its saved file is then left alone.
  std::optional<LevelClassicModel> levelClassicModel;
  RankedModel rankedModel;
  BuildingModel buildingModel;
  // For testing: every collected run counts for 500 tiles; the home screen opens all its features.
  bool IsCheat = false;
  bool IsTestUI = false;

 private:
  void Awake() override { Instance() = this; }
  void OnKernelLoaded() override { CallStart(); }
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

  void Route();
};

}  // namespace hexpour
