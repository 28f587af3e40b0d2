#include "tests/execctl/execctl_test.h"

namespace kiv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CallFilesTest : public ExecctlTest {
 protected:
  int CheckWith(const std::string& logDirectory, const std::string& limitDirectory) {
    std::int16_t number = 0;
    return EXECCTL(Check_ExecZEVMenu)("zqldt0001", "guest", EXECCTL_MENU_VOUCHER_IMPORT, &number,
                                      names.data(), showMessages, logDirectory.c_str(),
                                      limitDirectory.c_str());
  }

  const std::string untouched = std::string(EXECCTL_FILE_NAMES_SIZE, '#');
  std::string names = untouched;
};

TEST_F(CallFilesTest, OnlyAFileWithContentIsKeptAndNamed) {
  files.Write("ZQDREJOB.0", "an earlier call's");
  const std::string directory = files.Path();
  EXPECT_EQ(CheckWith(directory, directory + "\\"), EXECCTL_OK);
  EXPECT_EQ(names, untouched);

  EXPECT_EQ(CheckWith(directory, directory), EXECCTL_REFUSED);
  EXPECT_EQ(names, std::string(20, '#') + "ZQDREJOB.1" + '\0' + std::string(9, '#'));

  names = untouched;
  information.Execute("DROP TABLE wclientmenu");
  EXPECT_EQ(CheckWith(directory, directory), EXECCTL_FAILED);
  EXPECT_EQ(names, std::string("ZQDCREER.0") + '\0' + std::string(29, '#'));
  EXPECT_THAT(files.Names(), ElementsAre("ZQDCREER.0", "ZQDREJOB.0", "ZQDREJOB.1"));
}

TEST_F(CallFilesTest, ACallKeepsNothingOfTheOneBefore) {
  Running(1, 52201);
  information.Execute("DROP TABLE wproinfo");
  EXPECT_EQ(CheckWith(files.Path(), files.Path()), EXECCTL_REFUSED);
  const std::string written = files.Read("ZQDCREER.0") + files.Read("ZQDREJOB.0");

  names = untouched;
  EXPECT_EQ(CheckWith("", ""), EXECCTL_REFUSED);
  EXPECT_EQ(names, untouched);
  EXPECT_EQ(files.Read("ZQDCREER.0") + files.Read("ZQDREJOB.0"), written);
}

TEST_F(CallFilesTest, AFileThatCannotBeReservedStopsTheCallAndLeavesNothing) {
  const std::string missing = files.Path("missing");
  EXPECT_EQ(CheckWith(missing, files.Path()), EXECCTL_NO_ERROR_LOG);
  EXPECT_EQ(Shown([&] { EXPECT_EQ(CheckWith(files.Path(), missing), EXECCTL_NO_LIMIT_FILE); }),
            "[execctl]\n同時実行制限ファイルを作成できません。\n作成先：[" + missing +
                "\\00000000.000]\n");
  EXPECT_EQ(names, untouched);
  EXPECT_THAT(files.Names(), IsEmpty());
  EXPECT_THAT(Registrations(), IsEmpty());
}

}  // namespace
}  // namespace kiv::test
