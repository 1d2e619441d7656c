#pragma once

#include "engine/data/json.h"
#include "sdk/analytics/clients.h"
#include "sdk/analytics/conversion_data.h"
#include "sdk/analytics/names.h"
#include "sdk/kernel/core/base_service.h"

namespace hexpour {

// Makes customer user ids: the time in milliseconds, a hyphen, and random letters and digits.
struct UserIdMaker {
  static constexpr std::string_view AUTO_ID_ALPHABET =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static constexpr int AUTO_ID_LENGTH = 24;

  static std::string generateNorvikUserID();
};

namespace Norvik {
using Util = UserIdMaker;
}

// The kit's service over attribution. It tells analytics who the player is and where the installation came
// from.
class AppFlyerController : public BaseService {
 public:
  using Util = UserIdMaker;
  using Parameter = ConversionEntry;

  void Register() override;
  void Initialize() { SetInitialized(true); }
  void ReloadGdprConsent();

  // Made when it is first read, and kept.
  static std::string CustomerUserId();
  static void SetCustomerUserId(const std::string& id);
  static bool ConversionLogged();

  static void SendEvent(const WireName& eventName, const EventValues& eventValues = {});

  virtual void onConversionDataSuccess(const std::string& conversionData);
  virtual void onConversionDataFail(const std::string& error);
  virtual void onAppOpenAttribution(const std::string& attributionData);
  virtual void onAppOpenAttributionFailure(const std::string& error);

  void Test1() { onConversionDataSuccess(str1); }
  void Test2() { onConversionDataSuccess(str2); }

  // A setting of the deployment. It is never logged.
  std::string devKey;
  std::string appID_GP;
  bool isDebug = false;
  // The conversion keys that become user properties.
  std::vector<std::string> _updateProperty = {"media_source", "campaign_id", "campaign",
                                              "af_adset_id",  "af_adset",    "af_ad_id",
                                              "af_ad",        "af_channel",  "af_cpi"};
  // Samples of conversion data.
  std::string str1 = R"({"af_status":"Organic","is_first_launch":true})";
  std::string str2 =
      R"({"af_status":"Non-organic","media_source":"sample","campaign":"launch","af_c_id":"1"})";

 private:
  Routine ShareUserId();
  Routine ReportConversion(std::string text);
  void UpdateUserProperties(const Json& data) const;
};

}  // namespace hexpour
