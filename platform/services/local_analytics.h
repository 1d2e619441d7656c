/*
 * Declares an analytics client and a crash log that each own a journal, and with it a writer
 * thread. Give them different paths: two journals on one file would append to it and rename it
 * without a common lock.
 */
#pragma once

#include "platform/services/journal.h"
#include "platform/services/service_observer.h"
#include "sdk/analytics/clients.h"

namespace hexpour {

// Analytics that stay on this machine, in a journal.
class LocalAnalytics : public AnalyticsClient {
 public:
  // The observer must hold a function, since it is called without a check.
  LocalAnalytics(std::filesystem::path journal, ServiceObserver observer)
      : journal_(std::move(journal)), observer_(std::move(observer)) {}

  Routine CheckDependencies(DependencyStatus& status) override;
  Routine FetchInstallationId(InstallationReply& reply) override;
  void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }
  void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void SetUserId(const std::string& id) override;

 private:
  Journal journal_;
  ServiceObserver observer_;
  // Off at first, so what is logged before SetCollectionEnabled(true) is lost and not held back.
  bool collecting_ = false;
};

class LocalCrashLog : public CrashLogClient {
 public:
  explicit LocalCrashLog(std::filesystem::path journal) : journal_(std::move(journal)) {}

  void Log(const std::string& message) override;
  void LogException(const std::exception& exception) override;
  void SetUserId(const std::string& id) override;

 private:
  Journal journal_;
};

}  // namespace hexpour
