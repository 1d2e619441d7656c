#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/data/enumeration.h"
#include "engine/scene/component.h"

namespace hexpour {

class Button;
class Image;
class Text;

HEXPOUR_ENUM(LogType, Bypass, Ads, Service, PopupAndScreen);

struct LogData {
  // An index into the panel's accepted types.
  int TypeIndex = 0;
  std::string Mess;
};

// The kit's log, and the optional panel that shows its buffer with a colour and a filter for each type.
// Without a panel, only forced Service messages are buffered.
class UIDebugLog : public Component {
 public:
  static constexpr size_t DefaultMaxLengthOfLog = 50;

  static void Log(std::string_view log, bool force, LogType logType);
  // These two write nothing to the console.
  static void LogError(std::string_view log, bool force, LogType logType) { Keep(log, force, logType); }
  static void LogWarning(std::string_view log, bool force, LogType logType) { Keep(log, force, logType); }
  // Each speaks while the debug level is no higher than its number.
  static void Log0(std::string_view log, bool force, LogType logType) { LogAt(0, log, force, logType); }
  static void Log1(std::string_view log, bool force, LogType logType) { LogAt(1, log, force, logType); }
  static void Log2(std::string_view log, bool force, LogType logType) { LogAt(2, log, force, logType); }

  static void AddLog(std::string_view log, int type);
  static void Clear();
  // The buffer, oldest first.
  static const std::deque<LogData>& Logs();
  static std::vector<std::string> GetLogs();

  static std::string ToRgbHex(Color color);
  static uint8_t ToByte(float f);

  void ShowLog(std::string_view log, LogType logType);
  void UpdateToggle();
  void UpdateTextLog();
  // The messages that the filters let through.
  std::vector<std::string> GetLog() const;

  Ref<Text> txt;
  Ref<Button> close;
  bool deactivateOnStart = false;
  size_t maxLog = 5;
  // The three lists that follow run parallel to this one.
  std::vector<LogType> acceptedLogs;
  std::vector<Color> colors;
  std::vector<Ref<Image>> filterImgs;
  std::vector<Ref<Button>> filterToggle;
  Ref<Button> deleteLog;

 private:
  static void Keep(std::string_view log, bool force, LogType logType);
  static void LogAt(int level, std::string_view log, bool force, LogType logType);

  void Awake() override;
  void BindFilters();

  std::vector<bool> _unenable;
};

}  // namespace hexpour
