#include "handles.h"

#include <mutex>
#include <unordered_map>

namespace devdb {
namespace {

struct Registry {
  std::mutex mutex;
  std::unordered_map<SQLHANDLE, HandleState> states;
};

Registry& TheRegistry() {
  // Never destroyed: the libraries' static objects still disconnect while the process exits.
  static auto* const registry = new Registry;
  return *registry;
}

}  // namespace

Connection& HandleState::OpenConnection() const {
  if (!connection) throw Error{"08003", 0, "The connection is not open."};
  return *connection;
}

HandleState& StateOf(SQLHANDLE handle) {
  const std::lock_guard lock(TheRegistry().mutex);
  return TheRegistry().states[handle];
}

void Forget(SQLHANDLE handle) {
  const std::lock_guard lock(TheRegistry().mutex);
  TheRegistry().states.erase(handle);
}

void ForgetConnection(SQLHDBC handle) {
  const std::shared_ptr<Connection> ended = std::move(StateOf(handle).connection);
  if (!ended) return;
  const std::lock_guard lock(TheRegistry().mutex);
  std::erase_if(TheRegistry().states,
                [&](const auto& entry) { return entry.second.connection == ended; });
}

}  // namespace devdb
