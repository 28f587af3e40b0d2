/*
 * Checks that a read with the TABLOCKX hint keeps other lockers out until its transaction ends.
 * The first test does this with two connections in one process, the second with eight processes
 * that add numbers to one table.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <vector>

#include "client.h"

namespace devdb {
namespace {

using LockingTest = DevdbTest;
using namespace std::chrono_literals;

constexpr const char* kLockingRead = "SELECT [siKk] FROM [dbo].[rmhead1](TABLOCKX)";

TEST_F(LockingTest, AnExclusiveHintHoldsTheLockUntilTheTransactionEnds) {
  Client holder("zqldt0001");
  Client other("zqldt0001");
  EXPECT_EQ(other.Run(kLockingRead), "28");

  holder.SetAutocommit(false);
  EXPECT_EQ(holder.Run(kLockingRead), "28");
  // A read with NOLOCK does not wait for the holder.
  EXPECT_EQ(other.Run("SELECT [siKk] FROM [dbo].[rmhead1](NOLOCK)"), "28");
  // Runs in its own thread because it blocks until this thread commits. Still unanswered after 100
  // ms, it is taken to be waiting, and the 29 it returns shows that it read after the commit.
  auto waiting = std::async(std::launch::async, [&] { return other.Run(kLockingRead); });
  EXPECT_EQ(waiting.wait_for(100ms), std::future_status::timeout);
  holder.Run("UPDATE [dbo].[rmhead1] SET [siKk]=29");
  holder.End(SQL_COMMIT);
  EXPECT_EQ(waiting.get(), "29");
}

/// Reads before it locks, which must not cost it the lock. Returns whether all went well.
bool CountUp(int times) {
  Client client("zqldtinfo");
  // Successes are empty texts, so whatever ends up in this string is a failure.
  std::string failures = client.SetAutocommit(false);
  failures += client.Run(
      " use zqldtinfo if not exists ( select * from sysobjects where name = 'counter' ) "
      "CREATE TABLE [counter] ( [n] [int] NOT NULL ) ON [PRIMARY] ");
  failures += client.End(SQL_COMMIT);
  for (int i = 0; i < times; ++i) {
    client.Run("SELECT COUNT(*) FROM [dbo].[counter] (NOLOCK)");
    // The lock taken here lasts until the commit below, so no other process can read the same
    // count and insert it twice.
    const std::string count = client.Run("SELECT COUNT(*) FROM [dbo].[counter](TABLOCKX)");
    failures += client.Run("INSERT INTO [dbo].[counter] ([n]) VALUES (" + count + ")");
    failures += client.End(SQL_COMMIT);
  }
  return failures.empty();
}

TEST_F(LockingTest, CompetingProcessesAllGetThroughAndLoseNothing) {
  std::vector<pid_t> children(8);
  for (pid_t& child : children) {
    child = fork();
    // The child leaves through _exit and so skips the rest of the test, including the teardown
    // that would delete the directory under the others.
    if (child == 0) _exit(CountUp(100) ? 0 : 1);
  }
  for (const pid_t child : children) {
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0);
  }
  // Eight children insert 100 numbers each. With no count read twice, these are 0 to 799, which
  // makes 800 distinct values.
  EXPECT_EQ(Client("zqldtinfo").Run("SELECT COUNT(DISTINCT n) FROM counter"), "800");
}

}  // namespace
}  // namespace devdb
