#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace hexpour {

// A value that tells its subscribers whenever it is set, changed or not.
template <class T>
class Reactive {
 public:
  virtual ~Reactive() = default;

  virtual T Value() const { return _value; }
  virtual void SetValue(T value) { onChanged.Raise(_value = value); }
  virtual void Init() {}
  void Subscribe(Object& owner, std::function<void(T)> onNext) {
    onChanged.Subscribe(owner, std::move(onNext));
  }

  Signal<T> onChanged;

 private:
  T _value{};
};

using ReactiveInt = Reactive<int>;
using ReactiveBool = Reactive<bool>;

class BoolScript : public Component {
 public:
  virtual void OnChanged(bool value) = 0;
};

// Changes a widget according to how a number compares with a threshold.
class IntScript : public Component {
 public:
  enum class CompareType { GreaterOrEqual, SmallerOrEqual };

  virtual void OnChanged(int val) = 0;

 protected:
  // Throws std::out_of_range for a type that is no member.
  static bool Holds(int val, CompareType type, int threshold);
};

class IntScriptSetActive : public IntScript {
 public:
  using Type = CompareType;

  void OnChanged(int val) override { SetActive(Holds(val, type, value)); }

  int value = 0;
  Type type = Type::GreaterOrEqual;
};

class IntScriptSetInteractable : public IntScript {
 public:
  using Type = CompareType;

  void OnChanged(int val) override;

  Ref<Button> btn;
  std::vector<Ref<Image>> imgs;
  std::vector<Ref<Text>> texts;
  int value = 0;
  Type type = Type::GreaterOrEqual;
  Color colorOn, colorOff;
};

class IntScriptSetSprite : public IntScript {
 public:
  void OnChanged(int val) override { image->sprite = Holds(val, compareType, value) ? spriteOn : spriteOff; }

  int value = 0;
  CompareType compareType = CompareType::GreaterOrEqual;
  Ref<Image> image;
  Sprite spriteOn, spriteOff;
};

}  // namespace hexpour
