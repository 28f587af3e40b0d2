// What the host may do while a call shows a box: call again from another thread, or from its own
// message loop on the same thread.

#include <chrono>
#include <cstdio>
#include <functional>
#include <future>
#include <mutex>
#include <utility>

#include "tests/execctl/execctl_test.h"

namespace kiv::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Takes the place of the console, where this platform prints its boxes and lists. A box is open
/// while its text is being written, so `whileOpen` runs inside the first box that a call shows,
/// on the thread that shows it.
class Console {
 public:
  explicit Console(std::function<void()> whileOpen = {}) : whileOpen_(std::move(whileOpen)) {
    stream_ = fopencookie(this, "w",
                          {.read = nullptr, .write = &Write, .seek = nullptr, .close = nullptr});
    std::setvbuf(stream_, nullptr, _IONBF, 0);
    previous_ = std::exchange(stderr, stream_);
  }
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;
  ~Console() {
    stderr = previous_;
    std::fclose(stream_);
  }

  /// What the boxes said, in UTF-8.
  std::string Text() const {
    const std::lock_guard lock(mutex_);
    return text_;
  }

 private:
  static ssize_t Write(void* cookie, const char* bytes, std::size_t size) {
    auto& console = *static_cast<Console*>(cookie);
    std::function<void()> whileOpen;
    {
      const std::lock_guard lock(console.mutex_);
      console.text_.append(bytes, size);
      whileOpen = std::exchange(console.whileOpen_, {});
    }
    if (whileOpen) whileOpen();
    return static_cast<ssize_t>(size);
  }

  std::function<void()> whileOpen_;
  mutable std::mutex mutex_;
  std::string text_;
  FILE* stream_ = nullptr;
  FILE* previous_ = nullptr;
};

class CallsInABoxTest : public ExecctlTest {
 protected:
  CallsInABoxTest() { showMessages = 1; }
};

TEST_F(CallsInABoxTest, ACallFromAnotherThreadWaitsWhileTheListIsOpen) {
  Running(1, 52201);
  std::promise<void> opened;
  std::promise<void> closed;
  Answer refused;
  {
    const Console console([&] {
      opened.set_value();
      closed.get_future().wait();
    });
    auto first =
        std::async(std::launch::async, [&] { return Check({EXECCTL_MENU_VOUCHER_IMPORT}); });
    ASSERT_EQ(opened.get_future().wait_for(10s), std::future_status::ready);
    auto second = std::async(std::launch::async, [] {
      char name[EXECCTL_FILE_NAME_SIZE] = {};
      return EXECCTL(Delete_ExecZEVMenu)("zqldt0001", 1, name, 0, nullptr);
    });
    EXPECT_EQ(second.wait_for(500ms), std::future_status::timeout);
    EXPECT_THAT(Registrations(), ElementsAre("1|52201|山田太郎|zqldt0001"));

    closed.set_value();
    refused = first.get();
    EXPECT_EQ(second.get(), EXECCTL_OK);
    EXPECT_THAT(console.Text(), HasSubstr("\n山田太郎\t仕訳処理\n"));
  }
  EXPECT_EQ(refused.result, EXECCTL_REFUSED);
  EXPECT_EQ(refused.limitFile, std::string("山田太郎\t1\t仕訳処理\tzqldt0001") + kRecordEnd);
  EXPECT_THAT(Registrations(), IsEmpty());
}

/// The outer call fails and shows a database error. After that box it logs the error, shows and
/// logs an error box, returns its code and hands back its files. The nested call has a limit file
/// but no error log and no boxes, and fails with a code of its own.
TEST_F(CallsInABoxTest, ACallOnTheSameThreadNeitherSeesNorLeavesTheStateOfTheCallItInterrupts) {
  information.Execute("DROP TABLE wprotectmenu");
  const TempDir otherFiles;
  const auto nested = [&] {
    std::int16_t client = 0;
    char names[EXECCTL_FILE_NAMES_SIZE] = {};
    const int result = EXECCTL(Check_ExecZEVMenu)("zqldt00001", "guest", 0, &client, names, 0,
                                                  nullptr, otherFiles.Path().c_str());
    EXPECT_STREQ(names, "");
    EXPECT_STREQ(names + EXECCTL_FILE_NAME_SIZE, "");
    return result;
  };

  Answer alone;
  std::string shownAlone;
  {
    const Console console;
    alone = Check({});
    shownAlone = console.Text();
  }
  ASSERT_EQ(alone.result, EXECCTL_FAILED);
  ASSERT_THAT(alone.log, AllOf(HasSubstr("wprotectmenu"), HasSubstr("行番号\t\t： 1139")));
  ASSERT_EQ(nested(), EXECCTL_BAD_DATABASE_NAME);

  int nestedResult = 0;
  const Console console([&] { nestedResult = nested(); });
  const Answer outer = Check({});
  EXPECT_EQ(nestedResult, EXECCTL_BAD_DATABASE_NAME);
  EXPECT_EQ(outer.result, alone.result);
  EXPECT_EQ(outer.log, alone.log);
  EXPECT_EQ(outer.limitFile, alone.limitFile);
  EXPECT_EQ(console.Text(), shownAlone);
  EXPECT_THAT(files.Names(), IsEmpty());
  EXPECT_THAT(otherFiles.Names(), IsEmpty());
}

}  // namespace
}  // namespace kiv::test
