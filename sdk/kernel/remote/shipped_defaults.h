#pragma once

namespace hexpour {

class SharedRemoteConfigController;

// Gives the controller the entries of the asset "remote_defaults.json", and the keys of the level tables.
void LoadShippedDefaults(SharedRemoteConfigController& controller);

}  // namespace hexpour
