/*
 * Gives the rest of the game static access to coins, lives, notifications, texts, day checks,
 * chance and conversions between world and screen. The signals, the name list and the random
 * generator live in one Statics object, reached through Own(). The setters write the player record
 * first and raise the signal after it, so listeners read the new value; those for coins and lives
 * then ask GameManager for a save.
 */
#include "game/foundation/module.h"

#include "engine/device/preferences.h"
#include "engine/run.h"
#include "engine/world/camera.h"
#include "game/foundation/data_config.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/time_stamp.h"

namespace hexpour {
namespace {

struct Statics {
  Module::NoParamEvent noticeCoin, noticeLive, noticeDaily, newGame;
  Module::OneStringParamEvent changeAvatar, changeName;
  std::vector<std::string> names{"Oliver", "Emma",  "Jack",  "Sophie", "Harry", "Grace", "Noah",  "Lily",
                                 "George", "Alice", "Oscar", "Ruby",   "Henry", "Chloe", "Ethan", "Daisy",
                                 "Lucas",  "Emma",  "Isaac", "Hannah", "Toby",  "Megan", "HEX42"};
  Random mRandom{Device().NewSeed()};
};

Statics& Own() { return PerRun<Statics>(); }

// Coins and lives are what a player would most hate to lose.
void SaveSoon() {
  // Without a GameManager instance the change stays in memory only.
  if (GameManager* records = GameManager::Instance()) records->SaveSoon();
}

// Rounded half away from zero, without trailing zeros.
std::string Abbreviated(double value, int decimals, char unit) {
  // For 12.345 with one decimal the step is 10: 123.45 rounds to 123, which gives 12.3.
  const double step = std::pow(10.0, decimals);
  return fmt::format("{}{}", std::round(value * step) / step, unit);
}

}  // namespace

// Reads as 0 while there is no record. SetDrCoin makes no such check, so it needs the record to be
// there.
int Module::DrCoin() { return GameConfig::HasData() ? GameConfig::Data().Coin : 0; }

void Module::SetDrCoin(int value) {
  GameConfig::Data().Coin = value;
  Action_NoticeCoin();
  SaveSoon();
}

void Module::AddCoins(int change) { SetDrCoin(SaturatingAdd(DrCoin(), change)); }

int Module::DrLive() {
  if (!GameConfig::HasData()) return kMaxLives;
  int& lives = GameConfig::Data().Live;
  // The clamped value is also written back, so merely reading the lives brings the record into
  // range.
  return lives = std::clamp(lives, 0, kMaxLives);
}

void Module::SetDrLive(int value) {
  DataConfig& data = GameConfig::Data();
  data.Live = value;
  // Full lives clear the refill stamp. Below that, an empty stamp starts now and a running one is
  // kept, so that losing another life does not restart the wait: going from 5 to 4 sets the stamp,
  // going from 4 to 3 leaves it alone.
  if (value >= kMaxLives) {
    data.TimeLiveCount.clear();
  } else if (data.TimeLiveCount.empty()) {
    data.TimeLiveCount = UtcNow();
  }
  Action_NoticeLive();
  SaveSoon();
}

Module::NoParamEvent& Module::Event_NoticeCoin() { return Own().noticeCoin; }
Module::NoParamEvent& Module::Event_NoticeLive() { return Own().noticeLive; }
Module::NoParamEvent& Module::Event_NoticeDaily() { return Own().noticeDaily; }
Module::NoParamEvent& Module::Event_NewGame() { return Own().newGame; }
Module::OneStringParamEvent& Module::Event_ChangeAvatar() { return Own().changeAvatar; }
Module::OneStringParamEvent& Module::Event_ChangeName() { return Own().changeName; }

void Module::Action_EventChangeAvatar(const std::string& Avatar) {
  GameConfig::Data().Avatar = Avatar;
  Event_ChangeAvatar().Raise(Avatar);
}

void Module::Action_EventChangeName(const std::string& Name) {
  GameConfig::Data().Name = Name;
  Event_ChangeName().Raise(Name);
}

std::string Module::NumberCustomToString(float _number) {
  // Below 10000 the whole number is shown with at least two digits. Above that, K keeps one
  // decimal while M and B keep two, so 1234567 becomes 1.23M.
  if (_number < 1e4f) return fmt::format("{:02}", std::lround(_number));
  if (_number < 1e6f) return Abbreviated(_number / 1e3, 1, 'K');
  return _number < 1e9f ? Abbreviated(_number / 1e6, 2, 'M') : Abbreviated(_number / 1e9, 2, 'B');
}

std::string Module::SecondCustomToTime(int _second) {
  // Minutes are not cut at 60: 3725 seconds give 62:05.
  return fmt::format("{}:{:02}", _second / 60, _second % 60);
}

std::string Module::SecondCustomToTime2(int _second) {
  // For 3725 seconds, 3725 / 3600 is 1, 62 % 60 is 2 and 3725 % 60 is 5, which gives 01 : 02 : 05.
  return fmt::format("{:02} : {:02} : {:02}", _second / 3600, _second / 60 % 60, _second % 60);
}

std::string Module::SecondCustomToTime3(int _second) {
  return fmt::format("{} : {:02}", _second / 60, _second % 60);
}

std::string Module::SecondCustomToTimeMS(int _second) {
  return fmt::format("{}M {:02}S", _second / 60, _second % 60);
}

std::string Module::SecondCustomToTimeHM(int _second) {
  return fmt::format("{}H {:02}M", _second / 3600, _second % 3600 / 60);
}

std::string Module::SecondCustomToTimeDH(int _second) {
  return fmt::format("{}D {:02}H", _second / kDay, _second % kDay / 3600);
}

std::string Module::EventCountdown(int _second) {
  // 3599 seconds read 59M 59S, 3600 read 1H 00M, and kDay itself reads 1D 00H.
  if (_second < 3600) return SecondCustomToTimeMS(_second);
  return _second < kDay ? SecondCustomToTimeHM(_second) : SecondCustomToTimeDH(_second);
}

std::string Module::UtcNow() {
  return WriteStamp(std::chrono::floor<std::chrono::seconds>(Device().UtcNow()));
}

int Module::GetTimeTotalSecond(std::string_view LastTime, std::string_view NextTime) {
  return SecondsBetween(LastTime, NextTime);
}

int Module::GetTimeTotalDay(std::string_view LastTime, std::string_view NextTime) {
  return DaysBetween(LastTime, NextTime);
}

bool Module::CheckNewDay(std::string_view Time) { return !IsSameDay(Time, UtcNow()); }

bool Module::CheckFirstDay() {
  const std::string day = Prefs().GetString("NewDay");
  // True if no day is stored yet, or if the stored one is today.
  return day.empty() || !CheckNewDay(day);
}

bool Module::isNetworking() { return Device().IsNetworkReachable(); }

Random& Module::Generator() { return Own().mRandom; }
const std::vector<std::string>& Module::Names() { return Own().names; }

void Module::ShuffleName() {
  std::vector<std::string>& names = Own().names;
  // A generator of its own, so that a shuffle does not advance the shared one.
  Random random(Device().NewSeed());
  // Range excludes its upper bound, so each round swaps the last open place with one from 0 to i -
  // 1, which may be itself. The shared list is reordered in place, so Names() shows the new order
  // from then on.
  for (int i = static_cast<int>(names.size()); i > 1; --i) std::swap(names[random.Range(0, i)], names[i - 1]);
}

void Module::SetRect(Node& trs, float left, float top, float right, float bottom) {
  // The arguments are margins inward from the edges, hence the minus signs on the right and top:
  // 10, 20, 30, 40 become {10, 40} and {-30, -20}.
  trs.SetOffsets({left, bottom}, {-right, -top});
}

Vec2 Module::ConvertPosToAnchorPos(const Node& canvas, const Camera& camera, Vec3 position) {
  return canvas.LocalRect().At(camera.WorldToViewportPoint(position));
}

Vec3 Module::ConvertUIOverlayToPos3DCamera2D(const Camera& camera, Vec2 posUI, float height) {
  return camera.ScreenPointToRay(posUI).AtHeight(height);
}

}  // namespace hexpour
