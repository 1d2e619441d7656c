#pragma once

#include "engine/data/record.h"
#include "engine/scene/component.h"

namespace hexpour {

HEXPOUR_ENUM(NotificationType, Once, Repeat);
HEXPOUR_ENUM(NotificationTimeType, DelayTime, DelayDate, DelayDateInWeek, SpecificDate);
HEXPOUR_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

// Describes a local notification and when it is due.
struct NotificationItem {
  int id = 0;
  std::string title;
  std::vector<std::string> content;
  std::string small_icon, big_icon;
  bool hasSound = false, hasVibrate = false;
  NotificationType notificationType = NotificationType::Once;
  NotificationTimeType notificationTimeType = NotificationTimeType::DelayTime;
  int delayTime = 0, delayDate = 0;
  DayOfWeek dateInWeek = DayOfWeek::Sunday;
  int exactHour = 0, exactMinute = 0, exactSecond = 0;
  std::string exactDate;
  int repeatTimes = 0;

  HEXPOUR_RECORD(id, title, content, small_icon, big_icon, hasSound, hasVibrate, notificationType,
                 notificationTimeType, delayTime, delayDate, dateInWeek, exactHour, exactMinute, exactSecond,
                 exactDate, repeatTimes);
};

struct NotifyItemInfo {
  std::string title, content;

  HEXPOUR_RECORD(title, content);
};

class NotificationSystem : public Component {};

}  // namespace hexpour
