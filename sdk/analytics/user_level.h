#pragma once

#include <string>

namespace hexpour {

// The level and mode last reported as user properties, kept between runs.
struct StoredUserLevel {
  static int UserPropertyLevel();
  static void SetUserPropertyLevel(int level);
  static std::string UserPropertyMode();
  static void SetUserPropertyMode(const std::string& mode);
};

// Where the kit's own events get the current level and mode.
class ILogParameterValueRetriever {
 public:
  virtual ~ILogParameterValueRetriever() = default;

  virtual int LevelDisplay() const = 0;
  virtual std::string Mode() const = 0;
};

// Serves when the game brings no retriever of its own.
class DummyLogParameterValueRetriever : public ILogParameterValueRetriever, public StoredUserLevel {
 public:
  int Level() const { return UserPropertyLevel(); }
  int LevelDisplay() const override { return UserPropertyLevel(); }
  std::string Mode() const override { return UserPropertyMode(); }
};

}  // namespace hexpour
