#pragma once

#include <limits>
#include <memory>
#include <tuple>

#include "sdk/analytics/log_parameter.h"
#include "sdk/analytics/user_level.h"

// Gives an event class its name on the wire, as an expression.
#define HEXPOUR_EVENT_NAMED(name)                                                        \
  std::string EventName() const override { return WireName(name).text; }                 \
  std::unique_ptr<BaseTavirAnalyticLog> Clone() const override { return CopyOf(*this); } \
  static_assert(true)

// Gives an event class its name and the fields that it sends after its prefix, each under the field's name.
#define HEXPOUR_EVENT(name, ...)                                \
  auto Fields() { return std::tie(__VA_ARGS__); }               \
  EventParameters GetParameters() const override {              \
    return WithFields(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }                                                             \
  HEXPOUR_EVENT_NAMED(name)

namespace hexpour {

class IntegerSerializableDictionary2;

// An analytics event that names itself and builds its own parameters.
class BaseTavirAnalyticLog {
 public:
  virtual ~BaseTavirAnalyticLog() = default;

  // Changes nothing, so an event may be echoed any number of times.
  virtual EventParameters GetParameters() const = 0;
  virtual std::string EventName() const = 0;
  // Sends the event, or queues a copy of it until the analytics service is ready. `logAf` adds the
  // attribution copy. Any `debugLog` above 0 echoes it on the console; 1 also in the kit's log, and 2 there
  // by force.
  virtual void Post(bool logAf = false, int debugLog = 0);
  virtual void LogAf(const EventParameters& list) const;

  bool PostAf() const { return postAf_; }
  BaseTavirAnalyticLog& SetExtraParameter(EventParameters extra);

  static network_connect_type GetConnectionType();
  static bool IsInternetConnection();
  static void OnScreenLog(const std::string& eventName, const EventParameters& list);
  // The lines of the on-screen console, for the console to subscribe to.
  static Signal<const std::string&>& OnScreenLines();

 protected:
  // The prefix: what every event of a family begins with.
  virtual EventParameters BaseLogs() const { return {}; }
  // Where an event counts itself and sets user properties: once for each time that it is really sent.
  virtual void BeforeSend() {}
  virtual void AfterSend(const EventParameters& /*sent*/) {}
  virtual std::unique_ptr<BaseTavirAnalyticLog> Clone() const = 0;
  // This is the queue's copy of an event that has been posted already.
  bool IsQueuedCopy() const { return queuedCopy_; }

  template <class Event>
  static std::unique_ptr<BaseTavirAnalyticLog> CopyOf(const Event& event) {
    return std::make_unique<Event>(event);
  }

  EventParameters WithFields(std::string_view names, const auto&... fields) const {
    EventParameters list = BaseLogs();
    const auto keys = SplitNames(names);
    [[maybe_unused]] auto key = keys.begin();
    (list.emplace_back(*key++, OnWire(fields)), ...);
    return list;
  }

 private:
  template <class T>
  static auto OnWire(const T& field) {
    if constexpr (NamedEnum<T>) {
      return NameOf(field);
    } else if constexpr (std::is_same_v<T, int64_t>) {
      return static_cast<float>(field);
    } else {
      return field;
    }
  }

  void Send(bool logAf);
  void Enqueue(bool logAf) const;

  bool postAf_ = false;
  bool queuedCopy_ = false;
  EventParameters _extra;
};

// An event with a given name and list. What sending adds to the list stays in it.
class CustomTavirLog : public BaseTavirAnalyticLog {
 public:
  explicit CustomTavirLog(WireName name, EventParameters logs = {})
      : _logs(std::move(logs)), _name(std::move(name.text)) {}

  EventParameters GetParameters() const override { return _logs; }
  HEXPOUR_EVENT_NAMED(_name);

 private:
  void AfterSend(const EventParameters& sent) override { _logs = sent; }

  EventParameters _logs;
  std::string _name;
};

// Begins with the level and the phase, where they are set.
class TavirLogBasic : public BaseTavirAnalyticLog {
 public:
  static constexpr int kNotSet = std::numeric_limits<int>::min();

  // The text for the user property "level".
  virtual std::string SetUserPropertyLevel() { return std::to_string(ParameterLevelValue()); }
  virtual int ParameterLevelValue() const { return level; }
  EventParameters BaseLogs() const override;

  int level = kNotSet;
  int phase = kNotSet;
};

// Adds the mode.
class TavirLogBasicMode : public TavirLogBasic {
 public:
  EventParameters BaseLogs() const override;

  std::string mode = "classic";
};

// Adds how the level was continued, and its map.
class TavirLogLevelStartEndBase : public TavirLogBasicMode, public StoredUserLevel {
 public:
  using StoredUserLevel::SetUserPropertyLevel;
  // "12", or "12.3" past the first phase. An event without a phase is in its first from now on.
  std::string SetUserPropertyLevel() override;
  EventParameters BaseLogs() const override;

  // How often each level was started in this run.
  static IntegerSerializableDictionary2& logDict();

  std::string continue_with;
  int continue_times = 0;
  std::string map_id;
};

// An event for the attribution service alone. It is never queued.
class BaseTavirAnalyticLogAppflyer {
 public:
  virtual ~BaseTavirAnalyticLogAppflyer() = default;

  virtual EventValues GetParameters() const = 0;
  virtual std::string EventName() const = 0;
  void Post() const;
};

}  // namespace hexpour
