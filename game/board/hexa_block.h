#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/board/rules/board.h"

namespace hexpour {

class Animator;
class HexaCtrol;
class HexaLock;
class LockRotation;
class MeshRenderer;
class Text;

// The collider layer of the slots.
inline constexpr int kSlotLayer = 6;
inline constexpr int kSlotMask = 1 << kSlotLayer;
// Tiles shrink away one after another, each for this long.
inline constexpr float kShrinkSeconds = 0.08f;

// A slot of the board. Its record changes at once, when a step starts; the tiles then take time to follow.
class HexaBlock : public Component {
 public:
  void CallStart(std::shared_ptr<HexaData> data);
  // Returns the slot and all that is on it to the pools, and drops whatever it was doing.
  void Despawn();

  HexaData& GetData() const { return *resource; }
  bool CanAddBlock() const { return IsFree(*resource); }
  const std::vector<Ref<HexaCtrol>>& GetHexaCtrols() const { return hexaCtrols; }
  void SetHexaCtrols(std::vector<Ref<HexaCtrol>> tiles) { hexaCtrols = std::move(tiles); }
  Node& GetParentHexaCtrols() const { return *trfParentHexa; }

  // The link to the neighbour on that side. Setting one does not set the link back.
  Ref<HexaBlock>& Neighbour(Side side);
  void SetBlockTop(Ref<HexaBlock> block) { blockTop = block; }
  void SetBlockBot(Ref<HexaBlock> block) { blockBot = block; }
  void SetBlockRightTop(Ref<HexaBlock> block) { blockRightTop = block; }
  void SetBlockRightBot(Ref<HexaBlock> block) { blockRightBot = block; }
  void SetBlockLeftTop(Ref<HexaBlock> block) { blockLeftTop = block; }
  void SetBlockLeftBot(Ref<HexaBlock> block) { blockLeftBot = block; }

  void OnSelection(bool on);
  void OnText(bool on, bool IsAnim);
  // Where the count stands over the top tile, unless it must rise clear of the count in front.
  Vec3 CountPosition() const;
  void SetMaterialUnlock();

  // The stack.
  void AddBlockData(const HexaData& piece);
  void OnGlove(HexaBlock& other);
  void OnRemove();

  // Pouring: `mergeGet` receives the top run of `mergeTo`.
  bool CanMerge(Ref<HexaBlock>& mergeGet, Ref<HexaBlock>& mergeTo) const;
  int GetCountMerge() const;
  std::vector<Ref<HexaBlock>> GetListMerge() const;
  // No partner has priority: the chain goes by their counts alone.
  Ref<HexaBlock> GetPriorityHexaMerge(const std::vector<Ref<HexaBlock>>& /*partners*/) const {
    return nullptr;
  }
  void OnMerge(HexaBlock& mergeTo, Action eventEndMerge);
  // Gives up the top run. Its tiles come bottom first.
  std::vector<Ref<HexaCtrol>> OnMergeTo();
  bool Count20() const;
  // Collects the top run if it is long enough. `eventMergeDone` runs when the flyer takes it over.
  bool OnCollect(Action eventMergeDone);
  // A pour into this slot or a collection from it is under way.
  bool IsBusy() const { return pours_ > 0 || IsCollecting; }

  // Locks.
  // Each does nothing to a slot with another lock. The first tells whether the player could pay.
  bool UnlockForCoins();
  void UnlockForVideo(Action eventDone = nullptr);
  void OnUnlock();
  void OnUnlockGrass();
  void OnUnlockIce();
  void OnUnlockWood();

  float dHeight = 0.3f;
  std::shared_ptr<HexaData> resource;
  Ref<Node> trfParentHexa;
  Ref<MeshRenderer> mesh;
  // Bottom first, one for each tile of the record.
  std::vector<Ref<HexaCtrol>> hexaCtrols;
  Ref<Animator> animLock;
  Ref<Text> txtCoin, txtHexa;
  Ref<LockRotation> lockRotation;
  // The ice blocks or the planks, bottom first.
  std::vector<Ref<HexaLock>> hexaLocks;
  Ref<HexaBlock> blockRightTop, blockLeftTop, blockTop, blockBot, blockRightBot, blockLeftBot;
  int CountHexaCollect = 0;
  HexaColor matCollect = HexaColor::Blue;
  bool IsCollecting = false;
  Ref<Text> txtCount;

 private:
  // Its place in board order.
  int Index() const;
  void AddTiles(const HexaData& stack);
  // Ends the jumps still under way and stands every tile in its place.
  void SettleTiles();
  void SendOff(HexaDataElement run);

  void SetUpLock();
  void ShowLocked();
  void ShowIce(bool animated);
  void Open(HexaTypeUnlock kind);
  void PlayLockTrigger();

  // The Glove can start a second pour into a slot before the first has ended.
  int pours_ = 0;
};

void BuildView(HexaBlock& block);

}  // namespace hexpour
