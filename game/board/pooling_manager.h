#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "game/board/effects/destroy_fx.h"
#include "game/board/effects/hexa_collect.h"
#include "game/board/effects/stack_remover.h"
#include "game/board/effects/tutorial_ctrol.h"
#include "game/board/pieces/hexa_ctrol.h"
#include "game/board/pieces/hexa_lock.h"
#include "game/foundation/singleton.h"

namespace hexpour {

class HexaBlock;
class UIControl;
class UIMainMenu;

// Hands out the board's short-lived objects. One is free while its node is inactive, and none is ever
// destroyed.
class PoolingManager : public Singleton<PoolingManager> {
 public:
  template <class T>
  using Pool = std::vector<Ref<T>>;

  // Spreads the making of slots, tiles and screens over the time that the splash is shown.
  void CallStart(float timeLoading);

  HexaBlock& SpawnHexaBlock();
  void DespawnHexaBlock(HexaBlock& hexaBlock);
  HexaCtrol& SpawnHexaCtrol();
  // Also ends whatever animation the tile has pending.
  void DespawnHexaCtrol(HexaCtrol& hexaCtrol);

  HexaLock& SpawnHexaLockWooden1(Vec3 pos, float rotate);
  HexaLock& SpawnHexaLockWooden2(Vec3 pos, float rotate);
  HexaLock& SpawnHexaLockIce(Vec3 pos);
  HexaLock& SpawnHexaLockGrass(Vec3 pos);

  void SpawnHexaCollect(Vec3 pos, Vec3 posEnd, HexaColor mat, Action eventDone);
  void SpawnHammer(Vec3 pos, Action eventRemove, Action eventDone);
  void SpawnUFO(Vec3 pos, Action eventRemove, Action eventDone);
  void SpawnVFXCompleteStack(Vec3 pos);
  void SpawnVFXUnlockHexa(Vec3 pos);
  void SpawnVFXConfettiFinish();
  void DespawnVFXConfettiFinish();
  void SpawnTutorial(Vec3 pos, Vec3 posEnd);
  void DespawnTutorial();

  // For a board that is being cleared: takes back the shrinking tiles, overlays, flyers, hammers, saucers and
  // bursts, whose callbacks then never run. Tiles in a stack or in the tray are their holder's to return.
  void RecallAll();
  // A flyer, a hammer or a saucer is under way.
  bool IsAnythingInFlight() const;

  Template<UIControl> trfUIControl;
  Template<UIMainMenu> trfUIMainMenu;
  Template<HexaBlock> templateHexaBlock;
  int numberHexaBlockInit = 0;
  Pool<HexaBlock> hexaBlocks;
  Template<HexaCtrol> templateHexaCtrol;
  int numberHexaCtrolInit = 0;
  Pool<HexaCtrol> hexaCtrols;
  Template<DestroyFx> templateVFXCompleteStack;
  Pool<DestroyFx> vfxCompleteStacks;
  Template<DestroyFx> templateVFXConfettiFinish;
  Pool<DestroyFx> VFXConfettiFinishs;
  Template<HammerCtrol> templateHammer;
  Pool<HammerCtrol> hammers;
  Template<HexaCollect> templateHexaCollect;
  Pool<HexaCollect> HexaCollects;
  Template<UFOCtrol> templateUFO;
  Pool<UFOCtrol> UFOs;
  Template<TutorialCtrol> templateTutorial;
  Ref<TutorialCtrol> tutorialCtrol;
  Template<DestroyFx> templateVFXUnlockHexa;
  Pool<DestroyFx> VFXUnlockHexas;
  Template<HexaLock> templateHexaLockWooden1;
  Pool<HexaLock> HexaLockWooden1s;
  Template<HexaLock> templateHexaLockWooden2;
  Pool<HexaLock> HexaLockWooden2s;
  Template<HexaLock> templateHexaLockIce;
  Pool<HexaLock> HexaLockIces;
  Template<HexaLock> templateHexaLockGrass;
  Pool<HexaLock> HexaLockGrasses;

 private:
  void ISpawnHexaBlock();
  void IESpawnHexaBlock();
  void ISpawnHexaCtrol();
  void IESpawnHexaCtrol();
  void ISpawnUIControl();
  void ISpawnUIMainMenu();
};

void BuildView(PoolingManager& pools);

}  // namespace hexpour
