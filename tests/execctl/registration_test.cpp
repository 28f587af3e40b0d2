/*
 * Follows registrations through starts and removals, comparing the rows left in the information
 * database after each step. Standard starts and add-ons are kept apart: they number independently,
 * and the add-on's table exists only once an add-on has started. The later tests pass hostile,
 * wrong and null arguments, and expect a refused call to leave no row behind.
 */
#include "tests/execctl/execctl_test.h"

namespace kiv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using RegistrationTest = ExecctlTest;

TEST_F(RegistrationTest, EachMenuKindIsRegisteredAsItsFunctionUntilItIsRemoved) {
  std::int16_t kind = 0;
  for (const std::string id : {"52201", "52706", "52709", "52204", "52113", "52215", "52209",
                               "52801", "52107", "52111", "52123", "52116"}) {
    // The names above stand in the order of the kinds, so kind 0 is 52201 and kind 11 is 52116. A
    // start leaves two rows, one for function 0 and one for its own function, and the single
    // Delete has to take both, or the next round would not get number 1.
    ASSERT_EQ(Check({kind++}).clientNumber, 1) << id;
    EXPECT_THAT(Registrations(),
                ElementsAre("1|0|Suzuki|zqldt0001", "1|" + id + "|Suzuki|zqldt0001"));
    EXPECT_EQ(Delete({}, 1).result, EXECCTL_OK);
  }
  EXPECT_THAT(Registrations(), IsEmpty());
}

TEST_F(RegistrationTest, StandardStartsAndAddOnsEachTakeTheirSmallestFreeNumber) {
  Running(1, 0);
  Running(1, 1);
  Running(2, 1);
  Running(4, 0);
  // Rows of any function here hold their number: 1 and 4 are taken by function 0 and 2 by function
  // 1 alone, which leaves 3 and then 5. The add-ons ignore these rows and begin at 1.
  EXPECT_EQ(Check({}).clientNumber, 3);
  EXPECT_EQ(Check({}).clientNumber, 5);
  for (const int expected : {1, 2, 3}) EXPECT_EQ(Check(kSharedAddOn).clientNumber, expected);

  Delete(kSharedAddOn, 2);
  Delete({}, 1);
  EXPECT_EQ(Check(kSharedAddOn).clientNumber, 2);
  EXPECT_EQ(Check({}).clientNumber, 1);
}

TEST_F(RegistrationTest, ALeftOverFunctionRowIsMovedToTheNewDatabase) {
  Running(1, 52201, "山田太郎", "zqldt0002");
  // The old row has no function 0 beside it and does not hold number 1. The start adds its own row
  // and changes only the database of the old one, whose user stays.
  EXPECT_EQ(Check({}).clientNumber, 1);
  EXPECT_THAT(Registrations(), ElementsAre("1|0|Suzuki|zqldt0001", "1|52201|山田太郎|zqldt0001"));
}

// Client numbers belong to the server: the database of a removal only chooses the edition.
TEST_F(RegistrationTest, ARemovalTakesItsNumberOffWhicheverDatabaseHasIt) {
  Running(2, 0, "山田太郎", "zqldt0002");
  Running(2, 52201, "山田太郎", "zqldt0002");
  Running(3, 0, "山田太郎", "zqldt0002");
  ASSERT_EQ(Check(kSharedAddOn).clientNumber, 1);
  information.Execute("UPDATE waddmenu SET sDbNm = 'zqldt0002'");
  EXPECT_EQ(Delete({}, 2).result, EXECCTL_OK);
  EXPECT_EQ(Delete(kSharedAddOn, 1).result, EXECCTL_OK);
  // The zqsdt name chooses the other edition, so number 3 stays where it is. The result is still
  // OK: a removal that finds nothing is no failure.
  EXPECT_EQ(Delete({0, nullptr, "zqsdt0001"}, 3).result, EXECCTL_OK);
  EXPECT_THAT(Registrations(), ElementsAre("3|0|山田太郎|zqldt0002"));
}

TEST_F(RegistrationTest, OnlyTheStartOfAnAddOnCreatesItsTable) {
  const Rows before = information.Dump();
  EXPECT_EQ(Delete({}, Check({}).clientNumber).result, EXECCTL_OK);
  EXPECT_EQ(Delete(kSharedAddOn, 1).result, EXECCTL_OK);
  EXPECT_EQ(Delete({}, 9).result, EXECCTL_OK);
  EXPECT_EQ(information.Dump(), before);
  EXPECT_THROW(information.Query("SELECT * FROM waddmenu"), std::runtime_error);

  EXPECT_EQ(Check(kExclusiveAddOn).clientNumber, 1);
  EXPECT_THAT(Registrations(), ElementsAre("1|一括更新|Suzuki|zqldt0001|1"));
}

TEST_F(RegistrationTest, QuotesAndTwoByteCharactersStayData) {
  // In CP932 the second byte of ソ, 表, 能 and 十 is a backslash, which would upset byte-wise quoting.
  // The menu name has 33 bytes and is stored as 29, 7 single bytes and 11 whole characters of two.
  // The user name loses its outer spaces, the wide one included.
  const Start hostile{2, "');--%sソ表能十ポ表能十ポ表能十ポ", "zqldt0001", "　表' OR '1'='1 "};
  ASSERT_EQ(Check(hostile).result, EXECCTL_OK);
  EXPECT_THAT(Registrations(),
              ElementsAre("1|');--%sソ表能十ポ表能十ポ表能|表' OR '1'='1|zqldt0001|0"));

  std::filesystem::copy_file(databases.Path("zqldt0001"), databases.Path("zql'OR'1"));
  EXPECT_EQ(Check({EXECCTL_MENU_VOUCHER_IMPORT, nullptr, "zql'OR'1"}).result, EXECCTL_OK);
}

TEST_F(RegistrationTest, BadArgumentsAreRefusedInOrderWithTheirOwnMessage) {
  const std::string tooLong(37, 'u');
  const struct {
    Start start;
    int result;
    std::string message;
  } cases[] = {
      {{12, nullptr, "zqldt00001", ""}, EXECCTL_BAD_DATABASE_NAME, "データベース名が不正です。"},
      {{0, nullptr, "zqLdt0001"}, EXECCTL_BAD_DATABASE_NAME, "データベース名が不正です。"},
      {{0, "add-on", "zq"}, EXECCTL_BAD_DATABASE_NAME, "データベース名が不正です。"},
      {{12, nullptr, "zqldt0001", tooLong},
       EXECCTL_BAD_USER_NAME,
       "ユーザー名の指定が不正です。３６文字を越えています。"},
      {{0, "add-on", "zqldt0001", "　 "},
       EXECCTL_BAD_USER_NAME,
       "ユーザー名の指定が不正です。最低１文字以上指定して下さい。"},
      {{12}, EXECCTL_BAD_MENU_KIND, "メニュー種類の指定が不正です。"},
      {{-1}, EXECCTL_BAD_MENU_KIND, "メニュー種類の指定が不正です。"},
  };
  // Several cases hold more than one fault, and the first check to fail decides: the database
  // name, then the user name, then the menu kind. The message is shown but not logged.
  for (const auto& bad : cases) {
    Answer answer;
    EXPECT_EQ(Shown([&] { answer = Check(bad.start); }), "[同時実行制限]\n" + bad.message + "\n");
    EXPECT_EQ(answer.result, bad.result);
    EXPECT_EQ(answer.log, "");
  }
  // A removal checks the client number before the database name, so 0 with a bad name reports the
  // number.
  EXPECT_EQ(Delete({0, nullptr, "bad"}, 0).result, EXECCTL_BAD_CLIENT_NUMBER);
  EXPECT_EQ(Delete(kSharedAddOn, -1).result, EXECCTL_BAD_CLIENT_NUMBER);
  EXPECT_EQ(Delete({0, nullptr, "bad"}, 1).result, EXECCTL_BAD_DATABASE_NAME);
  EXPECT_THAT(Registrations(), IsEmpty());
}

TEST_F(RegistrationTest, AnAbsentTextIsEmptyAndAnAbsentOutputRegistersNothing) {
  const auto check = EXECCTL(Check_ExecZEVMenu);
  const auto checkAddOn = EXECCTL(Check_ExecAddMenu);
  const char* database = "zqldt0001";
  std::int16_t number = 0;
  EXPECT_EQ(check(nullptr, "a", 0, &number, nullptr, 0, nullptr, nullptr),
            EXECCTL_BAD_DATABASE_NAME);
  EXPECT_EQ(check(database, nullptr, 0, &number, nullptr, 0, "", ""), EXECCTL_BAD_USER_NAME);
  EXPECT_EQ(check(database, "a", 0, nullptr, nullptr, 0, "", ""), EXECCTL_FAILED);
  // A directory in either of the last two places makes the null pointer after the number an error;
  // the add-on start below passes neither and succeeds with that pointer null.
  EXPECT_EQ(check(database, "a", 0, &number, nullptr, 0, "", files.Path().c_str()), EXECCTL_FAILED);
  EXPECT_EQ(check(database, "a", 0, &number, nullptr, 0, files.Path().c_str(), ""), EXECCTL_FAILED);
  EXPECT_EQ(checkAddOn(database, "a", "b", 0, nullptr, nullptr, 0, "", ""), EXECCTL_FAILED);
  EXPECT_EQ(EXECCTL(Delete_ExecAddMenu)(nullptr, 1, nullptr, 0, nullptr),
            EXECCTL_BAD_DATABASE_NAME);
  EXPECT_THAT(Registrations(), IsEmpty());

  EXPECT_EQ(checkAddOn(database, "a", nullptr, 0, &number, nullptr, 0, nullptr, nullptr),
            EXECCTL_OK);
  EXPECT_THAT(Registrations(), ElementsAre("1||a|zqldt0001|0"));
}

}  // namespace
}  // namespace kiv::test
