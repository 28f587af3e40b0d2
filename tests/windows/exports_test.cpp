/*
 * Calls the exported functions of the jvimport and execctl DLLs as a host program would, with real
 * SAFEARRAYs, registry values and CP932 strings. WindowsImport supplies the files and arguments of
 * an import, and Company looks at the database over a connection of its own. The tests add columns
 * to tables and write under the current user's registry key without taking either back, so they
 * need a database and a user profile kept for testing.
 */
#include "tests/windows/windows_host.h"

#include <oleauto.h>

#include <memory>

#include "tests/jvimport/voucher_file.h"

namespace kiv::test {
namespace {

using SafeArray = std::unique_ptr<SAFEARRAY, decltype(&SafeArrayDestroy)>;

/// One column, in an array that counts from 1 and whose elements are longer than the library needs.
SafeArray ColumnList(const JvImportColumn& column) {
  // Descriptor and data are allocated in two steps because SafeArrayAllocData takes the size from
  // the element length and bounds set in between.
  SAFEARRAY* array = nullptr;
  EXPECT_EQ(SafeArrayAllocDescriptor(1, &array), S_OK);
  array->cbElements = sizeof column + 6;
  // The count comes first, then the lower bound: two elements, numbered 1 and 2. The column goes
  // into the first, where pvData points whatever the lower bound.
  array->rgsabound[0] = {2, 1};
  EXPECT_EQ(SafeArrayAllocData(array), S_OK);
  *static_cast<JvImportColumn*>(array->pvData) = column;
  // The caller must keep this owner alive while an import holds the raw pointer.
  return {array, SafeArrayDestroy};
}

// The bytes are stored exactly as given, so a REG_SZ value must bring its own NUL. A failed ASSERT
// leaves only this helper, not the test that called it.
void SetRegistry(const std::string& section, const char* name, DWORD type,
                 const std::string& bytes) {
  const std::string key =
      Cp932("Software\\KIV\\勘定Tovarin21 [Orvane] R3 Movril\\NETMENU9\\" + section);
  ASSERT_EQ(RegSetKeyValueA(HKEY_CURRENT_USER, key.c_str(), name, type, bytes.data(),
                            static_cast<DWORD>(bytes.size())),
            ERROR_SUCCESS);
}

TEST(Exports, BothImportsTakeRealSafeArraysAndJapanesePaths) {
  // The ANSI functions of Windows read path bytes in the active code page, so under another one
  // the Japanese names would not be found.
  ASSERT_EQ(GetACP(), 932U);
  Company company;
  for (const std::string table : {"rdskf01", "rlog01d", "rdskf0k"}) {
    company.Execute("ALTER TABLE " + table + " ADD memo TEXT");
  }
  for (const std::string table : {"rdskz01", "rlog01z"}) {
    company.Execute("ALTER TABLE " + table + " ADD due TEXT");
  }
  const SafeArray journalColumns = ColumnList({"memo", 7, 4});
  const SafeArray taxColumns = ColumnList({"due", 5, 17});
  // The commas inside the kText value split it into three fields; the second is later found in
  // memo and the third in due.
  const auto sale = [](const char* site) {
    return Line({{kDrAccount, "1120"},
                 {kDrSubAccount, "1"},
                 {kCrAccount, "4110"},
                 {kCrIncluded, "1"},
                 {kSite, site},
                 {kWorkType, "1"},
                 {kVendor, "1"},
                 {kForm, "1"},
                 {kText, "text,ポ表,20240531170000250"}});
  };
  WindowsImport import(sale("1001-0") + sale("9-9") + sale("1001-0"));
  import.listA = journalColumns.get();
  import.listB = taxColumns.get();

  EXPECT_EQ(import.Call(), JVIMPORT_OK);
  EXPECT_EQ(import.Call(EXPORT_OF("jvimport", R2_DEN_ZEV_HyWrt1K)), JVIMPORT_OK);
  // Two of the three vouchers, not four: the second call reports its own count in the same result.
  // Site 9-9 is the one refused, and its line comes back unchanged in the .003 file.
  EXPECT_STREQ(import.result.acceptedLines, "         2");
  // SafeArrayDestroy refuses an array that is still locked.
  EXPECT_EQ(journalColumns->cLocks, 0U);
  EXPECT_EQ(Utf8(import.dir.Read("結果表.003")), sale("9-9"));
  EXPECT_EQ(company.One("SELECT memo FROM rdskf01"), "ポ表");
  EXPECT_EQ(company.One("SELECT memo FROM rdskf0k"), "ポ表");
  EXPECT_EQ(company.One("SELECT due FROM rdskz01"), "2024-05-31 17:00:00.250");

  // The extra "\.\" spells the path differently but names the same file, so comparing the texts
  // would not reveal that the input is one of the import's own result files. The call must fail
  // and leave its content alone.
  const std::string kept = import.dir.Read("結果表.003");
  import.file = import.dir.Path() + Cp932("\\.\\結果表.003");
  EXPECT_EQ(import.Call(), JVIMPORT_LOG_FILE);
  EXPECT_EQ(import.dir.Read("結果表.003"), kept);
  EXPECT_NE(import.dir.Read("結果表.001"), "");
}

TEST(Exports, StartsAreRegisteredRefusedAndRemoved) {
  const TempDir dir;
  const char* database = "zqldt0001";
  const auto check = EXPORT_OF("execctl", Check_ExecZEVMenu);
  char names[EXECCTL_FILE_NAMES_SIZE] = "";
  // The number stored in client identifies the registration, and the removal below needs it.
  const auto start = [&](std::int16_t kind, std::int16_t& client) {
    return check(database, "Suzuki", kind, &client, names, 0, dir.Path().c_str(),
                 dir.Path().c_str());
  };
  std::int16_t entry = 0;
  std::int16_t addOn = 0;
  std::int16_t refused = 0;
  EXPECT_EQ(start(EXECCTL_MENU_JOURNAL_ENTRY, entry), EXECCTL_OK);
  EXPECT_EQ(EXPORT_OF("execctl", Check_ExecAddMenu)(database, "guest", Cp932("集計表").c_str(), 0,
                                                    &addOn, names, 0, nullptr, nullptr),
            EXECCTL_OK);
  EXPECT_EQ(start(EXECCTL_MENU_VOUCHER_IMPORT, refused), EXECCTL_REFUSED);
  // The second file name starts EXECCTL_FILE_NAME_SIZE bytes into names. Its file lists both
  // programs that stand in the way.
  EXPECT_EQ(Utf8(dir.Read(names + EXECCTL_FILE_NAME_SIZE)),
            "Suzuki\t1\t仕訳処理\tzqldt0001\r\r\n\r\nguest\t1\t集計表\tzqldt0001\r\r\n\r\n");

  const auto remove = EXPORT_OF("execctl", Delete_ExecZEVMenu);
  EXPECT_EQ(remove(database, entry, names, 0, nullptr), EXECCTL_OK);
  EXPECT_EQ(EXPORT_OF("execctl", Delete_ExecAddMenu)(database, addOn, names, 0, nullptr),
            EXECCTL_OK);
  // The start refused above now succeeds, so the two removed entries were what blocked it.
  EXPECT_EQ(start(EXECCTL_MENU_VOUCHER_IMPORT, entry), EXECCTL_OK);
  EXPECT_EQ(remove(database, entry, names, 0, nullptr), EXECCTL_OK);
}

TEST(Exports, UsersSettingsAndTextsAreAnswered) {
  char user[EXECCTL_USER_NAME_SIZE] = "SUZUKI";
  EXPECT_EQ(EXPORT_OF("execctl", VEXA_Check_User)(user, 0, nullptr, nullptr, 1), EXECCTL_OK);
  EXPECT_STREQ(user, "Suzuki");
  const auto checkPassword = EXPORT_OF("execctl", VEXA_Check_UserPassword);
  EXPECT_EQ(checkPassword(user, "Genba24", 0, nullptr, nullptr, 1), EXECCTL_OK);
  EXPECT_EQ(checkPassword(user, "wrong", 0, nullptr, nullptr, 1), EXECCTL_REFUSED);

  // The DWORD 7 in little-endian order; the length is needed because of the NULs.
  const std::string seven("\7\0\0\0", 4);
  const auto getUser = EXPORT_OF("execctl", VEXA_GetProgressUser);
  SetRegistry("LOGON", "ValidUid", REG_DWORD, seven);
  // A value of the wrong type counts as not recorded.
  EXPECT_EQ(getUser(user, 0, 1), EXECCTL_NOT_RECORDED);
  SetRegistry("LOGON", "ValidUid", REG_SZ, Cp932(" 能登 ") + '\0');
  SetRegistry("USER\\能登\\NO", "RecNo", REG_DWORD, seven);
  EXPECT_EQ(getUser(user, 0, 1), EXECCTL_OK);
  EXPECT_EQ(Utf8(user), "能登");
  char database[EXECCTL_DATABASE_NAME_SIZE] = "";
  EXPECT_EQ(EXPORT_OF("execctl", VEXA_GetSelectedDb)(user, database, 0, 1), EXECCTL_OK);
  // RecNo 7 is filled to four digits.
  EXPECT_STREQ(database, "zqldt0007");

  // 能登 takes four bytes. A cut at three leaves half of 登, which a space replaces.
  EXPORT_OF("execctl", CutString)(user, 3);
  EXPECT_EQ(Utf8(user), "能 ");
  char code[7] = " 12 ";
  EXPORT_OF("execctl", VEXA_SetRmCode)(code, 6, EXECCTL_CODE_ZERO_FILLED);
  EXPECT_STREQ(code, "000012");
}

}  // namespace
}  // namespace kiv::test
