#pragma once

#include <typeinfo>
#include <vector>

#include "game/foundation/dialogs/dialog.h"
#include "game/foundation/singleton.h"

namespace hexpour {

// Opens, finds and closes dialogs by type. It sits on the game's canvas.
class DialogManager : public Singleton<DialogManager> {
 public:
  struct DialogTemplate {
    const std::type_info* type;
    Template<Dialog> build;
  };

  template <class... T>
  void AddTemplates() {
    (dialogs.push_back({&typeid(T), ViewOf<T>}), ...);
  }

  // Reuses the dialog of this type, or makes it from its template.
  template <class T>
  Ref<T> OpenDialog(Action eventOpen = nullptr, Action eventClose = nullptr) {
    Dialog* dialog = GetDialog<T>();
    if (!dialog) dialog = Create(typeid(T));
    if (dialog) OnOpenDialog(*dialog, std::move(eventOpen), std::move(eventClose));
    return static_cast<T*>(dialog);
  }
  void OnOpenDialog(Dialog& dialog, Action eventOpen, Action eventClose);

  // Shown or hidden; none if it was never opened.
  template <class T>
  Ref<T> GetDialog() const {
    for (Dialog* dialog : dialogOnActive) {
      if (T* found = dynamic_cast<T*>(dialog)) return found;
    }
    return nullptr;
  }

  template <class T>
  void CloseDialog() {
    CloseDialog(GetDialog<T>());
  }
  void CloseDialog(Dialog* dialog);
  void CloseAllDialog();

  // Looks only at the dialog that was opened last.
  bool IsOpenDialog() const;
  // Front first.
  std::vector<Ref<Dialog>> ShownDialogs() const;

  void SetCanvasRanked(bool _on);
  void SortLayerLoading();
  Node& GetParent() const { return *parent; }
  Node& GetUIParent() const { return *uiParent; }
  Node& GetMenuItem() const { return *menuItem; }

  Ref<Node> dialogParent, parent, uiParent, menuItem;
  // For what shows over every dialog, and under the curtains.
  Ref<Node> overlayParent;
  std::vector<DialogTemplate> dialogs;
  // Every dialog made so far, the latest opened first.
  std::vector<Ref<Dialog>> dialogOnActive;
  Ref<Node> rectLoading;

 private:
  void Update() override;

  Dialog* Create(const std::type_info& type);
};

void BuildView(DialogManager& manager);

// What nearly every caller wants: `OpenDialog<Popup_Win>().CallStart(streak)`.
template <class T>
T& OpenDialog() {
  return *DialogManager::Instance()->OpenDialog<T>();
}

}  // namespace hexpour
