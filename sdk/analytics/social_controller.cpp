#include "sdk/analytics/social_controller.h"

#include "engine/core/log.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/kernel/logging/ui_debug_log.h"

namespace hexpour {
namespace {

constexpr float kLogoutPollGap = 0.1f;
// Seconds after the login screen in which no interstitial is shown.
constexpr int kLoginGrace = 10;

SocialClient& Social() { return *Clients().social; }

}  // namespace

void FacebookController::Register() {
  if (!Social().IsInitialized()) {
    Social().gameShown.Subscribe(*this, [](bool isGameShown) { Time().SetScale(isGameShown ? 1 : 0); });
    StartRoutine(InitializeClient());
    return;
  }
  Activate();
  if (login) CheckLoggedIn();
}

Routine FacebookController::InitializeClient() {
  co_await Social().Init();
  InitCallback();
}

void FacebookController::InitCallback() {
  if (Social().IsInitialized()) {
    Activate();
    CheckLoggedIn();
    return;
  }
  if (loggedReadyCallback) loggedReadyCallback("");
  LogInfo("The social service failed to initialise");
}

void FacebookController::Activate() {
  Social().ActivateApp();
  SetInitialized(true);
}

void FacebookController::CheckLoggedIn() const {
  if (loggedReadyCallback) loggedReadyCallback(Social().IsLoggedIn() ? Social().AccessToken() : "");
}

void FacebookController::LoginWithFacebook() {
  LogInfo("LoginWithFacebook");
  AdsManager::SetAppLeaving(kLoginGrace);
  StartRoutine(LogIn());
}

Routine FacebookController::LogIn() {
  const std::vector<std::string> permissions = {"public_profile"};
  LoginResult result;
  co_await Social().LogIn(permissions, result);
  AuthCallback(std::move(result));
}

void FacebookController::AuthCallback(LoginResult result) {
  if (!Social().IsLoggedIn()) {
    UIDebugLog::Log("User cancelled login", false, LogType::Service);
    return;
  }
  if (loggedEvent) loggedEvent(true);
  _result = std::move(result);
  LogInfo("{}", _result.userId);
  UIDebugLog::Log("Authentication completed", false, LogType::Service);
  if (onLoggingCallback) onLoggingCallback(Social().AccessToken());
}

void FacebookController::LogOut() {
  LogInfo("LogOut");
  if (!Social().IsLoggedIn()) return;
  Social().LogOut();
  logoutCheck_.Kill();
  logoutCheck_ = StartRoutine(WaitForLogout());
}

Routine FacebookController::WaitForLogout() {
  while (Social().IsLoggedIn()) co_await Seconds(kLogoutPollGap);
  if (loggedEvent) loggedEvent(false);
  if (loggedOutCallback) loggedOutCallback();
}

}  // namespace hexpour
