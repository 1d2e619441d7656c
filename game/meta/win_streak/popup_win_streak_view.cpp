/*
 * Builds the widgets of the win streak window, and adds the window, the tower and the place of the
 * reward overlay to the scene. BuildView and its helpers fill the window's fields, which Awake
 * then wires to their actions without checks, so they have to be set by that time.
 */
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "game/meta/how_to_view.h"
#include "game/meta/win_streak/popup_win_streak.h"
#include "game/meta/win_streak/win_streak_control.h"
#include "game/theme/card.h"
#include "game/theme/effects.h"

namespace hexpour {
namespace {

// From back to front: the tower's camera at 20, this window at 21 and the reward overlay at 22.
constexpr int kWindowOrder = WinStreakControl::kSortingOrder + 1;

void AddHeader(Popup_WinStreak& window) {
  Node& header = theme::Box(*window.trfMain, "", {.anchor = theme::kTop});
  theme::PopIn(*window.trfMain, header);
  Image& plate = theme::Panel(
      header, {.at = {0, -232}, .size = {850, 140}, .color = theme::kCream, .radius = 56, .outlined = true});
  plate.presses = Presses::Takes;
  theme::Ribbon(header, "", "WIN STREAK", {.at = {0, -112}, .size = {680, 170}});
  theme::Icon(plate, "clock", {.at = {-350, -6}, .size = 80});
  window.txtTime = theme::Label(plate, "txtTime", {.at = {-205, -6}, .box = {190, 0}, .size = 50});
  window.imgProcess = theme::Bar(plate, "imgProcess", {.at = {135, -8}, .width = 390, .face = Face::Gold});
  theme::Icon(plate, "flame", {.at = {-55, -2}, .size = 92});
  theme::Icon(plate, "chest_closed", {.at = {335, -2}, .size = 100});
}

void AddTutorial(Popup_WinStreak& window) {
  window.trfTut = theme::Sheet(window, "trfTut");
  window.btnCloseTut = HowToCard(*window.trfTut, WinStreakHowTo);
}

}  // namespace

void BuildView(Popup_WinStreak& window) {
  window.GetNode().Add<Canvas>(kWindowOrder);
  // Set before AddHeader, which builds into trfMain.
  Node& main = *(window.trfMain = theme::Sheet(window));
  AddHeader(window);
  window.btnClose = theme::CloseButton(main, "btnClose", {-76, -86});
  window.scrollbar =
      theme::ScrollTrack(main, "scrollbar", {.at = {-34, -110}, .anchor = theme::kRight, .size = {24, 1000}});

  // The holder pulses rather than the button, and it is a child of the window, so hiding trfMain
  // leaves it in place.
  Node& holder = theme::Box(window, "", {.at = {0, 140}, .anchor = theme::kBottom});
  theme::Pulse(holder, 0.03f, 1.6f);
  window.btnGotoLevel = theme::Button(holder, "btnGotoLevel", {.size = {440, 165}, .label = "Go"});
  AddTutorial(window);
}

Node& AddWinStreak(Node& scene) {
  // The window comes first, because the tower's sky reads its size through Instance() when it is
  // enabled.
  Spawn<Popup_WinStreak>(scene);
  Spawn<WinStreakControl>(scene);
  return scene.AddChild().Add<Canvas>(kWindowOrder + 1);
}

}  // namespace hexpour
