#pragma once

#include <string>
#include <vector>

#include "sdk/kernel/remote/remote_config_key.h"

namespace hexpour {

// A preference that follows the remote setting of the same name, and so keeps it for the next run.
template <class T>
class PlayerPrefRemote {
 public:
  PlayerPrefRemote(std::string key, T value) : key(std::move(key)), value(std::move(value)) {}
  PlayerPrefRemote(RemoteConfigKey key, T value) : key(NameOf(key)), value(std::move(value)) {}

  // Stores the remote value, if there is one, and gives what is stored.
  T Value() const;
  // What is stored, else the default.
  T SavedData() const;
  void SetSavedData(const T& data) const;

  std::string key;
  T value;
};

using PlayerPrefRemoteInt = PlayerPrefRemote<int>;
using PlayerPrefRemoteBool = PlayerPrefRemote<bool>;
using PlayerPrefRemoteFloat = PlayerPrefRemote<float>;

class PlayerPrefRemoteString : public PlayerPrefRemote<std::string> {
 public:
  using PlayerPrefRemote::PlayerPrefRemote;

  std::string DefaultValueWhenEmpty() const;
};

// Stored as "1,4,8". Unlike the others, it follows the remote setting only after a successful fetch.
class PlayerPrefRemoteArrayInt {
 public:
  PlayerPrefRemoteArrayInt(std::string key, std::vector<int> value)
      : defaultValue(std::move(value)), key(std::move(key)) {}
  PlayerPrefRemoteArrayInt(RemoteConfigKey key, std::vector<int> value)
      : defaultValue(std::move(value)), key(NameOf(key)) {}

  std::vector<int> Value() const;
  std::vector<int> SavedData() const;

  std::vector<int> defaultValue;
  std::string key;

 private:
  PlayerPrefRemoteString AsText() const;
};

}  // namespace hexpour
