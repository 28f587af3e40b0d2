#include <pty.h>
#include <unistd.h>

#include <functional>

#include "tests/jvimport/import_fixture.h"

namespace kiv::test {
namespace {

/// What `work` writes to the standard error stream while that is a terminal.
std::string OnTerminal(const std::function<void()>& work) {
  int terminal = -1;
  int device = -1;
  EXPECT_EQ(openpty(&terminal, &device, nullptr, nullptr, nullptr), 0);
  const int before = dup(STDERR_FILENO);
  dup2(device, STDERR_FILENO);
  work();
  dup2(before, STDERR_FILENO);
  close(before);
  close(device);
  // With the other side closed, a read gives what is left and then fails.
  std::string written;
  char buffer[4096];
  for (ssize_t n; (n = read(terminal, buffer, sizeof buffer)) > 0;) written.append(buffer, n);
  close(terminal);
  return written;
}

// Each step shows the count before it reads, so the step that finds the end of the file counts too.
TEST_F(ImportTest, TheProgressLineCountsTheVouchersOnATerminal) {
  const std::string shown = OnTerminal([&] { EXPECT_EQ(Import(Line() + Line()), JVIMPORT_OK); });
  const std::string line = "汎用データ受入 受入中 ";
  const std::string erase = "\x1B[K";
  EXPECT_EQ(shown, line + "1" + erase + "\r" + line + "2" + erase + "\r" + line + "3" + erase +
                       "\r" + erase);
}

}  // namespace
}  // namespace kiv::test
