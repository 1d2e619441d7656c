#pragma once

#include <string>

namespace hexpour {

namespace TavirExtenstions {

// The MD5 digest of the device's secure identifier, in lower case. That identifier is a random one, kept in
// the data folder. Throws FileError.
std::string GetAdmobTestDeviceID();
// Marks this device as one for test advertisements, or removes the mark.
void SetTestDeviceAdmob(bool remove);

}  // namespace TavirExtenstions

namespace TavirHelper {

// The preferences, and the files of a "FileHandler" if one is registered.
void DeleteAllData();

}  // namespace TavirHelper
}  // namespace hexpour
