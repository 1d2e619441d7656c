/*
 * The default routines finish without awaiting anything, and the accessor below hands out the one
 * set of clients that a run shares.
 */
#include "sdk/analytics/clients.h"

#include "engine/run.h"

namespace hexpour {

Routine AnalyticsClient::CheckDependencies(DependencyStatus& status) {
  status = DependencyStatus::UnavailableOther;
  co_return;
}

// Leaves the reply untouched, so a fresh one reads as a cancelled request.
Routine AnalyticsClient::FetchInstallationId(InstallationReply&) { co_return; }

Routine MessagingClient::DeleteToken() { co_return; }
Routine MessagingClient::RequestToken() { co_return; }
Routine MessagingClient::Subscribe(std::string) { co_return; }
Routine MessagingClient::Unsubscribe(std::string) { co_return; }

Routine SocialClient::Init() { co_return; }
Routine SocialClient::LogIn(std::vector<std::string>, LoginResult&) { co_return; }

ServiceClients& Clients() { return PerRun<ServiceClients>(); }

}  // namespace hexpour
