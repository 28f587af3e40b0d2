#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "platform/file.h"
#include "tests/jvimport/import_fixture.h"
#include "tests/support/processes.h"

namespace kiv::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(SetUp, EachFailureHasItsCodeAndItsMessageAndWritesNothing) {
  JvImportColumn columns[] = {{"wide", 7, 65535}, {"more", 7, 1}, {"odd", 14, 1}};
  KivSafeArray tooWide{1, 0, sizeof columns[0], 0, columns, 2, 0};
  KivSafeArray badType{1, 0, sizeof columns[0], 0, &columns[2], 1, 0};
  KivSafeArray shortElements{1, 0, sizeof columns[0] - 1, 0, columns, 1, 0};
  KivSafeArray twoDimensions{2, 0, sizeof columns[0], 0, &columns[1], 1, 0};
  KivSafeArray noData{1, 0, sizeof columns[0], 0, nullptr, 1, 0};
  JvImportColumn badEnd[] = {{"more", 7, 1}, {" ", 14, 0}};
  KivSafeArray badlyEnded{1, 0, sizeof badEnd[0], 0, badEnd, 2, 0};
  const auto sql = [](const char* statement) {
    return [=](Importer& i) { i.company.Execute(statement); };
  };
  const auto file = [](const char* bytes) {
    return [=](Importer& i) { i.dir.Write("in.csv", bytes); };
  };
  const struct {
    std::function<void(Importer&)> arrange;
    int code;
    const char* message;
    bool logged = false;  ///< Only error boxes and database messages are.
  } cases[] = {
      {[](Importer& i) { i.errorLogDirectory = i.dir.Path("none"); }, 1,
       "エラーログファイルを作成できません。"},
      {[](Importer& i) { i.database = "zqldt0002"; }, 101,
       "データベース[zqldt0002]の接続に失敗しました。", true},
      {[&](Importer& i) { i.listA = &tooWide; }, 102, "追加列情報のデータ型が不正です。"},
      {[&](Importer& i) { i.listB = &badType; }, 102, "追加列情報のデータ型が不正です。"},
      {[&](Importer& i) { i.listA = &shortElements; }, 102, "追加列情報のデータ型が不正です。"},
      {[&](Importer& i) { i.listA = &twoDimensions; }, 102, "追加列情報のデータ型が不正です。"},
      {[&](Importer& i) { i.listB = &noData; }, 102, "追加列情報のデータ型が不正です。"},
      {[&](Importer& i) { i.listA = &badlyEnded; }, 102, "追加列情報のデータ型が不正です。"},
      {sql("DELETE FROM rmhead1"), 103, "行番号\t\t： 6510", true},
      // The data version is read on its own first.
      {sql("ALTER TABLE rmhead1 RENAME COLUMN sKimatu TO x"), 103, "行番号\t\t： 385", true},
      {sql("DELETE FROM rinfsf1"), 103, "行番号\t\t： 393", true},
      {sql("DELETE FROM rinfsf3"), 103, "行番号\t\t： 401", true},
      {sql("DELETE FROM rinfsf5"), 103, "行番号\t\t： 366", true},
      {sql("DROP TABLE rmbnm01"), 103, "会社情報の取得に失敗しました。", true},
      {sql("DROP TABLE rmgnb10"), 103, "会社情報の取得に失敗しました。", true},
      {sql("DROP TABLE rmkos10"), 103, "会社情報の取得に失敗しました。", true},
      {sql("DROP TABLE rmgys10"), 103, "会社情報の取得に失敗しました。", true},
      {sql("UPDATE rmhead1 SET tiIsVexaVer = 30"), 5003,
       "Ver.Ⅱ[Orvane] Movrilデータバージョン\t[ 30]\nVEXAモジュールバージョン\t[ 31]"},
      {[](Importer& i) { i.user = Cp932("　 "); }, 3202, "最低１文字以上指定して下さい。"},
      {[](Importer& i) { i.user = "a\\b"; }, 3202, "'\\'を含んだユーザー名"},
      {[](Importer& i) { i.importFile = ""; }, 3103, "ファイル名が未指定です。"},
      // Any value but 0 shows the boxes.
      {[](Importer& i) {
         i.importFile = "";
         i.options.showBoxes = 2;
       },
       3103, "ファイル名が未指定です。"},
      {[](Importer& i) { i.importFile = "abc"; }, 3103, "入力値：[abc]"},
      {[](Importer& i) { i.importFile += "x"; }, 3103, "ファイルを開くことができません。"},
      {[](Importer& i) { i.logBase = ""; }, 3102, "ログファイルの作成先が未指定です。"},
      {[](Importer& i) { i.logBase = "abc"; }, 3102, "拡張子抜きのファイル名まで"},
      {[](Importer& i) { i.logBase += "/none"; }, 3102, "log/none.001]"},
      {[](Importer& i) { i.numbering.mode = 4; }, 10013, "伝票No指定が不正です。\n入力値：[4]"},
      {[](Importer& i) { i.numbering.mode = -1; }, 10013, "伝票No指定が不正です。\n入力値：[-1]"},
      {file(""), 10014, "ファイルが規定の長さに足りません。"},
      {file("*,\r\n*,0\r\n"), 10014, "ファイルが規定の長さに足りません。"},
      {file(",0,0\r\n"), 10014, "１伝票目の１行目に伝票区切が指定されていません。"},
  };
  for (const auto& c : cases) {
    Importer importer;
    importer.options.showBoxes = 1;
    importer.dir.Write("in.csv", Line());
    c.arrange(importer);
    const Rows before = importer.company.Dump();
    testing::internal::CaptureStderr();
    EXPECT_EQ(importer.Call(), c.code) << c.message;
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(c.message));
    EXPECT_EQ(importer.ErrorLog() != "", c.logged) << c.message;
    EXPECT_EQ(importer.result.acceptedLines + std::string("/") + importer.result.rejectedLines,
              "          /          ");
    EXPECT_EQ(importer.company.Dump(), before);
  }
}

TEST_F(ImportTest, WithoutAnErrorLogDirectoryNothingIsReservedOrLogged) {
  errorLogDirectory.clear();
  database = "zqldt0002";
  EXPECT_EQ(Import(Line()), JVIMPORT_NOT_CONNECTED);
  EXPECT_EQ(errorLogDirectory, "");
  EXPECT_EQ(std::string(result.errorLogName, sizeof result.errorLogName),
            std::string(sizeof result.errorLogName, '\0'));
  EXPECT_THAT(dir.Names(), ElementsAre("in.csv"));
}

// A host may pass constants for the texts that the call would leave as they are.
TEST_F(ImportTest, TextsThatNeedNoChangeAreNotWritten) {
  const long pageSize = sysconf(_SC_PAGESIZE);
  void* page = mmap(nullptr, static_cast<std::size_t>(pageSize), PROT_READ | PROT_WRITE,
                    MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(page, MAP_FAILED);
  char* readOnlyDatabase = static_cast<char*>(page);
  const std::string directory = dir.Path() + "\\";
  char* readOnlyDirectory = std::copy(database.begin(), database.end(), readOnlyDatabase) + 1;
  std::copy(directory.begin(), directory.end(), readOnlyDirectory);
  ASSERT_EQ(mprotect(page, static_cast<std::size_t>(pageSize), PROT_READ), 0);

  dir.Write("in.csv", Line());
  EXPECT_EQ(function(readOnlyDatabase, user.c_str(), importFile.c_str(), logBase.c_str(), &options,
                     &numbering, listMode, &listA, &listB, &result, readOnlyDirectory),
            JVIMPORT_OK);
  munmap(page, static_cast<std::size_t>(pageSize));
  EXPECT_EQ(Counts(), "1/0");
}

// No connection outlives its call, so the next call logs in with the password as it is then.
TEST_F(ImportTest, EachCallLogsInAnew) {
  ASSERT_EQ(Import(Line()), JVIMPORT_OK);
  setenv("KIV_DB_PASSWORD", "wrong", 1);
  EXPECT_EQ(Call(), JVIMPORT_NOT_CONNECTED);
  setenv("KIV_DB_PASSWORD", kSamplePassword, 1);
  EXPECT_EQ(Call(), JVIMPORT_OK);
  EXPECT_EQ(Counts(), "1/0");
}

TEST_F(ImportTest, PathsOfFourBytesAreLongEnough) {
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir.Path());
  importFile = "in.x";
  logBase = "logs";
  dir.Write(importFile, Line());
  EXPECT_EQ(Call(), JVIMPORT_OK);
  std::filesystem::current_path(before);
  EXPECT_THAT(dir.Names(), ElementsAre("in.x", "logs.001", "logs.002", "logs.003"));
}

TEST_F(ImportTest, AFirstLineOfThreeBytesIsLongEnough) {
  EXPECT_EQ(Import("*,0\r\n"), JVIMPORT_OK);
  EXPECT_EQ(Counts(), "0/1");
  EXPECT_EQ(LogFile(".001"), "1 伝票目の   1 明細目で項目数が正しくありません。\r\n*,0\r\n");
}

// The widths of one list add up in 16 bits; the other list does not count towards them.
TEST_F(ImportTest, EachListOfAdditionalColumnsMayFillSixteenBitsOfWidth) {
  constexpr std::uint16_t kWidest = std::numeric_limits<std::uint16_t>::max();
  company.Execute(
      "ALTER TABLE rdskf01 ADD a TEXT; ALTER TABLE rdskf01 ADD b TEXT;"
      "ALTER TABLE rlog01d ADD a TEXT; ALTER TABLE rlog01d ADD b TEXT;"
      "ALTER TABLE rdskz01 ADD c TEXT; ALTER TABLE rlog01z ADD c TEXT");
  JvImportColumn journalColumns[] = {{"a", 7, kWidest - 1}, {"b", 7, 1}};
  JvImportColumn taxColumn{"c", 7, kWidest};
  KivSafeArray a{1, 0, sizeof(JvImportColumn), 0, journalColumns, 2, 0};
  KivSafeArray b{1, 0, sizeof(JvImportColumn), 0, &taxColumn, 1, 0};
  listA = &a;
  listB = &b;
  ASSERT_EQ(Import(WithExtraValues(Line(), ",x,y,z")), JVIMPORT_OK) << ErrorLog();
  EXPECT_EQ(Counts(), "1/0");
  EXPECT_THAT(Journal("trim(a), b"), ElementsAre("x|y"));
}

TEST_F(ImportTest, AFileThatIsBeingWrittenFailsTheSetUp) {
  const platform::File writer(dir.Write("in.csv", Line()), platform::FileMode::kAppend,
                              platform::FileShare::kDenyWrite);
  EXPECT_EQ(Call(), JVIMPORT_IMPORT_FILE);
  EXPECT_THAT(
      ErrorLog(),
      AllOf(HasSubstr("エラー番号\t： 10011"), HasSubstr("ファイル名\t\t： jvimport\\RDNREAD"),
            HasSubstr("行番号\t\t： 182"), HasSubstr("データ名\t\t： " + importFile),
            HasSubstr("オペレーション\t： 103")));
}

TEST_F(ImportTest, AbsentArgumentsAreEmptyOrRefused) {
  const auto call = [&](char* name, const JvImportOptions* o, const JvImportNumbering* n,
                        JvImportResult* r) {
    return function(name, nullptr, importFile.c_str(), nullptr, o, n, 3, nullptr, nullptr, r,
                    nullptr);
  };
  dir.Write("in.csv", Line());
  options.logFiles = 4;
  database = "zqsdt0001";
  EXPECT_EQ(call(database.data(), nullptr, &numbering, &result), JVIMPORT_FAILED);
  EXPECT_EQ(call(database.data(), &options, nullptr, &result), JVIMPORT_FAILED);
  EXPECT_EQ(call(database.data(), &options, &numbering, nullptr), JVIMPORT_FAILED);
  EXPECT_EQ(call(nullptr, &options, &numbering, &result), JVIMPORT_NOT_CONNECTED);
  EXPECT_EQ(call(database.data(), &options, &numbering, &result), JVIMPORT_OK);
  EXPECT_EQ(databases.Open(database).One("SELECT trim(sNUserNm) FROM rdskf01"), "システム管理者");
}

// Blanks before a name are part of it; only those after it go.
TEST_F(ImportTest, AUserNameIsCutBetweenCharactersAndLosesOnlyItsTrailingBlanks) {
  user = std::string(35, 'u') + Cp932("能");
  ASSERT_EQ(Import(Line()), JVIMPORT_OK);
  user = Cp932(" 　田中 　");
  ASSERT_EQ(Import(Line()), JVIMPORT_OK);
  EXPECT_THAT(Journal("sNUserNm"),
              ElementsAre(std::string(35, 'u') + " ", " 　田中" + std::string(29, ' ')));
}

TEST_F(ImportTest, ProcessesReserveErrorLogsInOneDirectoryAtOnce) {
  constexpr int kProcesses = 6;
  constexpr int kCalls = 15;
  database = "zqldt0002";
  EXPECT_TRUE(RunInProcesses(kProcesses, [&](int) {
    bool all = true;
    for (int i = 0; i < kCalls; ++i) all = Call() == JVIMPORT_NOT_CONNECTED && all;
    return all;
  }));
  EXPECT_THAT(dir.Names(), AllOf(testing::SizeIs(kProcesses * kCalls),
                                 testing::Each(testing::StartsWith("ZQDHNYER."))));
}

}  // namespace
}  // namespace kiv::test
