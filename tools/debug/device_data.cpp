/*
 * Derives a test device's id from an identifier kept in a file, stores that id as a preference or
 * removes it, and wipes saved data.
 */
#include "tools/debug/device_data.h"

#include <md5.h>

#include "engine/core/random.h"
#include "engine/device/preferences.h"
#include "sdk/ads/ads_log.h"
#include "sdk/kernel/values/player_prefs.h"
#include "tools/debug/inspector/type_registry.h"

namespace hexpour {
namespace {

std::string SecureIdentifier() {
  constexpr std::string_view kFile = "android_id";
  // Written once, as 16 hexadecimal digits. Replacing the file would change the id derived from
  // it.
  if (!Files().Exists(kFile)) Files().Write(kFile, fmt::format("{:016x}", Random(Device().NewSeed()).Next()));
  return Files().Read(kFile);
}

}  // namespace

std::string TavirExtenstions::GetAdmobTestDeviceID() {
  const std::string id = SecureIdentifier();
  char digest[MD5_DIGEST_STRING_LENGTH];
  // MD5Data returns a pointer into the local array, and the returned string copies the text before
  // the array is gone.
  return MD5Data(reinterpret_cast<const uint8_t*>(id.data()), id.size(), digest);
}

void TavirExtenstions::SetTestDeviceAdmob(bool remove) {
  std::string id = GetAdmobTestDeviceID();
  for (char& digit : id) digit = static_cast<char>(std::toupper(digit));
  LogService("{}", id);
  const std::string_view key = NameOf(PlayerPrefEnum::test_device_id);
  remove ? Prefs().DeleteKey(key) : Prefs().SetString(key, id);
}

void TavirHelper::DeleteAllData() {
  Prefs().DeleteAll();
  // The handler is looked up by name at run time, so without one just the preferences are cleared.
  const TypeEntry* handler = TypeRegistry::Current().Find("FileHandler");
  if (!handler) return;
  LogInfo("{}", handler->name);
  const auto& operations = handler->staticOperations;
  if (const auto deleteAll = operations.find("DeleteAll"); deleteAll != operations.end()) deleteAll->second();
}

}  // namespace hexpour
