#pragma once

#include "platform/services/journal.h"
#include "platform/services/service_observer.h"
#include "sdk/analytics/clients.h"

namespace hexpour {

// Attribution that stays on this machine, in a journal. Every installation is organic, and needs no key.
class LocalAttribution : public AttributionClient {
 public:
  LocalAttribution(std::filesystem::path journal, ServiceObserver observer)
      : journal_(std::move(journal)), observer_(std::move(observer)) {}

  void SetCustomerUserId(const std::string& id) override { customerUserId_ = id; }
  void SetDebug(bool debug) override { debug_ = debug; }
  void Init(const std::string& /*developerKey*/, const std::string& appId) override { appId_ = appId; }
  void SetConsent(AttributionConsent consent) override;
  void Start() override;
  void Stop() override { stopped_ = true; }

  void SendEvent(const std::string& name, const EventValues& values) override;
  void LogAdRevenue(const AdRevenue& revenue) override;
  void AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                             const EventValues& values) override;
  void RecordCrossPromotion(const std::string& appId, const std::string& campaign,
                            const EventValues& values) override;
  void Log(const std::string& heading, const std::string& text) override;

  // An application's page in the store is this address and then its id. Empty where there is no store.
  std::string storePage;

 private:
  void Report(const std::string& name, Json::Object params, const EventValues& values);

  Journal journal_;
  ServiceObserver observer_;
  std::string customerUserId_, appId_;
  bool debug_ = false;
  bool stopped_ = false;
};

}  // namespace hexpour
