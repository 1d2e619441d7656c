/*
 * Lays out the services test scene: a header, a row of tabs, one page under them and the log panel
 * below. AddPage makes a tab and its page together and records both in the panel, which later
 * switches pages by that shared index. The page builders place their controls with Cell and store
 * in the panel those that it has to wire. The preference editor has a BuildView of its own, which
 * uses the same grid.
 */
#include <fmt/core.h>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "game/theme/backdrop.h"
#include "game/theme/text_field.h"
#include "sdk/kernel/logging/ui_debug_log.h"
#include "sdk/kernel/screen/motion_scripts.h"
#include "tools/debug/panels/controls.h"
#include "tools/debug/panels/services_test_panel.h"
#include "tools/debug/panels/test_scene_views.h"
#include "tools/debug/panels/test_widgets.h"

namespace hexpour {
namespace {

using controls::Cell;
using controls::CellButton;
using controls::kCell;

// The star panel has its own canvas at 15, so it opens above this scene.
constexpr int kSortingOrder = 10;
constexpr float kHeaderY = -150, kTabsY = -265;
constexpr float kPageTop = 330;
constexpr Vec2 kPageSize{940, 650};
constexpr Vec2 kWideCell{896, 104};

struct BuiltInButton {
  BuiltInFunctionTestSdk function;
  const char *name, *label;
};

// The order here is the order on the page, two to a row; BuildKitPage works out the cells from it.
constexpr BuiltInButton kBuiltInButtons[] = {
    {BuiltInFunctionTestSdk::FillTestAds, "btnFillTestAds", "Fill test ads"},
    {BuiltInFunctionTestSdk::DisableNoAds, "btnDisableNoAds", "Disable no-ads"},
    {BuiltInFunctionTestSdk::ShowAdsIds, "btnShowAdsIds", "Show ad ids"},
    {BuiltInFunctionTestSdk::ShowStatistics, "btnShowStatistics", "Statistics"},
    {BuiltInFunctionTestSdk::Vibrate, "btnVibrate", "Vibrate"},
    {BuiltInFunctionTestSdk::AdmobInspector, "btnAdmobInspector", "Ad inspector"},
    {BuiltInFunctionTestSdk::ShowInters, "btnShowInters", "Gated interstitial"},
    {BuiltInFunctionTestSdk::LogStartLevel1000, "btnLogStartLevel1000", "Start level 1000"},
    {BuiltInFunctionTestSdk::OnScreenDebugLog, "btnOnScreenDebugLog", "Event console"},
    {BuiltInFunctionTestSdk::OnScreenUiDebugLog, "btnOnScreenUiDebugLog", "Log console"},
};

Button& AddTab(Node& root, std::string name, int place, std::string label, Face face) {
  // Place 2 is the middle of the row: places 0 to 4 stand at -380, -190, 0, 190 and 380, and a
  // width of 180 leaves 10 between tabs.
  return controls::PlainButton(root, std::move(name),
                               {.at = {(place - 2) * 190, kTabsY},
                                .anchor = theme::kTop,
                                .size = {180, 104},
                                .face = face,
                                .label = std::move(label)});
}

Node& AddPage(ServicesTestPanel& panel, std::string title) {
  // The number of pages so far gives the new one its place, so the order of the calls to AddPage
  // decides the order of the tabs.
  const int place = static_cast<int>(panel.showPanels.size());
  Button& tab = AddTab(panel, fmt::format("showButtons[{}]", place), place, std::move(title), Face::Gold);
  // The position is that of the page's middle, so half the height is added: 330 + 325 puts it 655
  // below the top, and its upper edge at 330.
  Node& page = theme::Panel(panel, {.at = {0, -kPageTop - kPageSize.y / 2},
                                    .anchor = theme::kTop,
                                    .size = kPageSize,
                                    .color = theme::kCream});
  // It joins the page to its tab.
  theme::Panel(page, {.at = {tab.GetNode().AnchoredPosition().x, 0},
                      .anchor = theme::kTop,
                      .size = {110, 36},
                      .color = theme::kCream,
                      .radius = 14});
  // Just the first page starts open, as nothing calls ShowPanel until a tab is pressed.
  page.SetActive(place == 0);
  // Both lists grow by one here. ServicesTestPanel::Start ties button i to page i, so neither may
  // get an entry without the other.
  panel.showButtons.push_back(tab);
  panel.showPanels.push_back(page);
  return page;
}

void BuildAdsPage(ServicesTestPanel& panel, Node& page) {
  panel.panelAds = page;
  panel.btnBannerShow = CellButton(page, "btnBannerShow", Cell(0, 0), "Show banner");
  panel.btnBannerHide = CellButton(page, "btnBannerHide", Cell(1, 0), "Hide banner");
  panel.btnBannerSwitchNative = CellButton(page, "btnBannerSwitchNative", Cell(0, 1), "To rectangle");
  panel.btnBannerSwitchAdaptive = CellButton(page, "btnBannerSwitchAdaptive", Cell(1, 1), "To banner");
  panel.btnShowInterstitial =
      CellButton(page, "btnShowInterstitial", Cell(0, 2), "Interstitial", Face::Green);
  panel.watchAdsButton = CellButton(page, "watchAdsButton", Cell(1, 2), "Video: +100", Face::Gold);
  // It cannot be pressed until OnKernelLoaded has asked whether a video is ready.
  panel.watchAdsButton->interactable = false;
  theme::Label(page, "",
               {.at = Cell(0.5f, 3.5f),
                .anchor = theme::kTop,
                .box = {800, 160},
                .size = 40,
                .text = "An interstitial keeps its distance from the last advertisement. The log says why "
                        "one was refused.",
                .color = theme::kSoftInk});
}

void BuildKitPage(Node& page) {
  int place = 0;
  // The fifth entry has place 4 and so goes to column 0 of row 2. Ten entries take five rows, and
  // the last ends 628 below the page's top, within its 650; a sixth row would not fit.
  for (const auto& [function, name, label] : kBuiltInButtons) {
    CellButton(page, name, Cell(place % 2, place / 2), label).GetNode().Add<BuiltInButtonTestSdk>().Enum =
        function;
    ++place;
  }
}

TextRemoteConfig& AddRemoteText(Node& page, std::string name, float row, RemoteConfigKey key) {
  // The dots stay until TextRemoteConfig first writes its line, which it puts off for the first
  // seconds.
  Node& label = theme::Label(
      page, std::move(name),
      {.at = Cell(0.5f, row), .anchor = theme::kTop, .box = {kWideCell.x, 0}, .size = 40, .text = "..."});
  auto& text = label.Add<TextRemoteConfig>();
  text.key = key;
  return text;
}

void BuildValuesPage(ServicesTestPanel& panel, Node& page) {
  panel.dropdownRemoteKey =
      controls::Choice(page, "dropdownRemoteKey", {Cell(0.5f, 0), theme::kTop, kWideCell});
  panel.btnLogRemote = CellButton(page, "btnLogRemote", Cell(0.5f, 1), "Log its default");
  // Rows may be fractions. 1.8 and 2.2 set the two lines about 50 apart, closer than buttons could
  // stand.
  AddRemoteText(page, "txtRemoteNumber", 1.8f, RemoteConfigKey::interstitial_time_gap);
  TextRemoteConfig& byText = AddRemoteText(page, "txtRemoteText", 2.2f, RemoteConfigKey::game_play_level_log);
  byText.useString = true;
  byText.stringKey = "log_paid_ad_array";
  // Row 3 is left free above for this editor, whose BuildView draws it there.
  Spawn<SetPlayerPref>(page);
  panel.btnDeleteAllPref =
      CellButton(page, "btnDeleteAllPref", Cell(0.5f, 4), "Delete preferences", Face::Red);
}

}  // namespace

void BuildView(SetPlayerPref& editor) {
  Node& row = editor;
  // Stretched over the page, the editor shares its top and its middle, so the grid's positions
  // hold in it too.
  row.Stretch();
  const float y = Cell(0, 3).y;
  // The field spans -448 to 212 and the button 228 to 448. With the gap of 16 they are as wide as
  // a wide cell, 896.
  editor.input =
      theme::TextField(row, "input", {{-118, y}, theme::kTop, {660, kWideCell.y}, editor.playerPrefKey});
  editor.button = controls::PlainButton(
      row, "button", {.at = {338, y}, .anchor = theme::kTop, .size = {220, kCell.y}, .label = "Save"});
}

void BuildView(ServicesTestPanel& panel) {
  Node& root = panel;
  root.Add<Canvas>(kSortingOrder);
  theme::Backdrop::AddTo(root);
  theme::Icon(root, "fx/rays", {.color = kWhite.WithAlpha(0.2f)}).GetNode().Add<BackgroundFitter>();
  theme::Title(root, "", {.at = {-274, kHeaderY}, .anchor = theme::kTop, .size = 68, .text = "TEST SCENE"});
  panel.textCoin = theme::Counter(root, "textCoin", {.at = {330, kHeaderY}, .anchor = theme::kTop});

  // The log starts 20 below the page: 330 + 650 + 20 is 1000 from the top.
  UIDebugLog& log = AddLogPanel(root, kPageTop + kPageSize.y + 20);
  panel.logText = log.txt;
  log.GetNode().Add<TestPopup>();
  // The four pages take places 0 to 3, so this button gets the fifth. It is not given its popup,
  // and finds the TestPopup marked above by a search when it is pressed.
  AddTab(root, "btnTestPopup", 4, "Log", Face::Grey).GetNode().Add<ShowTestPopupButton>();

  BuildAdsPage(panel, AddPage(panel, "Ads"));
  BuildKitPage(AddPage(panel, "Kit"));
  BuildValuesPage(panel, AddPage(panel, "Values"));
  BuildUtilitiesPage(AddPage(panel, "Widgets"), root);
}

}  // namespace hexpour
