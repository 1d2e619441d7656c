#pragma once

#include "engine/data/record.h"
#include "sdk/ads/ad_card.h"

namespace hexpour {

struct HouseAdSettings {
  std::vector<AdFormat> failLoad, failShow;
  double revenue = 0;

  // Reads the "ads" object of the settings. Throws JsonError for an unknown format or a negative revenue.
  static HouseAdSettings From(const Json& ads);
};

// A mediation service without a network: it advertises the game itself, on cards that `view` draws.
class HouseAds : public MediationService {
 public:
  static constexpr float kStartSeconds = 0.2f;
  static constexpr float kLoadSeconds = 0.4f;
  // A rewarded card pays when it has run this long.
  static constexpr float kPlaySeconds = 5;

  HouseAds(HouseAdSettings settings, AdCardView view)
      : settings_(std::move(settings)), view_(std::move(view)) {}

  // There is no account to sign in to, and nobody is tracked.
  void SetSdkKey(const std::string&) override {}
  void SetUserId(const std::string&) override {}
  void SetTestDevices(const std::vector<std::string>&) override {}
  void RequestAdvertisingId(std::function<void(const AdvertisingId&)> answer) override;
  void Initialize() override;

  bool HasUserConsent() const override { return consent_; }
  void SetHasUserConsent(bool consent) override { consent_ = consent; }
  void ShowMediationDebugger() override;

  void CreateView(AdFormat format, const std::string& unitId) override { Load(format, unitId); }
  void ShowView(AdFormat format, const std::string& unitId) override;
  void HideView(AdFormat format, const std::string& unitId) override;
  void DestroyView(AdFormat format, const std::string& unitId) override;
  void SetBannerBackground(const std::string&, Color color) override { bannerBackground_ = color; }
  Rect BannerLayout(const std::string& unitId) const override;

  void Load(AdFormat format, const std::string& unitId) override;
  bool IsReady(AdFormat format, const std::string& unitId) const override;
  void Show(AdFormat format, const std::string& unitId) override;

  // A card has come on the screen.
  Signal<AdFormat, const AdInfo&> shown;

 private:
  // Each format holds one ad, of the unit that was last asked for.
  struct Stock {
    std::string unitId;
    Pending loading;
    bool loaded = false;
    // Of a view: it is to be on the screen, and its impression has been paid for.
    bool wanted = false;
    bool paid = false;
    Ref<AdCard> card;
  };

  void FinishLoad(AdFormat format);
  void RefreshView(AdFormat format);
  AdCard& PutUp(AdFormat format);
  void TakeDown(AdFormat format);
  Routine Play(Ref<AdCard> card, AdInfo info);
  void Close(AdFormat format, const AdInfo& info);
  void FailToDisplay(AdFormat format, std::string reason);
  AdInfo InfoOf(AdFormat format) const;

  const HouseAdSettings settings_;
  const AdCardView view_;
  ByAdFormat<Stock> stock_;
  Color bannerBackground_ = kClear;
  int cardsShown_ = 0;
  bool consent_ = false;
};

}  // namespace hexpour
