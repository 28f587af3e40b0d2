/*
 * Looks users up by name and password, and reads the selected database and the logged-on user from
 * a registry file. LookUp turns the result of either check into one string, the stored name or the
 * result code, and keeps the log of the latest call for the test to read. SetRegistry writes the
 * file and points the library to it through the environment, so it has to run before the export
 * that reads it.
 */
#include <algorithm>
#include <optional>

#include "tests/execctl/execctl_test.h"

namespace kiv::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

class UsersTest : public ExecctlTest {
 protected:
  /// The name that is written back, or the result in digits. Without a password only the name is
  /// checked.
  std::string LookUp(const std::string& user, std::optional<const char*> password = {},
                     std::int16_t edition = EXECCTL_EDITION_NETWORK) {
    std::string name = Cp932(user);
    // The export writes the stored name back, so the buffer needs the full size, with the string's
    // own terminator as the last byte. Taking the larger size keeps a name that is too long from
    // being cut before the check sees it.
    name.resize(std::max<std::size_t>(name.size(), EXECCTL_USER_NAME_SIZE - 1));
    char logName[EXECCTL_FILE_NAME_SIZE] = {};
    const std::string directory = files.Path();
    // An omitted password and a null one differ: nullptr fills the optional with a null pointer,
    // so the password is still checked.
    const int result = password
                           ? EXECCTL(VEXA_Check_UserPassword)(name.data(), *password, showMessages,
                                                              directory.c_str(), logName, edition)
                           : EXECCTL(VEXA_Check_User)(name.data(), showMessages, directory.c_str(),
                                                      logName, edition);
    log = TakeFile(logName);
    return result == EXECCTL_OK ? Utf8(name.c_str()) : std::to_string(result);
  }

  // The name goes into the statement as it is, so a caller has to double its quotes.
  void AddUser(const std::string& sqlName, std::string password = {}) {
    // Filling up to 30 before the reversal puts the spaces in front: "abc" is stored as 27 spaces
    // and "cba".
    password.resize(30, ' ');
    // The host stores a password scrambled, which the shipped order does by reversing it.
    std::ranges::reverse(password);
    information.Execute("INSERT INTO wusers (sUserNm, sUserPwd) VALUES ('" + sqlName + "', " +
                        TextOfBytes(password) + ")");
  }

  void SetRegistry(const std::string& content) const {
    setenv("KIV_REGISTRY_FILE", files.Write("registry", content).c_str(), 1);
  }

  std::string log;
};

// The bracket is left open, so each test completes the section with its own subkey.
const std::string kNetworkKey = R"([Software\KIV\勘定Tovarin21 [Orvane] R3 Movril\NETMENU9\)";
const std::string kSingleMachineKey = R"([Software\KIV\勘定Tovarin21 [Orvane] R3\SOLMENU9\)";

TEST_F(UsersTest, ANameIsFoundInAnyCaseAndComesBackAsStored) {
  const std::string longest(36, 'n');
  for (const char* name : {"O''Hara", "ａｚＢ子", "ヂ表", "βЖж", longest.c_str()}) AddUser(name);
  // Names are trimmed and compared without regard to case, full-width, Greek and Cyrillic letters
  // included. ア and ヂ differ in CP932 only by the bit that separates A from a, so folding single
  // bytes would wrongly match ア表 with ヂ表. The length is checked before trimming: a space and 36
  // letters are refused, although the trimmed name would fit.
  const std::pair<std::string, std::string> cases[] = {
      {"　sUZUKI ", "Suzuki"}, {"o'hara", "O'Hara"}, {"ａＺｂ子", "ａｚＢ子"},
      {"Βжж", "βЖж"},          {"ヂ表", "ヂ表"},     {"ア表", "2"},
      {"x' OR 'a'='a", "2"},   {longest, longest},   {longest + "n", "3202"},
      {"a\\b", "3202"},        {"", "3202"},         {" " + longest, "3202"}};
  for (const auto& [given, expected] : cases) EXPECT_EQ(LookUp(given), expected) << given;

  EXPECT_EQ(LookUp("", {}, EXECCTL_EDITION_SINGLE_MACHINE), "システム管理者");
  EXPECT_EQ(LookUp("O'Hara", {}, EXECCTL_EDITION_SINGLE_MACHINE), "2");
  // Here an edition of 2 finds the network's users, whereas VEXA_GetSelectedDb reads the
  // single-machine key for the same value.
  EXPECT_EQ(LookUp("O'Hara", {}, 2), "O'Hara");
  EXPECT_EQ(EXECCTL(VEXA_Check_User)(nullptr, 0, nullptr, nullptr, 0), EXECCTL_FAILED);
}

TEST_F(UsersTest, APasswordMustMatchWhateverBytesItHolds) {
  EXPECT_EQ(LookUp("suzuki", " Genba24 "), "Suzuki");
  EXPECT_EQ(LookUp("Suzuki", "Genba2"), "2");
  // A null password counts as an empty one, which fits guest but not Suzuki.
  EXPECT_EQ(LookUp("Suzuki", nullptr), "2");
  EXPECT_EQ(LookUp("guest", nullptr), "guest");
  // The password's length is also checked before trimming, so 31 spaces are too long rather than
  // empty.
  EXPECT_EQ(Shown([&] { EXPECT_EQ(LookUp("guest", std::string(31, ' ').c_str()), "3201"); }),
            "[ユーザー登録チェック]\nパスワードが不正です。\n");

  // Scrambled, these put a lead byte at the end or before a quote, or spell SQL.
  int count = 0;
  // Reversed, the third password reads ' OR '1'='1, which would match any user if it reached the
  // statement unescaped. Trying each password on Suzuki as well shows that it opens only its own
  // account.
  for (const std::string& password :
       {Cp932("表ポ"), Cp932("'表'"), std::string("1'='1' RO '"), std::string(30, '\'')}) {
    const std::string user = "user" + std::to_string(++count);
    AddUser(user, password);
    EXPECT_EQ(LookUp(user, password.c_str()), user);
    EXPECT_EQ(LookUp("Suzuki", password.c_str()), "2");
  }
}

// SQLite's json_extract fails on a malformed path and quotes it in the error, so the view hands it
// the stored password as the path. The original tiType is dropped to make way for the failing
// column.
TEST_F(UsersTest, APasswordReachesNoStatementBoxOrLog) {
  // Reading this view fails with a message that quotes the stored password.
  information.Execute(
      "ALTER TABLE wusers RENAME TO stored; ALTER TABLE stored DROP COLUMN tiType;"
      "CREATE VIEW wusers AS SELECT json_extract('{}', sUserPwd) tiType, * FROM stored");
  const std::string console = Shown([&] { EXPECT_EQ(LookUp("Suzuki", "Genba24"), "100"); }, true);
  // Neither the typed password nor its reversed, stored form may appear; the mask has to stand in
  // its place.
  for (const std::string& text : {console, log}) {
    EXPECT_THAT(text, AllOf(HasSubstr("********"), HasSubstr("2923"), Not(HasSubstr("42abneG")),
                            Not(HasSubstr("Genba24"))));
  }
}

TEST_F(UsersTest, TheSelectedDatabaseComesFromTheEditionsKey) {
  SetRegistry(kNetworkKey + "USER\\表\\NO]\nRecNo=7\n" +             //
              kSingleMachineKey + "USER\\表\\NO]\nRecNo=131071\n" +  //
              kNetworkKey + "USER\\wrapped\\NO]\nRecNo=65536\n" +    //
              kNetworkKey + "USER\\text\\NO]\nRecNo=\"7\"\n");
  // Only the low 16 bits of RecNo count: 131071 gives 65535, while 65536 gives 0 and counts as not
  // recorded. Smaller numbers are filled to four digits, so 7 becomes 0007. A quoted number is not
  // accepted, the user's name is not trimmed, and a failure leaves the caller's buffer alone.
  const struct {
    const char* user;
    std::int16_t edition;
    int result;
    const char* database;
  } cases[] = {{"表", 1, EXECCTL_OK, "zqldt0007"},
               {"表", 2, EXECCTL_OK, "zqsdt65535"},
               {"表 ", 1, EXECCTL_NOT_RECORDED, "unchanged"},
               {"wrapped", 1, EXECCTL_NOT_RECORDED, "unchanged"},
               {"text", 1, EXECCTL_NOT_RECORDED, "unchanged"},
               {"", 0, EXECCTL_BAD_USER_NAME, "unchanged"}};
  for (const auto& [user, edition, result, expected] : cases) {
    char database[EXECCTL_DATABASE_NAME_SIZE] = "unchanged";
    EXPECT_EQ(EXECCTL(VEXA_GetSelectedDb)(Cp932(user).c_str(), database, 0, edition), result)
        << user;
    EXPECT_STREQ(database, expected);
  }
  EXPECT_EQ(EXECCTL(VEXA_GetSelectedDb)("a", nullptr, 0, 1), EXECCTL_FAILED);
}

TEST_F(UsersTest, AMissingInformationDatabaseIsShownAndLoggedUnderItsName) {
  std::filesystem::remove(databases.Path("zqldtinfo"));
  const std::string console = Shown([&] { EXPECT_EQ(LookUp("Suzuki"), "101"); });
  const std::string message = "データベース[zqldtinfo]の接続に失敗しました。";
  EXPECT_THAT(console, EndsWith("\n[execctl]\n" + message + "\n"));
  EXPECT_THAT(log, EndsWith("\n" + message + "\r\n"));
}

TEST_F(UsersTest, TheSelectedDatabaseShowsAnEmptyUserNameOnlyWhenAsked) {
  const auto lookUp = [](std::int16_t show) {
    char database[EXECCTL_DATABASE_NAME_SIZE] = "unchanged";
    EXPECT_EQ(EXECCTL(VEXA_GetSelectedDb)("", database, show, EXECCTL_EDITION_NETWORK),
              EXECCTL_BAD_USER_NAME);
    EXPECT_STREQ(database, "unchanged");
  };
  // Any switch but 0 shows it.
  for (const std::int16_t show : {std::int16_t{1}, std::int16_t{2}}) {
    EXPECT_EQ(Shown([&] { lookUp(show); }),
              "[データベース名取得]\nユーザー名の指定が不正です。最低１文字以上指定して下さい。\n");
  }
  EXPECT_EQ(Shown([&] { lookUp(0); }), "");
}

TEST_F(UsersTest, TheLoggedOnUserIsTrimmedAndNeverOverrunsTheBuffer) {
  const std::string fits(35, 'n');
  // There is room for 36 bytes: after 35 letters a two-byte character is dropped whole, while a
  // single "a" still fits. An unquoted 7 is no text, so it counts as not recorded.
  const std::pair<std::string, std::string> cases[] = {{"\" \t山田太郎 \"", "山田太郎"},
                                                       {'"' + fits + "表示\"", fits},
                                                       {'"' + fits + "abc\"", fits + "a"},
                                                       {"\" \"", ""},
                                                       {"7", ""}};
  for (const auto& [stored, expected] : cases) {
    SetRegistry(kSingleMachineKey + "LOGON]\nValidUid=" + stored + "\n");
    // One byte more than the export may use; the last # shows whether it wrote too far.
    std::string buffer(EXECCTL_USER_NAME_SIZE + 1, '#');
    EXPECT_EQ(EXECCTL(VEXA_GetProgressUser)(buffer.data(), 0, EXECCTL_EDITION_SINGLE_MACHINE),
              expected.empty() ? EXECCTL_NOT_RECORDED : EXECCTL_OK);
    EXPECT_EQ(Utf8(buffer.c_str()), expected);
    EXPECT_EQ(buffer.back(), '#');
  }
  EXPECT_EQ(EXECCTL(VEXA_GetProgressUser)(nullptr, 0, 0), EXECCTL_FAILED);
}

}  // namespace
}  // namespace kiv::test
