/*
 * Lends out board objects from pools that grow on demand, and takes them back by switching them
 * off. Take reuses the first inactive object or instantiates one, the Spawn methods then start and
 * place it, and Shelve returns it. The active flag is the only record of use, so switching an
 * object off anywhere frees it for the next Take. CallStart fills the pools of slots and tiles in
 * advance and then makes the two screens; RecallAll sweeps up when a board is cleared.
 */
#include "game/board/pooling_manager.h"

#include "game/board/hexa_block.h"
#include "game/foundation/dialogs/dialog_manager.h"
#include "game/screens/home/ui_main_menu.h"
#include "game/screens/level/ui_control.h"

namespace hexpour {
namespace {

template <class T>
using Pool = PoolingManager::Pool<T>;

// Asks for the object's own flag, so one that is merely under an inactive parent still counts as
// taken.
constexpr auto kInUse = [](const auto& object) { return object->ActiveSelf(); };

template <class T>
T& Create(Pool<T>& pool, const Template<T>& view, Node& parent) {
  // The reference is to the object and not to the pool's entry, so it stays good when the vector
  // grows.
  return *pool.emplace_back(Instantiate(parent, "", view));
}

// The first free object, activated, or else a new one.
template <class T>
T& Take(Pool<T>& pool, const Template<T>& view, Node& parent) {
  const auto free = std::ranges::find_if_not(pool, kInUse);
  if (free == pool.end()) return Create(pool, view, parent);
  T& object = **free;
  // Switched on before it is handed over, or the next Take could choose it again.
  object.SetActive(true);
  return object;
}

void Shelve(Component& object, Node& pools) {
  // Pending calls go first, so that none reaches the object while it is shelved or after it has
  // been lent out again.
  object.CancelPending();
  object.SetActive(false);
  // Brings the object back from whatever holder it was under. Its world pose is not kept, so the
  // next user has to place it.
  object.GetNode().SetParent(pools, /*keepWorldPose=*/false);
}

HexaLock& Lay(HexaLock& overlay, Vec3 position, float rotate = 0) {
  overlay.GetNode().SetPosition(position);
  overlay.GetNode().SetEulerAngles({0, rotate, 0});
  return overlay;
}

void Burst(DestroyFx& effect, Vec3 position, float pitch) {
  effect.CallStart();
  effect.GetNode().SetPosition(position);
  effect.GetNode().SetEulerAngles({pitch, 0, 0});
}

}  // namespace

void PoolingManager::CallStart(float timeLoading) {
  const auto schedule = [&](int step, Action action) {
    constexpr int kSteps = 4;
    // The steps start at 1 s and divide the rest of the time in four: a timeLoading of 5 gives 1,
    // 2, 3 and 4 s, which leaves the last second for the final step.
    After(1 + (timeLoading - 1) * step / kSteps, std::move(action));
  };
  schedule(0, [this] { ISpawnHexaBlock(); });
  schedule(1, [this] { ISpawnHexaCtrol(); });
  schedule(2, [this] { ISpawnUIControl(); });
  schedule(3, [this] { ISpawnUIMainMenu(); });
}

void PoolingManager::ISpawnHexaBlock() {
  // Spreads the work at about one slot a frame, judged by the length of the current frame. At 1/60
  // s, 30 slots take half a second.
  for (int k = 1; k <= numberHexaBlockInit; ++k) After(k * Time().Delta(), [this] { IESpawnHexaBlock(); });
}

void PoolingManager::ISpawnHexaCtrol() {
  for (int k = 1; k <= numberHexaCtrolInit; ++k) After(k * Time().Delta(), [this] { IESpawnHexaCtrol(); });
}

void PoolingManager::ISpawnUIControl() {
  Instantiate(DialogManager::Instance()->GetUIParent(), "", trfUIControl);
}

void PoolingManager::ISpawnUIMainMenu() {
  Instantiate(DialogManager::Instance()->GetUIParent(), "", trfUIMainMenu);
}

// A new object is active and would count as taken, so it is switched off to make it available.
void PoolingManager::IESpawnHexaBlock() { Create(hexaBlocks, templateHexaBlock, *this).SetActive(false); }
void PoolingManager::IESpawnHexaCtrol() { Create(hexaCtrols, templateHexaCtrol, *this).SetActive(false); }

// Works before the pool has been filled too, as Take then makes a slot on the spot.
HexaBlock& PoolingManager::SpawnHexaBlock() { return Take(hexaBlocks, templateHexaBlock, *this); }
// Tiles still under the slot keep their own active flag and so stay taken until they are despawned
// themselves.
void PoolingManager::DespawnHexaBlock(HexaBlock& hexaBlock) { Shelve(hexaBlock, *this); }

HexaCtrol& PoolingManager::SpawnHexaCtrol() { return Take(hexaCtrols, templateHexaCtrol, *this); }
void PoolingManager::DespawnHexaCtrol(HexaCtrol& hexaCtrol) { Shelve(hexaCtrol, *this); }

HexaLock& PoolingManager::SpawnHexaLockWooden1(Vec3 pos, float rotate) {
  HexaLock& lid = Take(HexaLockWooden1s, templateHexaLockWooden1, *this);
  lid.CallStartWood();
  return Lay(lid, pos, rotate);
}

HexaLock& PoolingManager::SpawnHexaLockWooden2(Vec3 pos, float rotate) {
  HexaLock& plank = Take(HexaLockWooden2s, templateHexaLockWooden2, *this);
  plank.CallStartWood();
  return Lay(plank, pos, rotate);
}

HexaLock& PoolingManager::SpawnHexaLockIce(Vec3 pos) {
  HexaLock& ice = Take(HexaLockIces, templateHexaLockIce, *this);
  ice.CallStartIce();
  // Without a rotation the yaw is set to 0, which also clears one left from earlier use.
  return Lay(ice, pos);
}

HexaLock& PoolingManager::SpawnHexaLockGrass(Vec3 pos) {
  HexaLock& grass = Take(HexaLockGrasses, templateHexaLockGrass, *this);
  grass.CallStartGrass();
  return Lay(grass, pos);
}

void PoolingManager::SpawnHexaCollect(Vec3 pos, Vec3 posEnd, HexaColor mat, Action eventDone) {
  Take(HexaCollects, templateHexaCollect, *this).CallStart(pos, posEnd, mat, std::move(eventDone));
}

void PoolingManager::SpawnHammer(Vec3 pos, Action eventRemove, Action eventDone) {
  HammerCtrol& hammer = Take(hammers, templateHammer, *this);
  hammer.CallStart(std::move(eventRemove), std::move(eventDone));
  hammer.GetNode().SetPosition(pos);
}

void PoolingManager::SpawnUFO(Vec3 pos, Action eventRemove, Action eventDone) {
  UFOCtrol& saucer = Take(UFOs, templateUFO, *this);
  saucer.CallStart(std::move(eventRemove), std::move(eventDone));
  saucer.GetNode().SetPosition(pos);
}

void PoolingManager::SpawnVFXCompleteStack(Vec3 pos) {
  Burst(Take(vfxCompleteStacks, templateVFXCompleteStack, *this), pos, -90);
}

void PoolingManager::SpawnVFXUnlockHexa(Vec3 pos) {
  Burst(Take(VFXUnlockHexas, templateVFXUnlockHexa, *this), pos, 90);
}

void PoolingManager::SpawnVFXConfettiFinish() {
  DialogManager& dialogs = *DialogManager::Instance();
  const size_t made = VFXConfettiFinishs.size();
  Take(VFXConfettiFinishs, templateVFXConfettiFinish, dialogs).CallStart();
  // The pool has grown only if Take made a new object. That one has just joined the dialogs'
  // children, so the layers are sorted again; a reused one needs no sorting.
  if (VFXConfettiFinishs.size() > made) dialogs.SortLayerLoading();
}

void PoolingManager::DespawnVFXConfettiFinish() {
  if (!VFXConfettiFinishs.empty()) VFXConfettiFinishs.front()->Despawn();
}

void PoolingManager::SpawnTutorial(Vec3 pos, Vec3 posEnd) {
  // There is a single tutorial, made at first use; a further call starts the same one again with
  // new ends.
  if (!tutorialCtrol) tutorialCtrol = Instantiate(*this, "", templateTutorial);
  tutorialCtrol->SetActive(true);
  tutorialCtrol->CallStart(pos, posEnd);
}

void PoolingManager::DespawnTutorial() {
  if (tutorialCtrol && tutorialCtrol->ActiveSelf()) tutorialCtrol->OnHide();
}

void PoolingManager::RecallAll() {
  // The pools hold different types, so the fold runs the same loop over each. Objects already free
  // are shelved again, which changes nothing that matters to Take.
  const auto recall = [this](const auto&... pools) {
    (std::ranges::for_each(pools, [this](const auto& object) { Shelve(*object, *this); }), ...);
  };
  recall(HexaCollects, hammers, UFOs, vfxCompleteStacks, VFXUnlockHexas);
  recall(HexaLockWooden1s, HexaLockWooden2s, HexaLockIces, HexaLockGrasses);
  for (const Ref<HexaCtrol>& tile : hexaCtrols) {
    // Shelving only switches a tile off and moves its node, so the pool can be walked meanwhile.
    // Tiles that are not leaving are passed over.
    if (tile->IsLeaving()) DespawnHexaCtrol(*tile);
  }
}

bool PoolingManager::IsAnythingInFlight() const {
  // Bursts and overlays do not count here, although RecallAll takes them back.
  return std::ranges::any_of(HexaCollects, kInUse) || std::ranges::any_of(hammers, kInUse) ||
         std::ranges::any_of(UFOs, kInUse);
}

}  // namespace hexpour
