/*
 * Writes analytics events, user properties and crash reports as journal entries. Events and
 * properties are dropped until collection is enabled, and go to the observer as well as the
 * journal. The crash log has no such switch and tells no observer.
 */
#include "platform/services/local_analytics.h"

#include "engine/core/type_name.h"
#include "engine/data/record.h"
#include "platform/services/random_id.h"

namespace hexpour {
namespace {

// In the order of a parameter's alternatives.
constexpr const char* kTypeNames[] = {"text", "integer", "double"};

}  // namespace

Routine LocalAnalytics::CheckDependencies(DependencyStatus& status) {
  co_await NextFrame();
  status = DependencyStatus::Available;
}

Routine LocalAnalytics::FetchInstallationId(InstallationReply& reply) {
  co_await NextFrame();
  reply.id = KeptId("local_installation_id");
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  if (!collecting_) return;
  Json::Array typed;
  Json::Object plain;
  for (const auto& [key, value] : parameters) {
    const Json json = std::visit([](const auto& held) { return ToJson(held); }, value);
    // The journal gets each parameter with its type, the observer only the key and value. An
    // integer 5 under "level" becomes key "level", type "integer", value 5 in the first and
    // "level": 5 in the second. The index of the variant picks the type name, so a new alternative
    // needs its name in kTypeNames.
    typed.push_back(Json::Object{{"key", key}, {"type", kTypeNames[value.index()]}, {"value", json}});
    plain.emplace_back(key, json);
  }
  journal_.Add(Json::Object{{"event", name}, {"params", std::move(typed)}});
  observer_("analytics", name, std::move(plain));
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  if (!collecting_) return;
  journal_.Add(Json::Object{{"property", name}, {"value", value}});
  observer_("property", name, Json::Object{{"value", value}});
}

// As a property, the id is also dropped while collection is off.
void LocalAnalytics::SetUserId(const std::string& id) { SetUserProperty("user_id", id); }

void LocalCrashLog::Log(const std::string& message) { journal_.Add(Json::Object{{"message", message}}); }

void LocalCrashLog::LogException(const std::exception& exception) {
  // The reference is polymorphic, so typeid gives the class that was thrown and not
  // std::exception.
  journal_.Add(Json::Object{{"exception", TypeName(typeid(exception))}, {"message", exception.what()}});
}

void LocalCrashLog::SetUserId(const std::string& id) { journal_.Add(Json::Object{{"user_id", id}}); }

}  // namespace hexpour
