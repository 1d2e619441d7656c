#pragma once

#include "sdk/analytics/clients.h"
#include "sdk/kernel/core/base_service.h"

namespace hexpour {

// The kit's service over social login. The access token goes to the callbacks and never to a log.
class FacebookController : public BaseService {
 public:
  void Register() override;
  void LoginWithFacebook();
  void LogOut();

  // Whether to run the logged-in check when the social service was initialised already.
  bool login = false;

  // Each is optional. The first gets the access token from the logged-in check, or an empty text.
  std::function<void(const std::string&)> loggedReadyCallback;
  std::function<void(const std::string&)> onLoggingCallback;
  Action loggedOutCallback;
  std::function<void(bool)> loggedEvent;

 private:
  Routine InitializeClient();
  Routine LogIn();
  Routine WaitForLogout();
  void InitCallback();
  void AuthCallback(LoginResult result);
  void Activate();
  void CheckLoggedIn() const;

  LoginResult _result;
  Pending logoutCheck_;
};

}  // namespace hexpour
