#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/board/hexa_data.h"

namespace hexpour {

class HexaCtrol;
class Text;

// The collider layer of the tray pieces.
inline constexpr int kTrayLayer = 7;
inline constexpr int kTrayMask = 1 << kTrayLayer;

// One of the three pieces in the tray.
class HexaGetBlock : public Component {
 public:
  // Where the bottom tile stands: ahead of the point by which the piece is held, clear of the finger.
  static constexpr Vec3 kStackBase{0, 0, 1.25f};

  // Takes on the runs at once, and slides in after the delay.
  void CallStart(HexaData data, float timeDelay);
  void OnHide();
  void OnText(bool on);

  bool HasRuns() const { return resource && !resource->Datas.empty(); }
  // Stops it wherever it is, for the player to take.
  void Halt();
  // Slides back to the tray.
  void SetInitPosition();
  bool IsMoving() const;
  Vec3 GetPosHeightMax() const;

  // Where it rests along the tray; taken from where the view puts it.
  float posBegin = 0;
  std::optional<HexaData> resource;
  std::vector<Ref<HexaCtrol>> hexaCtrols;
  Ref<Text> txtCount;

 private:
  void Awake() override;

  void SlideIn();
};

void BuildView(HexaGetBlock& piece);

}  // namespace hexpour
