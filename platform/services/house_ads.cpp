/*
 * Plays the part of an ad network with cards in the game's own scene. Load sets a timer that ends
 * in FinishLoad, which marks the format's stock as loaded or raises a failure that the settings
 * ask for. A loaded full-screen ad is put up by Show and run by Play, and Close takes it down; a
 * view goes up through RefreshView once it is both loaded and wanted. All of them share one Stock
 * per format, so loading a second unit of a format replaces the first.
 */
#include "platform/services/house_ads.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace hexpour {
namespace {

const RealSeconds kNextFrame(0);
constexpr const char* kNotDrawn = "The ad could not be drawn";

std::vector<AdFormat> FormatsIn(const Json& names) {
  std::vector<AdFormat> formats;
  for (const std::string& name : FromJson<std::vector<std::string>>(names)) {
    const auto format = EnumNamed<AdFormat>(name);
    if (!format) throw JsonError(fmt::format("the settings name an unknown ad format, \"{}\"", name));
    formats.push_back(*format);
  }
  return formats;
}

bool Lists(const std::vector<AdFormat>& formats, AdFormat format) {
  return std::ranges::find(formats, format) != formats.end();
}

}  // namespace

HouseAdSettings HouseAdSettings::From(const Json& ads) {
  // A null revenue counts as 0, which passes the check below.
  const double revenue = ads["revenue"].IsNull() ? 0 : ads["revenue"].AsNumber();
  if (revenue < 0) throw JsonError("the ad revenue in the settings is negative");
  return {
      .failLoad = FormatsIn(ads["fail_load"]), .failShow = FormatsIn(ads["fail_show"]), .revenue = revenue};
}

void HouseAds::RequestAdvertisingId(std::function<void(const AdvertisingId&)> answer) {
  After(kNextFrame, [answer] { answer({.id = "00000000-0000-0000-0000-000000000000"}); });
}

void HouseAds::Initialize() {
  After(RealSeconds(kStartSeconds), [this] { initialized.Raise(); });
}

void HouseAds::ShowMediationDebugger() {
  for (const std::string_view name : EnumNames<AdFormat>()) {
    const Stock& stock = stock_[*EnumNamed<AdFormat>(name)];
    LogInfo("House ads: {} \"{}\" is {}", name, stock.unitId, stock.loaded ? "loaded" : "not loaded");
  }
}

void HouseAds::Load(AdFormat format, const std::string& unitId) {
  Stock& stock = stock_[format];
  // The exchange stores the new unit and hands back the old one. Going from unit "a" to "b" drops
  // the loaded ad of "a", while asking for "a" again leaves it ready during the reload.
  if (std::exchange(stock.unitId, unitId) != unitId) stock.loaded = false;
  // FinishLoad is told only the format, so an older timer left running would mark the new unit as
  // loaded too early.
  stock.loading.Kill();
  stock.loading = After(RealSeconds(kLoadSeconds), [this, format] { FinishLoad(format); });
}

void HouseAds::FinishLoad(AdFormat format) {
  // A failed reload leaves `loaded` as it was, so an earlier ad of the same unit stays ready.
  if (Lists(settings_.failLoad, format)) return events[format].loadFailed.Raise("No fill");
  // A view has no other way to tell of a failure.
  if (!IsFullScreen(format) && Lists(settings_.failShow, format)) {
    return events[format].loadFailed.Raise(kNotDrawn);
  }
  stock_[format].loaded = true;
  // A reload makes a new impression: a view already on the screen keeps its card, and RefreshView
  // pays for it again.
  stock_[format].paid = false;
  events[format].loaded.Raise(InfoOf(format));
  if (!IsFullScreen(format)) RefreshView(format);
}

bool HouseAds::IsReady(AdFormat format, const std::string& unitId) const {
  return stock_[format].loaded && stock_[format].unitId == unitId;
}

void HouseAds::ShowView(AdFormat format, const std::string& unitId) {
  if (stock_[format].unitId != unitId) return;
  // The wish is kept even while the ad is still loading, and FinishLoad then puts the view up.
  stock_[format].wanted = true;
  RefreshView(format);
}

void HouseAds::HideView(AdFormat format, const std::string&) {
  // The ad stays loaded and paid, so ShowView can bring it back without a load or a second
  // payment.
  stock_[format].wanted = false;
  TakeDown(format);
}

void HouseAds::DestroyView(AdFormat format, const std::string&) {
  // The card goes before the reset, which would drop the stock's reference to it.
  TakeDown(format);
  stock_[format].loading.Kill();
  stock_[format] = {};
}

Rect HouseAds::BannerLayout(const std::string&) const {
  return {{0, 0}, {Canvas::kReferenceSize.x, kBannerHeight}};
}

void HouseAds::RefreshView(AdFormat format) {
  Stock& stock = stock_[format];
  if (!stock.loaded || !stock.wanted) return;
  if (!stock.card) PutUp(format);
  if (std::exchange(stock.paid, true)) return;
  // The info is taken now, since the stock may hold another unit by the time the signal is raised.
  After(kNextFrame, [this, format, info = InfoOf(format)] { events[format].revenuePaid.Raise(info); });
}

void HouseAds::Show(AdFormat format, const std::string& unitId) {
  if (!IsReady(format, unitId)) return FailToDisplay(format, "No ad is loaded");
  // The ad is used up from here on, even if a check below refuses it, so another try needs another
  // Load.
  stock_[format].loaded = false;
  if (TheScene().IsCovered()) return FailToDisplay(format, "Another ad is showing");
  if (Lists(settings_.failShow, format)) return FailToDisplay(format, kNotDrawn);

  AdCard& card = PutUp(format);
  TheScene().SetCover(&card.GetNode());
  // The card owns its run, since nothing else moves while it covers the game.
  card.StartRoutine(Play(card, InfoOf(format)));
}

Routine HouseAds::Play(Ref<AdCard> card, AdInfo info) {
  const AdFormat format = card->format;
  card->played.Raise(kPlaySeconds, 0);
  co_await NextFrame();
  // A close asked for before this point is not heard, so `hidden` does not come ahead of
  // `displayed`.
  card->closeRequested.Subscribe(*card, [this, format, info] { Close(format, info); });
  events[format].displayed.Raise(info);
  events[format].revenuePaid.Raise(info);

  // Counted by frames: time spent in another application is not time watched.
  for (float watched = 0; watched < kPlaySeconds;) {
    co_await NextFrame();
    // The sum stops at kPlaySeconds, so the last signal carries 0 seconds left and a share of 1.
    // After 2 of the 5 seconds it carries 3 and 0.4.
    watched = std::min(kPlaySeconds, watched + std::min<float>(Time().RealDelta(), Clock::kLongestFrame));
    card->played.Raise(kPlaySeconds - watched, watched / kPlaySeconds);
  }
  if (format == AdFormat::rewarded) events[format].rewardReceived.Raise(info);
}

void HouseAds::Close(AdFormat format, const AdInfo& info) {
  // The card and the cover go before `hidden` is raised, so a listener can show the next ad from
  // its handler.
  TakeDown(format);
  TheScene().SetCover(nullptr);
  events[format].hidden.Raise(info);
}

AdCard& HouseAds::PutUp(AdFormat format) {
  const char* name = IsFullScreen(format) ? "Ad" : format == AdFormat::banner ? "AdBanner" : "AdRectangle";
  AdCard& card = Instantiate(*this, name, [&](Node& node) -> AdCard& {
    AdCard& made = node.Add<AdCard>(format, cardsShown_++);
    // The colour is read as the card is made, so a later SetBannerBackground shows on the next
    // banner card.
    if (format == AdFormat::banner) made.background = bannerBackground_;
    // The bool adds 1, which sorts a full-screen card above the views.
    node.Add<Canvas>(AdCard::kSortingOrder + IsFullScreen(format));
    view_(made);
    return made;
  });
  stock_[format].card = card;
  shown.Raise(format, InfoOf(format));
  return card;
}

void HouseAds::TakeDown(AdFormat format) {
  if (AdCard* card = std::exchange(stock_[format].card, nullptr)) Destroy(*card);
}

void HouseAds::FailToDisplay(AdFormat format, std::string reason) {
  After(kNextFrame, [this, format, reason] { events[format].displayFailed.Raise(reason); });
}

AdInfo HouseAds::InfoOf(AdFormat format) const {
  return {.unitId = stock_[format].unitId,
          .networkName = "house",
          .revenue = settings_.revenue,
          .revenuePrecision = "exact"};
}

}  // namespace hexpour
