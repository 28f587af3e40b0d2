// What the host may do while a call shows a box: call again from another thread, or from its own
// message loop on the same thread.

#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "tests/execctl/execctl_test.h"

namespace kiv::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Long enough for a slow machine; a call that takes longer has stopped where it should not.
constexpr auto kPatience = 10s;

/// Makes a call on a thread of its own, which holds the first box that the call shows open.
/// Whatever ends the test, the box is let go before the thread is joined. A call that stops
/// without a box, or does not end once its box is let go, is reported and left behind, so that
/// the test fails instead of waiting for ever.
class HeldCall {
 public:
  explicit HeldCall(std::function<Answer()> call)
      : console_([state = state_] { state->Hold(); }),
        thread_([state = state_, call = std::move(call)] {
          Answer answer = call();
          state->Tell(false);
          state->ended.set_value(std::move(answer));
        }) {}
  HeldCall(const HeldCall&) = delete;
  HeldCall& operator=(const HeldCall&) = delete;
  ~HeldCall() { End(); }

  /// Waits until the box is open; fails as soon as the call ends without one, or once it has
  /// shown none for too long.
  testing::AssertionResult BoxOpens() {
    if (state_->opens.wait_for(kPatience) == std::future_status::timeout) {
      return testing::AssertionFailure()
             << "the call neither showed a box nor ended within " << kPatience.count() << " s";
    }
    if (!state_->opens.get()) return testing::AssertionFailure() << "the call ended without a box";
    return testing::AssertionSuccess();
  }
  /// Lets the box go, and gives what the call answered.
  Answer End() {
    std::call_once(state_->letGo, [this] { state_->release.set_value(); });
    if (thread_.joinable()) {
      if (state_->answer.wait_for(kPatience) == std::future_status::timeout) {
        ADD_FAILURE() << "the call did not end within " << kPatience.count()
                      << " s of its box being let go";
        thread_.detach();
      } else {
        thread_.join();
        answer_ = state_->answer.get();
      }
    }
    return answer_;
  }
  std::string Text() const { return console_.Text(); }

 private:
  /// What the call's thread shares with the test; it lives on with a call that is left behind.
  struct State {
    void Hold() {
      Tell(true);
      released.wait();
    }
    void Tell(bool opened) {
      std::call_once(told, [&] { opening.set_value(opened); });
    }

    std::promise<bool> opening;
    std::future<bool> opens = opening.get_future();
    std::once_flag told;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::once_flag letGo;
    std::promise<Answer> ended;
    std::future<Answer> answer = ended.get_future();
  };

  std::shared_ptr<State> state_ = std::make_shared<State>();
  Answer answer_;
  Console console_;
  std::thread thread_;
};

class CallsInABoxTest : public ExecctlTest {
 protected:
  CallsInABoxTest() { showMessages = 1; }
};

TEST_F(CallsInABoxTest, ACallFromAnotherThreadWaitsWhileTheListIsOpen) {
  Running(1, 52201);
  Answer refused;
  {
    // Declared first, so that the held call lets its box go before this waits for the second
    // call, which waits for that box.
    std::future<std::uint16_t> second;
    HeldCall first([&] { return Check({EXECCTL_MENU_VOUCHER_IMPORT}); });
    ASSERT_TRUE(first.BoxOpens());
    second = std::async(std::launch::async, [] {
      char name[EXECCTL_FILE_NAME_SIZE] = {};
      return EXECCTL(Delete_ExecZEVMenu)("zqldt0001", 1, name, 0, nullptr);
    });
    EXPECT_EQ(second.wait_for(500ms), std::future_status::timeout);
    EXPECT_THAT(Registrations(), ElementsAre("1|52201|山田太郎|zqldt0001"));

    refused = first.End();
    EXPECT_EQ(second.get(), EXECCTL_OK);
    EXPECT_THAT(first.Text(), HasSubstr("\n山田太郎\t仕訳処理\n"));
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
