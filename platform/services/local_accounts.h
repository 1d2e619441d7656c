#pragma once

#include "sdk/analytics/clients.h"

// Services that know the player. With no server behind them, they keep their state in the preferences.
namespace hexpour {

class LocalMessaging : public MessagingClient {
 public:
  void Listen() override;
  Routine DeleteToken() override;
  Routine RequestToken() override;
  Routine Subscribe(std::string topic) override;
  Routine Unsubscribe(std::string topic) override;

  bool IsSubscribed(const std::string& topic) const;

 private:
  void IssueToken();
};

// Grants every login. The access token lasts for a run and is never stored.
class LocalSocial : public SocialClient {
 public:
  Routine Init() override;
  bool IsInitialized() const override { return initialized_; }
  Routine LogIn(std::vector<std::string> readPermissions, LoginResult& result) override;
  void LogOut() override;
  bool IsLoggedIn() const override { return !accessToken_.empty(); }
  std::string AccessToken() const override { return accessToken_; }

 private:
  bool initialized_ = false;
  std::string accessToken_;
};

}  // namespace hexpour
