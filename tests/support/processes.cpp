/*
 * Runs a test's work in forked children, which report through their exit status: 0 for true, 1 for
 * false or an exception.
 */
#include "tests/support/processes.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <system_error>
#include <vector>

namespace kiv::test {

pid_t StartProcess(const std::function<bool()>& work) {
  const pid_t child = fork();
  if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (child > 0) return child;
  try {
    // Ends the child without the exit handlers and static destructors it inherited from the
    // parent.
    _exit(work() ? 0 : 1);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    _exit(1);
  }
}

bool Succeeded(pid_t child) {
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool RunInProcesses(int count, const std::function<bool(int)>& work) {
  std::vector<pid_t> children;
  for (int i = 0; i < count; ++i) children.push_back(StartProcess([&] { return work(i); }));
  bool all = true;
  // The wait comes first, so that && cannot skip it once a child has failed.
  for (const pid_t child : children) all = Succeeded(child) && all;
  return all;
}

}  // namespace kiv::test
