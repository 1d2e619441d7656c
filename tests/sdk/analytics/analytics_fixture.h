#pragma once

#include "sdk/analytics/analytic_tracker.h"
#include "sdk/analytics/analytics_controller.h"
#include "tests/support/engine_fixture.h"

namespace hexpour {

using Lines = std::vector<std::string>;

// Writes each event as a line: a text as `key=value`, an integer as `key#1`, a double as `key~0.5` and an
// unset text as `key?`. The connection type that nearly every event carries is left out while it is "wifi".
struct RecordingAnalytics : AnalyticsClient {
  explicit RecordingAnalytics(Lines& heard) : heard(heard) {}

  Routine CheckDependencies(DependencyStatus& status) override {
    status = DependencyStatus::Available;
    co_return;
  }

  void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override {
    std::string line = name;
    for (const auto& [key, value] : parameters) {
      const auto* text = std::get_if<OptionalText>(&value);
      if (text && *text == "wifi") continue;
      line += " " + key;
      if (text) line += *text ? "=" + **text : "?";
      if (const auto* integer = std::get_if<int64_t>(&value)) line += fmt::format("#{}", *integer);
      if (const auto* number = std::get_if<double>(&value)) line += fmt::format("~{}", *number);
    }
    heard.push_back(line);
  }

  void SetUserProperty(const std::string& name, const std::string& value) override {
    heard.push_back("property " + name + "=" + value);
  }

  Lines& heard;
};

struct RecordingAttribution : AttributionClient {
  explicit RecordingAttribution(Lines& heard) : heard(heard) {}

  void Init(const std::string& developerKey, const std::string&) override {
    heard.push_back("key " + developerKey);
  }

  void SendEvent(const std::string& name, const EventValues& values) override {
    std::string line = name;
    for (const auto& [key, text] : values) {
      if (text != "wifi") line += " " + key + (text ? "=" + *text : "?");
    }
    heard.push_back(line);
  }

  void LogAdRevenue(const AdRevenue& paid) override {
    SendEvent(fmt::format("{} {} {} {}", paid.network, paid.mediationNetwork, paid.revenue, paid.currency),
              paid.details);
  }

  Lines& heard;
};

// A run whose analytics service has yet to start.
class AnalyticsTest : public EngineTest {
 protected:
  AnalyticsTest() { Connect(); }

  void Connect() {
    Clients().analytics = std::make_unique<RecordingAnalytics>(sent_);
    Clients().attribution = std::make_unique<RecordingAttribution>(attributed_);
  }

  // Forgets the events of the start itself.
  FireBaseController& StartService() {
    auto& service = Root().AddChild().Add<FireBaseController>();
    service.Register();
    sent_.clear();
    return service;
  }

  void Restart() {
    Relaunch();
    Connect();
    StartService();
  }

  // Each gives what its service heard since the last call.
  Lines Sent() { return std::exchange(sent_, {}); }
  Lines Attributed() { return std::exchange(attributed_, {}); }

 private:
  Lines sent_, attributed_;
};

}  // namespace hexpour
