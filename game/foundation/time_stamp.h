#pragma once

#include <chrono>
#include <string>
#include <string_view>

// Stamps are UTC to the second, written "2026-01-05T12:00:00Z".
namespace hexpour {

using StampTime = std::chrono::sys_seconds;

std::string WriteStamp(StampTime time);
// A stamp that is empty or unreadable is the first moment of year 1, and so older than every limit.
StampTime ReadStamp(std::string_view stamp);

std::string StampAfter(std::string_view stamp, int seconds);
// Negative when `to` is earlier; held within the range of an int.
int SecondsBetween(std::string_view from, std::string_view to);
int DaysBetween(std::string_view from, std::string_view to);
bool IsSameDay(std::string_view a, std::string_view b);

// What is left at `now` of a period that began at `start`: 0 once it is over, all of it if it has not begun.
int SecondsLeft(std::string_view start, int period, std::string_view now);

}  // namespace hexpour
