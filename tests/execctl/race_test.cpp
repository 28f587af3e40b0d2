/*
 * Runs functions from eight processes at once to show that the checks keep them apart. Each
 * process repeats check, token, short wait and removal through RunRepeatedly. The token is a
 * directory that must not exist yet, so two holders at one time are noticed even when every call
 * reports success. The last test instead uses SQLite's write lock to hold a check back until a
 * commit.
 */
#include <sqlite3.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "tests/execctl/execctl_test.h"
#include "tests/support/processes.h"

namespace kiv::test {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;

constexpr int kProcesses = 8;
constexpr int kStartsEach = 10;

class RaceTest : public ExecctlTest {
 protected:
  /// Starts and ends a function repeatedly. While it runs it holds the token that `tokenOf` names
  /// for its client number; false when another process had that, or a call failed.
  bool RunRepeatedly(const Start& start, const std::function<std::string(int)>& tokenOf) const {
    for (int started = 0; started < kStartsEach;) {
      const Answer answer = Check(start);
      // A refusal that names a limit file is tried again and not counted; any other failure ends
      // the run.
      if (answer.result == EXECCTL_REFUSED && !answer.limitFile.empty()) continue;
      if (answer.result != EXECCTL_OK) return false;
      const std::string token = tokens_.Path(tokenOf(answer.clientNumber));
      const bool alone = std::filesystem::create_directory(token);
      std::this_thread::sleep_for(2ms);
      // The token goes before the registration, because another process may get the same number
      // once Delete has run and would find the old directory.
      std::filesystem::remove(token);
      // Delete runs even after a clash, so no registration is left to block the other processes.
      if (Delete(start, answer.clientNumber).result != EXECCTL_OK || !alone) return false;
      ++started;
    }
    return true;
  }

 private:
  TempDir tokens_;
};

TEST_F(RaceTest, FunctionsThatExcludeEachOtherNeverRunTogether) {
  EXPECT_TRUE(RunInProcesses(kProcesses, [&](int index) {
    return RunRepeatedly(index % 2 == 0 ? Start{EXECCTL_MENU_VOUCHER_IMPORT} : kExclusiveAddOn,
                         [](int) { return "running"; });
  }));
  EXPECT_THAT(Registrations(), IsEmpty());
  EXPECT_THAT(files.Names(), IsEmpty());
}

TEST_F(RaceTest, NoClientNumberIsHeldTwice) {
  EXPECT_TRUE(RunInProcesses(kProcesses, [&](int index) {
    // Both kinds count from 1 on their own, so the prefix keeps add-on 1 and standard 1 from
    // looking like a clash.
    const bool addOn = index % 2 == 0;
    return RunRepeatedly(addOn ? kSharedAddOn : Start{}, [&](int number) {
      return (addOn ? "add-on" : "standard") + std::to_string(number);
    });
  }));
  EXPECT_THAT(Registrations(), IsEmpty());
}

TEST_F(RaceTest, TheFirstAddOnIsSeenByACheckThatWasAlreadyWaiting) {
  sqlite3* other = nullptr;
  sqlite3_open(databases.Path("zqldtinfo").c_str(), &other);
  const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> closer(other, sqlite3_close);
  const auto execute = [&](const char* sql) {
    EXPECT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  };
  execute(
      "BEGIN IMMEDIATE; CREATE TABLE waddmenu AS SELECT 1 siCltNo, 'guest' sUserNm,"
      " 'zqldt0001 ' sDbNm, 'first' sMenuNm, 1 tiExclusive");

  const TempDir dir;
  setenv("DEVDB_TRACE", dir.Write("trace", "").c_str(), 1);
  auto waiting = std::async(std::launch::async, [&] { return Check({}); });
  // Committing before the trace shows the lock request could let the check start afterwards,
  // without ever having waited.
  while (CountOf("TABLOCKX", dir.Read("trace")) == 0) {
    ASSERT_EQ(waiting.wait_for(1ms), std::future_status::timeout);
  }
  execute("COMMIT");
  EXPECT_EQ(waiting.get().result, EXECCTL_REFUSED);
}

}  // namespace
}  // namespace kiv::test
