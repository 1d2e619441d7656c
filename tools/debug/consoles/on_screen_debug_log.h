#pragma once

#include <deque>

#include "engine/run.h"
#include "engine/scene/scene.h"
#include "tools/debug/consoles/console_base.h"

namespace hexpour {

// The console of analytics events. It takes any other line as well.
class OnScreenDebugLog : public ConsoleBase {
 public:
  static Ref<OnScreenDebugLog>& Instance() { return PerRun<Ref<OnScreenDebugLog>>(); }
  // Newest first.
  static std::deque<std::string>& events();

  OnScreenDebugLog() : ConsoleBase(Half::Upper) {}

  static void Log(const std::string& message);
  static void Clear(const std::string& message);
  // Toggles the instance.
  void Show();

 private:
  void Awake() override;
  std::string Lines() const override;
  void ClearLines() override { Clear(""); }
  void DrawOwnButtons(Gui& gui) override;
};

// The same console over the kit's log.
class OnScreenDebugLogForUIDebugLog : public ConsoleBase {
 public:
  static Ref<OnScreenDebugLogForUIDebugLog>& Instance() {
    return PerRun<Ref<OnScreenDebugLogForUIDebugLog>>();
  }

  OnScreenDebugLogForUIDebugLog() : ConsoleBase(Half::Lower) {}

  static void Clear(const std::string& message);
  void Show();

 private:
  void Awake() override;
  std::string Lines() const override;
  void ClearLines() override { Clear(""); }
};

// Opens the console of this class, and first makes it if there is none.
template <class Console>
void OpenConsole() {
  if (!Console::Instance()) Root().AddChild().Add<Console>();
  Console::Instance()->IsShow = true;
  Console::Instance()->SetActive(true);
}

}  // namespace hexpour
