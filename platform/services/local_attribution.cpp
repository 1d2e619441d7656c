/*
 * Records attribution calls in a journal. Events, ad revenue and cross promotion go through
 * Report, which adds the caller's values to the fixed fields and hands the result to the journal
 * and then to the observer. Stop silences Report alone: consent, starts and log texts are still
 * written.
 */
#include "platform/services/local_attribution.h"

#include "engine/data/record.h"
#include "engine/device/host.h"
#include "engine/device/preferences.h"

namespace hexpour {
namespace {

constexpr char kLaunchedKey[] = "local_attribution_launched";

}  // namespace

void LocalAttribution::SetConsent(AttributionConsent consent) {
  journal_.Add(Json::Object{{"consent", Json::Object{{"subject_to_gdpr", consent.subjectToGdpr},
                                                     {"data_usage", consent.dataUsage},
                                                     {"ads_personalisation", consent.adsPersonalisation}}}});
}

void LocalAttribution::Start() {
  stopped_ = false;
  // Init and SetCustomerUserId must come before this for their ids to be in the entry.
  journal_.Add(Json::Object{{"started", appId_}, {"customer_user_id", customerUserId_}});
  // The key is looked up before it is set below. The first Start of an installation therefore
  // reports true and later ones false, even within the same run.
  const Json data =
      Json::Object{{"af_status", "Organic"}, {"is_first_launch", !Prefs().HasKey(kLaunchedKey)}};
  Prefs().SetInt(kLaunchedKey, 1);
  conversionData.Raise(data.Dump());
}

void LocalAttribution::SendEvent(const std::string& name, const EventValues& values) {
  Report(name, {}, values);
}

void LocalAttribution::LogAdRevenue(const AdRevenue& revenue) {
  Report("ad_revenue",
         {{"network", revenue.network},
          {"mediation_network", revenue.mediationNetwork},
          {"revenue", revenue.revenue},
          {"currency", revenue.currency}},
         revenue.details);
}

void LocalAttribution::AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                             const EventValues& values) {
  Report("cross_promotion_click", {{"app_id", appId}, {"campaign", campaign}}, values);
  // The store opens even after Stop, which holds back only the report.
  if (!storePage.empty()) Device().OpenUrl(storePage + appId);
}

void LocalAttribution::RecordCrossPromotion(const std::string& appId, const std::string& campaign,
                                            const EventValues& values) {
  Report("cross_promotion_impression", {{"app_id", appId}, {"campaign", campaign}}, values);
}

void LocalAttribution::Log(const std::string& heading, const std::string& text) {
  journal_.Add(Json::Object{{"log", heading}, {"text", text}});
  // Debugging adds a copy to the game's log; the journal has the text either way.
  if (debug_) LogInfo("{}: {}", heading, text);
}

void LocalAttribution::Report(const std::string& name, Json::Object params, const EventValues& values) {
  if (stopped_) return;
  for (const auto& [key, text] : values) params.emplace_back(key, ToJson(text));
  // The journal gets a copy, because the observer takes the original on the next line.
  journal_.Add(Json::Object{{"event", name}, {"params", params}});
  observer_("attribution", name, std::move(params));
}

}  // namespace hexpour
