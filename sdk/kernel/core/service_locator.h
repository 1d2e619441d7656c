#pragma once

#include <any>
#include <map>
#include <typeindex>

#include "engine/run.h"

namespace hexpour {

// Holds one value of each type for the run: a Ref, a shared_ptr or a plain record.
class ServiceLocator {
 public:
  template <class T>
  static void Register(T instance) {
    Services()[typeid(T)] = std::move(instance);
  }

  // Throws std::out_of_range if no T was registered.
  template <class T>
  static T& Resolve() {
    return std::any_cast<T&>(Services().at(typeid(T)));
  }

  static void Reset() { Services().clear(); }

 private:
  static std::map<std::type_index, std::any>& Services() { return PerRun<ServiceLocator>().services_; }

  std::map<std::type_index, std::any> services_;
};

}  // namespace hexpour
