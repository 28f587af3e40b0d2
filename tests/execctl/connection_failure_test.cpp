#include <vector>

#include "tests/execctl/execctl_test.h"

namespace kiv::test {
namespace {

using testing::ElementsAreArray;

constexpr int kMoreThanAnyCallConnects = 10;

/// The result of `call` when its nth connection fails, for each n from 1 to the first that gives
/// the result of a call that no failure reaches.
std::vector<int> ResultsByFailedConnection(const std::function<int()>& call, int unfailed) {
  std::vector<int> results;
  for (int n = 1; n <= kMoreThanAnyCallConnects; ++n) {
    setenv("DEVDB_FAIL_CONNECT", std::to_string(n).c_str(), 1);
    results.push_back(call());
    unsetenv("DEVDB_FAIL_CONNECT");
    if (results.back() == unfailed) break;
  }
  return results;
}

class ConnectionFailureTest : public ExecctlTest {};

// A start reads the company's labels first, then decides on the system-information database, and
// reaches that again for what the refusal shows; the first add-on creates its table on a connection
// of its own and then connects once more.
TEST_F(ConnectionFailureTest, EachConnectionOfACallThatFailsGivesItsCode) {
  Running(1, 52201);
  EXPECT_THAT(ResultsByFailedConnection([&] { return Check({EXECCTL_MENU_LEDGER_INQUIRY}).result; },
                                        EXECCTL_REFUSED),
              ElementsAreArray(
                  {EXECCTL_FAILED, EXECCTL_NOT_CONNECTED, EXECCTL_NOT_CONNECTED, EXECCTL_REFUSED}));
  information.Execute("DELETE FROM wclientmenu");
  EXPECT_THAT(ResultsByFailedConnection([&] { return Check(kSharedAddOn).result; }, EXECCTL_OK),
              ElementsAreArray({EXECCTL_FAILED, EXECCTL_NOT_CONNECTED, EXECCTL_FAILED,
                                EXECCTL_FAILED, EXECCTL_OK}));
  EXPECT_EQ(Registrations().size(), 1U);
}

}  // namespace
}  // namespace kiv::test
