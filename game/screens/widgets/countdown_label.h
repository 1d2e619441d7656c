#pragma once

#include <functional>
#include <string>

#include "engine/ui/text.h"

namespace hexpour {

class GameControl;

// Keeps a text up to date with the game clock: as it comes into view, and at every tick until it hides.
class CountdownLabel : public Component {
 public:
  using Writer = std::function<std::string()>;

  static CountdownLabel& AddTo(Text& text, Writer write);
  // The time left of an event: `AddTo(text, &GameControl::CountDownRank)`.
  static CountdownLabel& AddTo(Text& text, int GameControl::*seconds);

  CountdownLabel(Text& text, Writer write) : text_(text), write_(std::move(write)) {}

  // For a change between two ticks.
  void Refresh() { text_->SetText(write_()); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<Text> text_;
  Writer write_;
};

}  // namespace hexpour
