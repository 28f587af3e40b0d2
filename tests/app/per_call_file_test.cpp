#include "tests/support/app_test.h"

namespace kiv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using PerCallFileTest = AppTest;

constexpr PerCallFileKind kKind{"NAME", ResultCode::kLimitFile, "not created: %s", "", "", "gone"};

TEST_F(PerCallFileTest, TakesTheFirstFreeNumberAndSurvivesOnlyWithContent) {
  const TempDir dir;
  dir.Write("NAME.0", "another call's");
  PerCallFile filled;
  PerCallFile unused;
  ASSERT_FALSE(filled.Reserve(kKind, dir.Path()));
  ASSERT_FALSE(unused.Reserve(kKind, dir.Path() + "\\"));
  EXPECT_TRUE(filled.AppendLine("one", {}) && filled.AppendLine("two", {}));

  EXPECT_EQ(filled.HandBack(kKind), "NAME.1");
  EXPECT_EQ(unused.HandBack(kKind), "");
  EXPECT_THAT(dir.Names(), ElementsAre("NAME.0", "NAME.1"));
  EXPECT_EQ(dir.Read("NAME.1"), "one\r\ntwo\r\n");
}

TEST_F(PerCallFileTest, AMissingDirectoryIsReportedWithTheProbePath) {
  const std::optional<ReserveFailure> failure = PerCallFile().Reserve(kKind, logDir.Path("none"));
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->code, ResultCode::kLimitFile);
  EXPECT_EQ(failure->message, "not created: " + logDir.Path("none") + "\\00000000.000");
  // Only a name that another process holds is worth trying again.
  EXPECT_THAT(Desktop().sleeps, IsEmpty());
}

// Another process may be creating or deleting the name, so a refusal is tried again for a moment.
// The name is freed in one of the pauses: in the last but one the last try takes it, in the last
// no try is left.
TEST_F(PerCallFileTest, ARefusedNameIsTriedTwentyTimesFiveMillisecondsApart) {
  for (const std::size_t pauses : {19U, 20U}) {
    SCOPED_TRACE(pauses);
    const TempDir dir;
    const std::string probe = dir.Path("00000000.000");
    std::filesystem::create_directory(probe);
    Desktop().sleeps.clear();
    Desktop().whileAsleep = [&] {
      if (Desktop().sleeps.size() == pauses) std::filesystem::remove(probe);
    };
    const std::optional<ReserveFailure> failure = PerCallFile().Reserve(kKind, dir.Path());
    Desktop().whileAsleep = {};
    EXPECT_EQ(Desktop().sleeps, std::vector<int>(pauses, 5));
    if (pauses < 20) {
      EXPECT_FALSE(failure);
      EXPECT_THAT(dir.Names(), ElementsAre("NAME.0"));
    } else {
      ASSERT_TRUE(failure);
      EXPECT_EQ(failure->message, "not created: " + dir.Path() + "\\00000000.000");
    }
  }
}

TEST_F(PerCallFileTest, ADeletedLogIsNotCreatedAgainNorLookedForWithTheSwitchOff) {
  std::filesystem::remove(logDir.Path("LOG.0"));
  app.logSwitch = false;
  EXPECT_TRUE(app.WriteLogLine("entry"));
  EXPECT_TRUE(Desktop().boxes.empty());

  app.logSwitch = true;
  EXPECT_FALSE(app.WriteLogLine("entry"));
  EXPECT_EQ(app.errorLog.HandBack(kKind), "");
  ASSERT_EQ(Desktop().boxes.size(), 2U);
  EXPECT_EQ(Desktop().boxes[0].text, "ログファイル書込時にファイルのオープンに失敗しました。");
  EXPECT_EQ(Desktop().boxes[1].text, "gone");
  EXPECT_TRUE(logDir.Names().empty());
}

}  // namespace
}  // namespace kiv::test
