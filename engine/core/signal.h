#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/object.h"

namespace hexpour {

// A notification. Handlers run in order of subscription, and each ends with its owner. One that subscribes
// during a raise waits for the next; one that is unsubscribed during a raise is not called.
template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  void Subscribe(Object& owner, Handler handler) {
    std::erase_if(slots_, [](const auto& slot) { return !slot->owner; });
    slots_.push_back(std::make_shared<Slot>(Slot{owner, std::move(handler)}));
  }

  // Ends the owner's latest subscription.
  void Unsubscribe(const Object& owner) {
    const auto latest =
        std::find_if(slots_.rbegin(), slots_.rend(), [&](const auto& slot) { return slot->owner == &owner; });
    if (latest != slots_.rend()) (*latest)->owner = nullptr;
  }

  void Clear() {
    for (const auto& slot : slots_) slot->owner = nullptr;
    slots_.clear();
  }

  bool IsEmpty() const {
    return std::ranges::none_of(slots_, [](const auto& slot) { return slot->owner != nullptr; });
  }

  void Raise(Args... args) const {
    for (const auto& slot : std::vector(slots_)) {
      if (slot->owner && !slot->owner->IsDoomed()) slot->handler(args...);
    }
  }

 private:
  struct Slot {
    Ref<Object> owner;
    Handler handler;
  };

  std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace hexpour
