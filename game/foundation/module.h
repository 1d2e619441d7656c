#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/signal.h"

namespace hexpour {

class Camera;
class Node;

// The game's toolbox.
class Module {
 public:
  using NoParamEvent = Signal<>;
  using OneStringParamEvent = Signal<const std::string&>;

  static constexpr int LevelShowWinStreak = 5;
  static constexpr int LevelMaxWinStreak = 43;
  static constexpr int GemToCoin = 500;

  // Coins and lives. Setting either raises its notification and saves soon; lives below five keep the refill
  // clock running.
  static int DrCoin();
  static void SetDrCoin(int value);
  static void AddCoins(int change);
  static int DrLive();
  static void SetDrLive(int value);

  // Notifications.
  static NoParamEvent& Event_NoticeCoin();
  static NoParamEvent& Event_NoticeLive();
  static NoParamEvent& Event_NoticeDaily();
  static NoParamEvent& Event_NewGame();
  static OneStringParamEvent& Event_ChangeAvatar();
  static OneStringParamEvent& Event_ChangeName();
  static void Action_NoticeCoin() { Event_NoticeCoin().Raise(); }
  static void Action_NoticeLive() { Event_NoticeLive().Raise(); }
  static void Action_NoticeDaily() { Event_NoticeDaily().Raise(); }
  static void Action_EventNewGame() { Event_NewGame().Raise(); }
  // These two store the new value in the player record first.
  static void Action_EventChangeAvatar(const std::string& Avatar);
  static void Action_EventChangeName(const std::string& Name);

  // Texts.
  static std::string NumberCustomToString(float _number);  // 05, 12.3K, 2.5M
  static std::string SecondCustomToTime(int _second);      // 2:05
  static std::string SecondCustomToTime2(int _second);     // 01 : 02 : 05
  static std::string SecondCustomToTime3(int _second);     // 2 : 05
  static std::string SecondCustomToTimeMS(int _second);    // 2M 05S
  static std::string SecondCustomToTimeHM(int _second);    // 2H 03M
  static std::string SecondCustomToTimeDH(int _second);    // 2D 07H
  // Whichever of the last three suits the time left of an event.
  static std::string EventCountdown(int _second);

  // Time, as the stamps of time_stamp.h.
  static std::string UtcNow();
  static int GetTimeTotalSecond(std::string_view LastTime, std::string_view NextTime);
  static int GetTimeTotalDay(std::string_view LastTime, std::string_view NextTime);
  static bool CheckNewDay(std::string_view Time);
  static bool CheckFirstDay();
  static bool isNetworking();

  // Chance. Upper bounds of integers are excluded.
  static Random& Generator();
  static int EasyRandom(int min, int max) { return Generator().Range(min, max); }
  static int EasyRandom(int range) { return EasyRandom(0, range); }
  static float EasyRandom(float min, float max) { return Generator().Range(min, max); }
  // Of the ranked league's opponents.
  static const std::vector<std::string>& Names();
  static void ShuffleName();

  // Space.
  static Vec3 ReturnVector3(float x, float y, float z) { return {x, y, z}; }
  static Vec2 ReturnVector2(float x, float y) { return {x, y}; }
  static void SetRect(Node& trs, float left, float top, float right, float bottom);
  static Vec2 ConvertPosToAnchorPos(const Node& canvas, const Camera& camera, Vec3 position);
  // The point of the world at `height` that lies behind a screen point.
  static Vec3 ConvertUIOverlayToPos3DCamera2D(const Camera& camera, Vec2 posUI, float height);
};

}  // namespace hexpour
