/*
 * Fills and searches the kernel's tables: services in the order they were found, and settings by
 * type, with remote copies that take precedence. RegisterDatabases must run before
 * RegisterRemoteDatabases, which looks up the asset that each copy overrides.
 */
#include "engine/core/type_name.h"
#include "sdk/kernel/core/kernel_state.h"

namespace hexpour {

BaseService* Kernel::FindService(const std::type_info& type, bool orBase) {
  for (const auto& [key, service] : KernelState::Get().Services) {
    // With orBase, a service registered under a base of the type matches too, so the order of
    // registration decides between several.
    if (orBase ? IsKindOf(type, key) : type == key) return service;
  }
  return nullptr;
}

void Kernel::FindServices() {
  for (BaseService* service : GetNode().GetInChildren<BaseService>()) {
    const std::type_info& key = service->GetThisType();
    LogInfo("{}", TypeName(typeid(*service)));
    // The first one keeps the key. A duplicate gets no ForceInit, and readiness doesn't wait for
    // it.
    if (FindService(key, /*orBase=*/false)) {
      LogError("A second {} is left out of the kernel", TypeName(key));
      continue;
    }
    KernelState::Get().Services.push_back({key, service});
    service->ForceInit();
  }
}

std::shared_ptr<ConfigurationAsset> Kernel::DatabaseOf(const std::type_info& type) {
  const KernelState& state = KernelState::Get();
  if (const auto remote = state.RemoteDict.find(type); remote != state.RemoteDict.end() && remote->second) {
    if (auto copy = remote->second->GetDatabase()) return copy;
  }
  const auto asset = state.Dict.find(type);
  return asset == state.Dict.end() ? nullptr : asset->second;
}

void Kernel::RegisterDatabases() {
  KernelState::Get().Dict.clear();
  for (const auto& database : databases) {
    const ConfigurationAsset& asset = *database;
    // The key is the asset's actual class, and a later asset of the same class replaces the
    // earlier one.
    KernelState::Get().Dict[typeid(asset)] = database;
  }
}

void Kernel::RegisterRemoteDatabases() {
  KernelState& state = KernelState::Get();
  // This can run again after a fetch, so the table is built anew.
  state.RemoteDict.clear();
  for (const auto& remote : remoteDatabases) {
    const std::type_info& type = remote->GetDatabaseType();
    if (!state.Dict.contains(type)) {
      LogError("The kernel has no {} for a remote copy to override", TypeName(type));
      continue;
    }
    remote->Register(state.Dict[type]);
    remote->LoadRemote();
    state.RemoteDict[type] = remote;
    if (remote->GetDatabase()) OnUpdateRemote(type);
  }
}

}  // namespace hexpour
