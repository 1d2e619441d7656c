/*
 * Shows a building that fills part by part as progress is added. CallStart loads the data and
 * draws it at rest, OnUnlock reveals it, and OnHold adds one step per call; keys can drive all
 * three. CurrentUpdate is the index of the part being filled, and IsAnim keeps OnHold from
 * starting a pulse while one runs or just after a part is done.
 */
#include "game/meta/building/building_control.h"

#include "engine/device/input.h"

namespace hexpour {
namespace {

constexpr float kRestAfterPart = 0.25f;

}  // namespace

void BuildingControl::Update() {
  if (Input().IsTyping()) return;
  if (Input().KeyDown(Key::Space)) CallStart(resource);
  if (Input().KeyDown(Key::S)) OnUnlock();
  if (Input().KeyHeld(Key::A)) OnHold();
}

void BuildingControl::CallStart(BuildingData data) {
  resource = std::move(data);
  // Gives each renderer an element, adding default ones or dropping extras, so that both lists
  // share an index.
  resource.buildingElementDatas.resize(renders.size());
  CancelPending();
  IsAnim = false;
  CurrentUpdate = static_cast<int>(resource.PartsBuilt());
  for (int part = 0; HasPart(part); ++part)
    renders[part]->GetNode().SetLocalScale(Element(part).GetLocalScale());
  ShowFoundation();
  ShowParts();
}

void BuildingControl::OnUnlock() {
  resource.IsUnlock = true;
  ShowFoundation();
  ShowParts();
  renders[0]->GetNode().SetLocalScale(0);
  Pulse(0, 1.2f, 0.1f);
}

void BuildingControl::OnHold() {
  if (!resource.IsUnlock || resource.IsFinished()) return;
  ++resource.CurrentProcess;
  if (const int part = static_cast<int>(resource.PartsBuilt()); part != CurrentUpdate) {
    CurrentUpdate = part;
    IsAnim = true;
    After(kRestAfterPart, [this] { IsAnim = false; });
  }
  ShowParts();
  if (!IsAnim && HasPart(CurrentUpdate)) Pulse(CurrentUpdate, 1.05f, 0.05f);
}

void BuildingControl::ShowFoundation() {
  for (size_t i = 0; i < renderBases.size(); ++i) {
    renderBases[i]->material = resource.IsUnlock ? matRenderBases[i] : matLockBase;
  }
}

void BuildingControl::ShowParts() {
  if (HasPart(CurrentUpdate)) {
    const BuildingElementData& element = Element(CurrentUpdate);
    // The fraction of PartsBuilt is the share of this part: at 2.4, part 2 is 0.4 full, so a min
    // of 1 and a range of 2 give 1.8.
    matFilling.fill = element.min + (resource.PartsBuilt() - CurrentUpdate) * element.GetRange();
  }
  for (int part = 0; HasPart(part); ++part) {
    renders[part]->SetActive(resource.IsUnlock && part <= CurrentUpdate);
    renders[part]->material = part < CurrentUpdate ? matRenders[part] : matFilling;
  }
}

void BuildingControl::Pulse(int part, float swell, float seconds) {
  Node& node = *renders[part];
  // Taken from the data and not from the node, which may be in mid-pulse or at scale 0 after
  // OnUnlock.
  const Vec3 rest = Element(part).GetLocalScale();
  IsAnim = true;
  KillTweens(node);
  Animate(node).Scale(rest * swell, seconds).OnComplete([this, &node, rest, seconds] {
    Animate(node).Scale(rest, seconds).OnComplete([this] { IsAnim = false; });
  });
}

}  // namespace hexpour
