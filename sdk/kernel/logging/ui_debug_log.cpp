#include "sdk/kernel/logging/ui_debug_log.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/kernel/logging/testing_settings.h"

namespace hexpour {
namespace {

constexpr int kIndexWithoutPanel = 1;
constexpr float kFilteredShade = 0.5f;

struct LogState {
  Ref<UIDebugLog> panel;
  std::deque<LogData> logs;
};

LogState& State() { return PerRun<LogState>(); }

void Append(LogData entry, size_t limit) {
  State().logs.push_back(std::move(entry));
  if (State().logs.size() > limit) State().logs.pop_front();
}

}  // namespace

void UIDebugLog::Log(std::string_view log, bool force, LogType logType) {
  LogInfo("{}:Tavir {}", NameOf(logType), log);
  Keep(log, force, logType);
}

void UIDebugLog::Keep(std::string_view log, bool force, LogType logType) {
  if (State().panel) {
    State().panel->ShowLog(log, logType);
  } else if (force && logType == LogType::Service) {
    AddLog(log, kIndexWithoutPanel);
  }
}

void UIDebugLog::LogAt(int level, std::string_view log, bool force, LogType logType) {
  if (TestingSettings::Current().DebugLevel <= level) Log(log, force, logType);
}

void UIDebugLog::AddLog(std::string_view log, int type) {
  if (!State().panel) Append({type, std::string(log)}, DefaultMaxLengthOfLog);
}

void UIDebugLog::Clear() { State().logs.clear(); }
const std::deque<LogData>& UIDebugLog::Logs() { return State().logs; }

std::vector<std::string> UIDebugLog::GetLogs() {
  std::vector<std::string> messages;
  for (const LogData& entry : Logs()) messages.push_back(entry.Mess);
  return messages;
}

std::string UIDebugLog::ToRgbHex(Color color) {
  return fmt::format("#{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
}

uint8_t UIDebugLog::ToByte(float f) { return static_cast<uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255); }

void UIDebugLog::Awake() {
  State().panel = this;
  if (close) close->onClick.Subscribe(*this, [this] { SetActive(false); });
  if (deleteLog) {
    deleteLog->onClick.Subscribe(*this, [this] {
      Clear();
      UpdateTextLog();
    });
  }
  BindFilters();
  UpdateToggle();
  if (deactivateOnStart) SetActive(false);
}

void UIDebugLog::BindFilters() {
  _unenable.assign(acceptedLogs.size(), false);
  for (size_t i = 0; i < filterToggle.size(); ++i) {
    filterToggle[i]->SetActive(i < acceptedLogs.size());
    filterToggle[i]->onClick.Subscribe(*this, [this, i] {
      _unenable.at(i).flip();
      UpdateToggle();
    });
  }
}

void UIDebugLog::ShowLog(std::string_view log, LogType logType) {
  std::string text(log);
  for (size_t i = 0; i < acceptedLogs.size(); ++i) {
    if (acceptedLogs[i] != logType) continue;
    text = fmt::format("<color={}>{}</color>: {}", ToRgbHex(colors.at(i)), NameOf(logType), text);
    Append({static_cast<int>(i), text}, maxLog);
    UpdateTextLog();
  }
}

void UIDebugLog::UpdateToggle() {
  for (size_t i = 0; i < _unenable.size(); ++i) {
    filterImgs.at(i)->color = colors.at(i).Shaded(_unenable[i] ? kFilteredShade : 1);
  }
  UpdateTextLog();
}

void UIDebugLog::UpdateTextLog() { txt->SetText(fmt::format("{}", fmt::join(GetLog(), " \n"))); }

std::vector<std::string> UIDebugLog::GetLog() const {
  std::vector<std::string> shown;
  for (const LogData& entry : Logs()) {
    const auto type = static_cast<size_t>(entry.TypeIndex);
    if (type >= _unenable.size() || !_unenable[type]) shown.push_back(entry.Mess);
  }
  return shown;
}

}  // namespace hexpour
