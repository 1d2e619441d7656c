/*
 * Stands in for push messaging and a social login by keeping keys in the preferences. The routines
 * wait a frame before they change anything, so their effect is not there yet when the call
 * returns. Topics and the login are marked by a key being present, whatever its value.
 */
#include "platform/services/local_accounts.h"

#include "platform/services/random_id.h"

namespace hexpour {
namespace {

constexpr char kPushTokenKey[] = "local_push_token";
constexpr char kSocialUserKey[] = "local_social_user";
constexpr char kLoggedInKey[] = "local_social_logged_in";

std::string TopicKey(const std::string& topic) { return "local_push_topic_" + topic; }

}  // namespace

void LocalMessaging::Listen() { IssueToken(); }

void LocalMessaging::IssueToken() {
  // Makes a token only if none is kept, so asking again gives the same one until DeleteToken
  // removes it.
  KeptId(kPushTokenKey);
  tokenReceived.Raise();
}

Routine LocalMessaging::DeleteToken() {
  co_await NextFrame();
  Prefs().DeleteKey(kPushTokenKey);
}

Routine LocalMessaging::RequestToken() {
  co_await NextFrame();
  IssueToken();
}

Routine LocalMessaging::Subscribe(std::string topic) {
  co_await NextFrame();
  Prefs().SetInt(TopicKey(topic), 1);
}

Routine LocalMessaging::Unsubscribe(std::string topic) {
  co_await NextFrame();
  Prefs().DeleteKey(TopicKey(topic));
}

bool LocalMessaging::IsSubscribed(const std::string& topic) const { return Prefs().HasKey(TopicKey(topic)); }

Routine LocalSocial::Init() {
  co_await NextFrame();
  initialized_ = true;
  // A login from an earlier run is taken up again with a fresh access token.
  if (Prefs().HasKey(kLoggedInKey)) accessToken_ = RandomId();
}

Routine LocalSocial::LogIn(std::vector<std::string> readPermissions, LoginResult& result) {
  co_await NextFrame();
  Prefs().SetInt(kLoggedInKey, 1);
  accessToken_ = RandomId();
  result = {KeptId(kSocialUserKey), std::move(readPermissions)};
}

void LocalSocial::LogOut() {
  // The social user's id stays, so the next login is the same user.
  Prefs().DeleteKey(kLoggedInKey);
  accessToken_.clear();
}

}  // namespace hexpour
