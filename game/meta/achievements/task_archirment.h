#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/particle_system.h"
#include "game/meta/achievements/archirment_data.h"

namespace hexpour {

class Popup_Archirment;

// One task's row.
class TaskArchirment : public Component {
 public:
  // By its place in the week, since a new week replaces the tasks themselves.
  void CallStart(size_t index, Popup_Archirment& popup);
  void ShowOld();
  // Catches up with the count after `time` seconds, and says whether there was anything to catch up with.
  bool ShowAnim(float time);

  Ref<Popup_Archirment> popup_Archirment;
  Ref<Text> txtDesc, txtProcess, txtStar;
  Ref<Image> imgIcon, imgProcess;
  Ref<Node> trfStar, trfDone;
  Ref<ParticleSystem> vfxDone;

 private:
  ArchirmentData& resource() const;
  // Returns the share of the goal that it is.
  float WriteProgress(int value, int goal);
  void Advance(int value, int goal);
  void ShowDone(bool done);

  size_t index_ = 0;
};

void BuildView(TaskArchirment& row);

}  // namespace hexpour
