#pragma once

#include <concepts>
#include <functional>
#include <memory>

namespace hexpour {

using Action = std::function<void()>;

// By value: the action may replace itself.
inline void RunIfSet(Action action) {
  if (action) action();
}

// Something that handles may point to and that may own subscriptions.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  // It will be destroyed at the end of this frame, and is called back no more.
  bool IsDoomed() const { return doomed_; }

 private:
  template <class T>
  friend class Ref;
  friend class Node;

  std::shared_ptr<void> life_ = std::make_shared<char>();
  bool doomed_ = false;
};

[[noreturn]] void ThrowEmptyRef();

// A checked handle: it reads as empty once its target is gone, and using an empty one throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target) life_ = static_cast<const Object*>(target)->life_;
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return life_.expired() ? nullptr : target_; }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (life_.expired()) ThrowEmptyRef();
    return *target_;
  }

 private:
  T* target_ = nullptr;
  std::weak_ptr<void> life_;
};

}  // namespace hexpour
