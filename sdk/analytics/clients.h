#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/signal.h"
#include "engine/data/enumeration.h"
#include "engine/time/routine.h"

// What the kit asks of the outside services. Whatever takes time is a routine, for the caller to await.
// The bodies here are the behaviour of a service that is absent: it is unavailable and hears nothing.
namespace hexpour {

// A text that may be unset, which is not the same as empty.
using OptionalText = std::optional<std::string>;
// Texts by key, in order.
using EventValues = std::vector<std::pair<std::string, OptionalText>>;

// A parameter as the analytics service takes it.
struct Parameter {
  bool operator==(const Parameter&) const = default;

  std::string key;
  std::variant<OptionalText, int64_t, double> value;
};

HEXPOUR_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableOther);

// The answer to a request for the installation's identifier. With neither id nor errors, it was cancelled.
struct InstallationReply {
  struct Error {
    // Set for the service's own errors.
    std::optional<int> code;
    std::string text;
  };

  OptionalText id;
  std::vector<Error> errors;
};

class AnalyticsClient {
 public:
  virtual ~AnalyticsClient() = default;

  virtual Routine CheckDependencies(DependencyStatus& status);
  virtual Routine FetchInstallationId(InstallationReply& reply);
  virtual void SetCollectionEnabled(bool /*enabled*/) {}
  virtual void LogEvent(const std::string& /*name*/, const std::vector<Parameter>&) {}
  virtual void SetUserProperty(const std::string& /*name*/, const std::string& /*value*/) {}
  virtual void SetUserId(const std::string& /*id*/) {}
};

class CrashLogClient {
 public:
  virtual ~CrashLogClient() = default;

  virtual void Log(const std::string& /*message*/) {}
  virtual void LogException(const std::exception&) {}
  virtual void SetUserId(const std::string& /*id*/) {}
};

class MessagingClient {
 public:
  virtual ~MessagingClient() = default;

  // Begins to deliver the two signals.
  virtual void Listen() {}
  virtual Routine DeleteToken();
  virtual Routine RequestToken();
  virtual Routine Subscribe(std::string topic);
  virtual Routine Unsubscribe(std::string topic);

  Signal<> tokenReceived;
  // Carries the sender.
  Signal<const std::string&> messageReceived;
};

struct AttributionConsent {
  bool subjectToGdpr;
  bool dataUsage;
  bool adsPersonalisation;
};

struct AdRevenue {
  std::string network;
  int mediationNetwork;
  double revenue;
  std::string currency;
  EventValues details;
};

class AttributionClient {
 public:
  virtual ~AttributionClient() = default;

  virtual void SetCustomerUserId(const std::string& /*id*/) {}
  virtual void SetDebug(bool /*debug*/) {}
  virtual void Init(const std::string& /*developerKey*/, const std::string& /*appId*/) {}
  virtual void SetConsent(AttributionConsent) {}
  virtual void Start() {}
  virtual void Stop() {}
  virtual void StartAdRevenue() {}

  virtual void SendEvent(const std::string& /*name*/, const EventValues&) {}
  virtual void LogAdRevenue(const AdRevenue&) {}
  virtual void AttributeAndOpenStore(const std::string& /*appId*/, const std::string& /*campaign*/,
                                     const EventValues&) {}
  virtual void RecordCrossPromotion(const std::string& /*appId*/, const std::string& /*campaign*/,
                                    const EventValues&) {}
  // The service's own log.
  virtual void Log(const std::string& /*heading*/, const std::string& /*text*/) {}

  // Each carries JSON text, or the error.
  Signal<const std::string&> conversionData, conversionDataFailed, appOpened, appOpenFailed;
};

struct LoginResult {
  std::string userId;
  std::vector<std::string> permissions;
};

class SocialClient {
 public:
  virtual ~SocialClient() = default;

  virtual Routine Init();
  virtual bool IsInitialized() const { return false; }
  virtual void ActivateApp() {}
  virtual Routine LogIn(std::vector<std::string> readPermissions, LoginResult& result);
  virtual void LogOut() {}
  virtual bool IsLoggedIn() const { return false; }
  virtual std::string AccessToken() const { return ""; }

  // False while the service's own screen hides the game.
  Signal<bool> gameShown;
};

// The services of a run. The application puts real ones here before the kernel wakes.
struct ServiceClients {
  std::unique_ptr<AnalyticsClient> analytics = std::make_unique<AnalyticsClient>();
  std::unique_ptr<CrashLogClient> crashLog = std::make_unique<CrashLogClient>();
  std::unique_ptr<MessagingClient> messaging = std::make_unique<MessagingClient>();
  std::unique_ptr<AttributionClient> attribution = std::make_unique<AttributionClient>();
  std::unique_ptr<SocialClient> social = std::make_unique<SocialClient>();
};

ServiceClients& Clients();

}  // namespace hexpour
