#pragma once

#include <optional>
#include <vector>

#include "game/board/hexa_get_block.h"
#include "game/board/level_data.h"
#include "game/board/pieces/shapes.h"
#include "game/board/rules/chain.h"
#include "game/foundation/singleton.h"

namespace hexpour {

class AreaPointer;
class HexaBlock;
class HexaGetBlock;

// The board in play: its slots and tray, the player's hand on them, and the chain that follows a move.
class LevelControl : public Singleton<LevelControl> {
 public:
  // A dragged piece hangs this far above the point where the pointer meets the drag height, and its tiles
  // stand ahead of that point, where the finger does not hide them.
  static constexpr float kDragHeight = 3, kDragLift = 1;
  // From the pointer's ray to the parallel one through the foot of the dragged piece. The piece lands on the
  // slot that the player sees under its foot, which is the one that lights up.
  static constexpr Vec3 kAimAhead = kUp * (kDragLift - kTileHeight / 2) + HexaGetBlock::kStackBase;

  enum class Origin { File, Save };

  // Building and clearing: level_control.cpp.
  void LoadLevel(LevelData level, Origin origin = Origin::File);
  void LoadClassicMode();
  // Clears the board and ends all that was under way on it.
  void DespawnLevel();
  void OnActiveHexaRoll(bool on);

  // Saving: level_control_save.cpp. The collections under way count as done.
  void SaveSession() const;
  std::optional<LevelData> LevelToSave() const;
  std::optional<LevelClassicModel> ClassicToSave() const;

  const Board& GetBoard() const { return board_; }
  Node& GetTrfParentHexaGet() const { return *trfParentHexaGet; }
  Node& GetTrfPlane() const { return *trfPlane; }
  Vec3 GetPosCollect() const { return posCollectHexa; }
  void SetCollectHexa(Vec3 point) { posCollectHexa = point; }

  // How far the board reaches from its middle as it now stands, how far it may without the camera widening,
  // and where its near edge is.
  float GetPosXTrfMaximum() const;
  float GetPosXTrfMinimum() const { return 5.5f; }
  float GetPosZTrfMaximum() const;

  // The chain and the goal: level_control_chain.cpp.
  void SetMainMerge(HexaBlock& placed);
  void SetMerge();
  // A board that was saved in the middle of a chain picks it up again, and may turn out won or lost.
  void OnPlayStarted();
  // A collected run is on its way from when it leaves its slot until its flyer lands.
  void OnRunLeft(int tiles) { tilesOnTheWay_ += tiles; }
  void OnRunLanded(HexaDataElement run);
  void OnLockOpened(HexaTypeUnlock kind);
  // The low-space warning follows the board: every way a slot fills or frees calls this.
  void WarnOfLowSpace() const;
  int TilesOnTheWay() const { return tilesOnTheWay_; }
  // A chain, a flyer or a hammer has yet to end.
  bool IsUnderWay() const { return PendingAddMerge || tilesOnTheWay_ > 0 || hammersFalling_ > 0; }
  // Tiles collected: the progress toward the goal, or the endless score.
  int CountRequirmentProcess() const { return _CountRequirmentProcess; }
  void SetCountRequirmentProcess(int value);
  void GameWin();
  void ShowViewGameWin();
  // Gives the seconds that it takes.
  float RemoveAllHexaBlock();

  // The tray and its tutorial: level_control_tray.cpp.
  void SetHexaGetBlocks();
  void ShowTutorial();
  void HideTutorial();

  // The pointer: level_control_input.cpp.
  // The slot that glows: the one that the dragged piece would land on, or while none is held, the one that
  // the first level's pointer shows.
  const HexaBlock* LandingSlot() const;
  bool PendingGame() const { return pendingGame_; }
  void SetPendingGame(bool pending) { pendingGame_ = pending; }
  void TriggerIdleAd();

  // Boosters and the revive: level_control_boosters.cpp.
  void UseBooster(BoosterType type, Action eventUseDone);
  // Arms one that costs nothing and is not counted.
  void UseBoosterWatchAds(BoosterType type);
  void HideUseBooster();
  void UseHammer();
  void UseGlove();
  void Revive();
  int CountUseBoosterOneLevel() const { return countUseBoosterOneLevel_; }
  void SetCountUseBoosterOneLevel(int count) { countUseBoosterOneLevel_ = count; }

  // The numbered level in play; none once it is won or lost, when `resourceWin` keeps a copy.
  std::optional<LevelData> resource, resourceWin;
  // The parent of every slot, and the pivot that turns it while the player holds it.
  Ref<Node> trfPlane, trfMainPlane;
  std::vector<Ref<HexaGetBlock>> hexaGetBlocks;
  // A chain is running.
  bool PendingAddMerge = false;
  int CountTutorial = 0;
  Ref<AreaPointer> areaPointer;
  bool IsHighScore = false;
  // The endless score beyond which coins are next claimed.
  int ScoreCoin = kFirstScoreCoin;
  std::vector<Ref<HexaBlock>> hexaBlocks;
  bool IsUsingBooster = false;
  BoosterType BoosterTypeUsing = BoosterType::Hammer;
  Ref<Node> trfMaximum, trfMaximum2;
  Ref<HexaGetBlock> currentHexaGetBlock;
  Ref<HexaBlock> curentHexaBlockSelection;
  // Where collected runs fly to.
  Vec3 posCollectHexa{0};
  // The tray's holder and the board's backdrop.
  Ref<Node> trfParentHexaGet, trfPlan;
  Action eventUseDone;
  Ref<HexaBlock> hexaBlockGlove;
  Ref<HexaBlock> tutorialTarget;

 private:
  static constexpr int kFirstScoreCoin = 600;
  // Names of timed calls: the idle hint, and those that end with the board.
  static constexpr std::string_view kIdleHint = "TriggerIdleAd", kBoardCall = "Board";

  void Update() override;

  void Build(const SlotList& slots, int progress);
  void PlaceBoundMarkers();
  SlotList SlotsToSave(LevelRequirmentData& goal) const;

  void ContinueChain();
  bool IsAnySlotBusy() const;
  void RaiseScore(int score);
  void TestWin();
  void TestLoss();

  // What the pointer points at, or would if it were further along by `ahead`.
  Ray PointerRay(Vec3 ahead = Vec3(0)) const;
  HexaBlock* SlotOn(const Ray& ray) const;
  void Press();
  void DragPiece();
  void DropPiece();
  void Highlight(HexaBlock* block);
  void AimPivot();
  bool IsBoardHeld() const { return trfPlane->Parent() == trfMainPlane; }
  void SnapBoard();
  // Takes whatever the player holds out of their hand.
  void LetGo();

  void PutBackGlovePick();
  void DropGlovePick();
  void SendSaucer(HexaBlock& block, Action eventDone);
  HexaBlock* PickSlot(HexaTypeUnlock type, const HexaBlock* except = nullptr) const;

  Board board_;
  int _CountRequirmentProcess = 0;
  int tilesOnTheWay_ = 0;
  int countUseBoosterOneLevel_ = 0;
  bool pendingGame_ = false;
  bool resumed_ = false;
  int hammersFalling_ = 0;
};

void BuildView(LevelControl& level);

}  // namespace hexpour
