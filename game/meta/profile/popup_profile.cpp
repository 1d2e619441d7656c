/*
 * Lets the player change name and avatar. Start fills the dialog from the saved data and makes a
 * cell for every avatar. A click on a cell announces the new avatar through Module, whose event
 * updates the large picture, and then moves the mark to that cell.
 */
#include "game/meta/profile/popup_profile.h"

#include <fmt/core.h>

#include "game/board/game_control.h"
#include "game/foundation/data_config.h"
#include "game/foundation/module.h"
#include "game/screens/home/ui_main_menu.h"

namespace hexpour {
namespace {

const Sprite& AvatarNamed(std::string_view name) {
  return GameControl::Instance()->GetIconAvatarByName(name);
}

// The sprite's name without its folder.
std::string IdOf(const Sprite& avatar) { return avatar.Name().substr(avatar.Name().rfind('/') + 1); }

}  // namespace

void TaskProfile::CallStart(std::string ID, Popup_Profile& popup) {
  this->ID = std::move(ID);
  popup_Profile = popup;
  imgIcon->sprite = AvatarNamed(this->ID);
  ActiveDone(this->ID == GameConfig::Data().Avatar);
}

void TaskProfile::OnClick() {
  // The marked cell is already the chosen one, so clicking it announces no change.
  if (imgDone->ActiveSelf()) return;
  Module::Action_EventChangeAvatar(ID);
  popup_Profile->Select(*this);
}

void Popup_Profile::Start() {
  imgAvatar->sprite = AvatarNamed(GameConfig::Data().Avatar);
  inpName->characterLimit = kLongestName;
  inpName->SetText(GameConfig::Data().Name);
  inpName->onEndEdit.Subscribe(*this, Module::Action_EventChangeName);
  AddCells();
}

void Popup_Profile::AddCells() {
  for (int index = 0; const Sprite& avatar : GameControl::Instance()->GetIconAvatars()) {
    TaskProfile& cell = Instantiate(*trfParent, fmt::format("TaskProfile[{}]", index), taskProfile);
    cell.GetNode().SetAnchoredPosition(AvatarCellPlace(index++));
    cell.CallStart(IdOf(avatar), *this);
    // Remembers the cell of the saved avatar, so that the first Select can take its mark away.
    if (cell.ID == GameConfig::Data().Avatar) taskSelection = cell;
  }
}

void Popup_Profile::OnEnable() {
  Module::Event_ChangeAvatar().Subscribe(*this, [this](const std::string& avatar) {
    imgAvatar->sprite = AvatarNamed(avatar);
    IsChangeProfile = true;
  });
}

void Popup_Profile::OnDisable() { Module::Event_ChangeAvatar().Unsubscribe(*this); }

void Popup_Profile::Select(TaskProfile& cell) {
  // Nothing is selected yet if no cell matched the saved avatar.
  if (taskSelection) taskSelection->ActiveDone(false);
  taskSelection = cell;
  cell.ActiveDone(true);
}

void Popup_Profile::OnBackPressed() {
  Popup::OnBackPressed();
  // The flag is set by a change of avatar; a new name alone doesn't bring the effect.
  if (IsChangeProfile) UIMainMenu::Instance()->OnVFXChangeProfile();
}

}  // namespace hexpour
