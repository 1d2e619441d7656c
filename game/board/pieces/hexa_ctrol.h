#pragma once

#include "engine/world/mesh_renderer.h"
#include "game/board/hexa_data.h"

namespace hexpour {

// One tile. An animation whose delay is exactly 0 starts at once.
class HexaCtrol : public Component {
 public:
  void CallStart(HexaColor color);
  // Ends any animation and lays the tile flat at that place within `parent`.
  void PlaceAt(Node& parent, Vec3 localPosition);

  // Flips over onto its new parent's stack. The side that it comes from is read from its local position, not
  // from `direction`.
  void MoveMerge(float height, float heightMax, float timeDelay, float timeMove, int index, Vec3 direction);
  // Both shrink the tile and return it to the pool; a collected one sounds its note.
  void OnCollect(float timeDelay, float timeMove, int index);
  void OnRemove(float timeDelay, float timeMove);
  // It belongs to no stack any more, and will return to the pool by itself.
  bool IsLeaving() const { return leaving_; }

  Ref<MeshRenderer> mesh;
  HexaColor Color = HexaColor::Blue;

 private:
  void Start() override;

  void Delay(float seconds, Action action);
  void Shrink(float timeMove);

  bool leaving_ = false;
};

void BuildView(HexaCtrol& tile);

}  // namespace hexpour
