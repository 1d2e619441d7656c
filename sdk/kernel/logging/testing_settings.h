#pragma once

#include "engine/run.h"

namespace hexpour {

// A developer's switches.
struct TestingSettings {
  static TestingSettings& Current() { return PerRun<TestingSettings>(); }

  bool InternetConnected = false;
  bool DebugBreak = false;
  bool DebugBreak1 = false;
  int EpochDayAdd = 0;
  int Param1 = 0;
  // The higher it is, the fewer of UIDebugLog's Log0, Log1 and Log2 speak.
  int DebugLevel = 0;
  bool CopyPaste = false;
  bool DrawPointMap = false;
  bool UiLogEnable = false;
  bool AlwaysNewDay = false;
};

}  // namespace hexpour
