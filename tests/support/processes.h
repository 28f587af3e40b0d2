#pragma once

#include <sys/types.h>

#include <functional>

namespace kiv::test {

/// Runs `work` in a child process. The parent must have no database open.
pid_t StartProcess(const std::function<bool()>& work);

/// Waits for the child, and tells whether its work returned true.
bool Succeeded(pid_t child);

/// Runs `work` in that many processes at once, each with its index; true when all return true.
bool RunInProcesses(int count, const std::function<bool(int)>& work);

}  // namespace kiv::test
