#pragma once

#include <map>
#include <typeindex>

#include "engine/run.h"
#include "sdk/analytics/user_level.h"
#include "sdk/kernel/core/kernel.h"

namespace hexpour {

// The kernel's static fields, shared by its source files.
struct KernelState {
  static KernelState& Get() { return PerRun<KernelState>(); }

  struct Entry {
    const std::type_info& key;
    Ref<BaseService> service;
  };

  Ref<Kernel> kernel;
  BaseAction<> KernelLoaded;
  // In the order in which they were found.
  std::vector<Entry> Services;
  std::map<std::type_index, std::shared_ptr<ConfigurationAsset>> Dict;
  std::map<std::type_index, Ref<BaseRemoteDatabaseScript>> RemoteDict;
  Signal<> OnInternetDisconnected;
  std::shared_ptr<ILogParameterValueRetriever> ParameterValueRetriever =
      std::make_shared<DummyLogParameterValueRetriever>();
  bool _ready = false;
  DeviceSegment segment = DeviceSegment::low_end;
  int ram = 0;
};

}  // namespace hexpour
