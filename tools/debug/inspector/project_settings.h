#pragma once

#include "engine/data/record.h"
#include "tools/debug/inspector/type_registry.h"

namespace hexpour {

// An editor's record of the project.
struct ProjectSettings {
  static constexpr char Path[] = "Assets/ProjectSettings.json";
  static constexpr char kDefaultSku[] = "plain_demofile";

  // The application fills this from its settings.
  static std::string& DefaultKeystorePassword();

  bool IsNotCurrent() const { return projectSku == kDefaultSku; }
  // Into the data folder. Throws FileError.
  void SaveProjectSettings() const { Files().Write(Path, ToJson(*this).Dump()); }
  static const TypeEntry* GetType(std::string_view nameSpace, std::string_view className) {
    return TypeRegistry::Current().Find(className, nameSpace);
  }
  // These two have work to do only in an editor.
  static std::optional<ProjectSettings> LoadProjectSettings() { return std::nullopt; }
  static std::string GetKey(std::string_view /*enumName*/, int /*key*/) { return ""; }

  std::string projectSku = kDefaultSku;
  std::string startSceneName = "Main";
  std::string levelEditorSceneName = "LevelEditor";
  std::string nameSpace = kGameNamespace;
  std::string keystorePassword = DefaultKeystorePassword();
  std::string folder1 = "Assets/Templates", folder2 = folder1;
  HEXPOUR_RECORD(projectSku, startSceneName, levelEditorSceneName, nameSpace, keystorePassword, folder1,
                 folder2);
};

inline std::string& ProjectSettings::DefaultKeystorePassword() {
  struct Setting {
    std::string password;
  };
  return PerRun<Setting>().password;
}

}  // namespace hexpour
