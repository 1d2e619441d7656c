#pragma once

#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "game/foundation/dialogs/popup.h"

namespace hexpour {

class Popup_Profile;

// An avatar to choose.
class TaskProfile : public Component {
 public:
  void CallStart(std::string ID, Popup_Profile& popup);
  void OnClick();
  void ActiveDone(bool on) { imgDone->SetActive(on); }

  std::string ID;
  Ref<Image> imgIcon, imgDone;
  Ref<Popup_Profile> popup_Profile;
};

// The player's name and avatar. A change takes effect at once.
class Popup_Profile : public Popup {
 public:
  void CallStart() { IsChangeProfile = false; }
  void OnBackPressed() override;
  // Moves the mark.
  void Select(TaskProfile& cell);

  Ref<Image> imgAvatar;
  Ref<InputField> inpName;
  Template<TaskProfile> taskProfile;
  Ref<Node> trfParent;
  // The avatar has changed since the dialog opened.
  bool IsChangeProfile = false;
  // None while the player's avatar is not among the cells.
  Ref<TaskProfile> taskSelection;

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void AddCells();
};

void BuildView(TaskProfile& cell);
void BuildView(Popup_Profile& profile);
// Where a cell stands in the grid.
Vec2 AvatarCellPlace(int index);

}  // namespace hexpour
