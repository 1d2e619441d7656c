#pragma once

#include <array>

#include "game/theme/widgets.h"

namespace hexpour {

// The player's lives and the time to the next one, or the time left of unlimited lives.
class UIHeart : public Component {
 public:
  static constexpr Vec2 kSize{300, 80};

  // `place` gives no size. With `plus` it shows that pressing it offers more.
  static UIHeart& AddTo(Node& parent, const theme::Place& place, bool plus = false);

  void CallStart() { OnShow(); }
  void OnShow();
  void OnHide() {}

  Ref<Text> txtCountLive, txtDesc;
  Ref<Image> imgLive;
  std::array<Sprite, 2> sprLiveOrInfiniti;

 private:
  void Awake() override;
};

}  // namespace hexpour
