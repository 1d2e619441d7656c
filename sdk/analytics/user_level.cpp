/*
 * Keeps the last reported level and mode in the device's preferences. A mode that was never stored
 * reads as "classic", which is also what a TavirLogBasicMode starts with.
 */
#include "sdk/analytics/user_level.h"

#include "engine/device/preferences.h"

namespace hexpour {
namespace {

// Earlier runs stored their values under these keys, so renaming one loses them.
constexpr char kLevelKey[] = "user_property_level";
constexpr char kModeKey[] = "user_property_mode";

}  // namespace

int StoredUserLevel::UserPropertyLevel() { return Prefs().GetInt(kLevelKey); }
void StoredUserLevel::SetUserPropertyLevel(int level) { Prefs().SetInt(kLevelKey, level); }
std::string StoredUserLevel::UserPropertyMode() { return Prefs().GetString(kModeKey, "classic"); }
void StoredUserLevel::SetUserPropertyMode(const std::string& mode) { Prefs().SetString(kModeKey, mode); }

}  // namespace hexpour
