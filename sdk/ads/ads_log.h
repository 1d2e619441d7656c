#pragma once

#include "engine/core/log.h"
#include "sdk/kernel/logging/ui_debug_log.h"

// Shorthands for the lines that the manager and its adapters write to the kit's log.
namespace hexpour {

template <class... Args>
void LogAds(fmt::format_string<Args...> format, Args&&... args) {
  UIDebugLog::Log(fmt::format(format, std::forward<Args>(args)...), false, LogType::Ads);
}

template <class... Args>
void LogService(fmt::format_string<Args...> format, Args&&... args) {
  UIDebugLog::Log(fmt::format(format, std::forward<Args>(args)...), false, LogType::Service);
}

constexpr std::string_view TrueOrFalse(bool value) { return value ? "True" : "False"; }

}  // namespace hexpour
