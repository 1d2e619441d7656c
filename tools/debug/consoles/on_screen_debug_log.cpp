/*
 * Feeds two consoles, one with analytics events and one with the kit's log. Log() writes a line to
 * the device, then puts it at the front of a list held by PerRun, which Lines() joins for display.
 * Each class remembers the instance that woke last, and its static calls go by that.
 */
#include "tools/debug/consoles/on_screen_debug_log.h"

#include <fmt/format.h>

#include "sdk/ads/ads_log.h"
#include "sdk/analytics/analytics_controller.h"
#include "sdk/analytics/kit_events.h"
#include "sdk/kernel/logging/ui_debug_log.h"
#include "tools/debug/consoles/color_tags.h"

namespace hexpour {
namespace {

constexpr size_t kOlderLinesKept = 30;

// PerRun finds its object by type, so a struct of its own keeps this list apart from other string
// lists.
struct EventLines {
  std::deque<std::string> events;
};

bool HasConsole() {
  if (!OnScreenDebugLog::Instance()) LogService("Please set a Instance");
  return OnScreenDebugLog::Instance();
}

}  // namespace

std::deque<std::string>& OnScreenDebugLog::events() { return PerRun<EventLines>().events; }

void OnScreenDebugLog::Log(const std::string& message) {
  LogService("{}", message);
  // Trimming before adding holds the list at 31: thirty older lines and the new one.
  if (events().size() > kOlderLinesKept) events().pop_back();
  if (HasConsole()) events().push_front(message + "\n");
}

void OnScreenDebugLog::Clear(const std::string&) {
  if (HasConsole()) events().clear();
}

void OnScreenDebugLog::Show() {
  if (HasConsole()) Instance()->IsShow = !Instance()->IsShow;
}

void OnScreenDebugLog::Awake() {
  // Log fills one shared list, so an event would enter it twice if the earlier console stayed
  // subscribed.
  if (Instance()) BaseTavirAnalyticLog::OnScreenLines().Unsubscribe(*Instance());
  Instance() = this;
  BaseTavirAnalyticLog::OnScreenLines().Subscribe(*this, Log);
  ConsoleBase::Awake();
}

std::string OnScreenDebugLog::Lines() const { return fmt::format("{}", fmt::join(events(), "\n")); }

void OnScreenDebugLog::DrawOwnButtons(Gui& gui) {
  gui.Row(2);
  if (Button("btnCheck", "Check")) {
    Log(fmt::format("FireBaseController.FireBaseRemoteReady{}",
                    TrueOrFalse(FireBaseController::FireBaseRemoteReady())));
  }
  if (Button("btnTestLog", "Fire a test log")) TavirLogScreenView().Post();
}

void OnScreenDebugLogForUIDebugLog::Clear(const std::string&) {
  if (Instance()) UIDebugLog::Clear();
}

void OnScreenDebugLogForUIDebugLog::Show() {
  if (Instance()) Instance()->IsShow = !Instance()->IsShow;
}

void OnScreenDebugLogForUIDebugLog::Awake() {
  Instance() = this;
  ConsoleBase::Awake();
}

std::string OnScreenDebugLogForUIDebugLog::Lines() const {
  std::vector<std::string> lines = UIDebugLog::GetLogs();
  // The text is drawn in a single colour, so the tags are taken out and their colours dropped.
  for (std::string& line : lines) line = ReadColorTags(line).text;
  return fmt::format("{}", fmt::join(lines, "\n"));
}

}  // namespace hexpour
