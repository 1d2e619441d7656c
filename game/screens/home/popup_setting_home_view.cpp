/*
 * Builds the settings card from top to bottom: four switch rows out of one table, then the no-ads
 * offer and the three buttons under it. Each table entry carries pointers to the fields of
 * Popup_SettingHome that its row fills, so a single AddSwitch serves all the rows.
 * Popup_SettingHome::Start and Draw rely on the buttons, knobs and sprites set here.
 */
#include "game/screens/home/popup_setting_home.h"
#include "game/theme/card.h"

namespace hexpour {
namespace {

// The name is the ending of the node names: "ColorBlind" gives "btnColorBlind" and
// "imgColorBlind". The label is only what the player reads.
struct Switch {
  const char *icon, *label, *name;
  Ref<UIButton> Popup_SettingHome::*button;
  Ref<Image> Popup_SettingHome::*knob;
};

constexpr Switch kSwitches[] = {
    {"sound", "Sound", "Sound", &Popup_SettingHome::btnSound, &Popup_SettingHome::imgSound},
    {"vibration", "Vibration", "Vibration", &Popup_SettingHome::btnVibration,
     &Popup_SettingHome::imgVibration},
    {"bell", "Notifications", "Notification", &Popup_SettingHome::btnNotification,
     &Popup_SettingHome::imgNotification},
    {"eye", "Colour Blind", "ColorBlind", &Popup_SettingHome::btnColorBlind,
     &Popup_SettingHome::imgColorBlind},
};

void AddSwitch(Popup_SettingHome& settings, Node& card, const Switch& entry, float y) {
  constexpr Vec2 kTrack{224, 96};
  Node& row = theme::Panel(card, {.at = {0, y}, .size = {730, 136}});
  theme::Icon(row, entry.icon, {.at = {82, 0}, .anchor = theme::kLeft, .size = 100});
  theme::Label(row, "", {.at = {-45, 0}, .box = {320, 0}, .text = entry.label, .align = theme::kLeft});

  UIButton& button =
      theme::BareButton(row, std::string("btn") + entry.name, {{-132, 0}, theme::kRight, kTrack});
  theme::Panel(button, {.size = kTrack, .color = theme::kNavy, .radius = kTrack.y / 2});
  // The knob hides the word that does not hold.
  theme::Title(button, "", {.at = {-54, 0}, .size = 38, .text = "ON"});
  theme::Title(button, "", {.at = {54, 0}, .size = 38, .text = "OFF", .color = theme::kSlot});
  settings.*entry.button = button;
  // Added after the two words so that it lies over them. It is 116 wide and moves 50 either way:
  // when on it spans -8 to 108, which covers OFF at 54 and leaves ON at -54 in view.
  settings.*entry.knob =
      theme::Capsule(button, std::string("img") + entry.name, Face::Green, {.size = {116, 88}});
}

}  // namespace

void BuildView(Popup_SettingHome& settings) {
  Node& card = theme::Card(settings, {.title = "SETTINGS", .size = {860, 1320}});
  float y = 440;
  // The exchange passes the present height and then lowers it, so the rows stand at 440, 288, 136
  // and -16. Each is 136 high, which leaves a gap of 16.
  for (const Switch& entry : kSwitches) AddSwitch(settings, card, entry, std::exchange(y, y - 152));
  // The order matters: Draw takes index 0 for on and index 1 for off.
  settings.sprOnOffs = {"skin/gloss_green", "skin/gloss_grey"};

  settings.btnRemoveAds = theme::Button(
      card, "btnRemoveAds",
      {.at = {0, -190}, .size = {730, 150}, .face = Face::Gold, .icon = "no_ads", .label = "Remove Ads"});
  // A child of the offer's button, shown or hidden by CallStart according to RemoveAds.
  settings.trfAdsRemoved =
      theme::Icon(*settings.btnRemoveAds, "check",
                  {.at = {-80, 10}, .anchor = theme::kRight, .size = 96, .name = "trfAdsRemoved"})
          .GetNode();
  settings.btnSupport = theme::Button(
      card, "btnSupport",
      {.at = {-187, -350}, .size = {356, 124}, .face = Face::Blue, .icon = "mail", .label = "Support"});
  settings.btnPrivacyPolicy = theme::Button(
      card, "btnPrivacyPolicy",
      {.at = {187, -350}, .size = {356, 124}, .face = Face::Blue, .icon = "shield", .label = "Privacy"});
  settings.btnDeleteAccount =
      theme::Button(card, "btnDeleteAccount",
                    {.at = {0, -500}, .size = {480, 124}, .face = Face::Red, .label = "Delete Account"});
}

}  // namespace hexpour
