#pragma once

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "sdk/kernel/core/kernel_loaded_view.h"
#include "sdk/kernel/remote/remote_config_key.h"

// The small components of a test scene.
namespace hexpour {

enum class BuiltInFunctionTestSdk {
  FillTestAds,
  DisableNoAds = 2,
  ShowAdsIds,
  ShowStatistics,
  Vibrate,
  AdmobInspector,
  ShowInters,
  LogStartLevel1000,
  OnScreenDebugLog,
  OnScreenUiDebugLog,
};

// Has the button on its node run one function of the kit.
class BuiltInButtonTestSdk : public Component {
 public:
  void OnClick() const { Handler(Enum); }
  // Throws std::out_of_range for a value that is no member.
  static void Handler(BuiltInFunctionTestSdk function);

  BuiltInFunctionTestSdk Enum{};

 private:
  void Start() override;
};

// Edits one text preference.
class SetPlayerPref : public Component {
 public:
  std::string playerPrefKey = "test_device_id";
  Ref<InputField> input;
  Ref<Button> button;

 private:
  void Start() override;
};

void BuildView(SetPlayerPref& editor);

// Marks the node that a ShowTestPopupButton shows and hides.
class TestPopup : public Component {};

class ShowTestPopupButton : public Component {
 public:
  Ref<TestPopup> testPopup;

 private:
  void Start() override;
  void Toggle();
};

// Keeps the texts on its node showing a remote value.
class TextRemoteConfig : public Component {
 public:
  RemoteConfigKey key{};
  // Reads the value by `stringKey`, and as a text.
  bool useString = false;
  std::string stringKey;
  Ref<Text> Text1, Text2;

 private:
  void Start() override;
  void Update() override;
};

class TestGameManager : public KernelLoadedView {
 private:
  void OnKernelLoaded() override;
};

}  // namespace hexpour
