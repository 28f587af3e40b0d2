/*
 * Drives record set classes against the sample databases and checks the SQL they send, the rows
 * they give back and the status they answer with. The fixture owns one prepared record set; a test
 * opens it, moves or writes through it, then looks at the table through company or at the
 * statements through TakeTrace. The order is fixed: Prepare, then an open, then moves and writes
 * on the current row. The tests at the end work on text conversion and on copying columns between
 * records, without the fixture.
 */
#include "CMN_FILE/db/conversions.h"
#include "CMN_FILE/records/dskf.h"
#include "CMN_FILE/records/mkos10.h"
#include "CMN_FILE/records/mtax01.h"
#include "CMN_FILE/records/prt_menu.h"
#include "CMN_FILE/records/users.h"
#include "tests/support/database_test.h"

namespace kiv::test {
namespace {

using enum DbStatus;
using testing::ElementsAre;
using testing::EndsWith;

class RecordSetTest : public DatabaseTest {
 protected:
  // The body runs after the member initializers, so workTypes already exists here although it is
  // declared further down.
  RecordSetTest() { Prepare(workTypes); }

  // Takes the set as a parameter so that tests can prepare local sets of other tables in the same
  // way. The lock hint is the TABLOCKX seen in the traced statement.
  static void Prepare(CDbAccessSQL& set, OpenType type = OpenType::kSnapshot) {
    set.Prepare(OpenOptions::kUpdatable, type, LockHint::kTabLockX);
  }

  /// The same columns without the schema's keys and NOT NULL.
  void LoosenWorkTypes(const std::string& rows) {
    // The new table accepts duplicates and NULLs, which the tests on row matching need. The rows
    // text goes straight behind VALUES, so it must be parenthesised triples separated by commas.
    company.Execute(
        "DROP TABLE rmkos10; CREATE TABLE rmkos10 (sKnNcd, sKnUcd, sKnNm);"
        "INSERT INTO rmkos10 VALUES " +
        rows);
  }

  CBMkos10 workTypes{connection};
  CDbErrorInfo dbError;
};

// An outer set must keep its position while an inner set on the same connection is opened again
// for every outer row.
TEST_F(RecordSetTest, AnOpenIsOneStatementAndRecordSetsNest) {
  ASSERT_EQ(workTypes.OpenWhere("sKnUcd > '  0002'", "sKnUcd DESC", &dbError), kOk);
  // Exactly one entry: the open sends no extra statement to count rows or look up columns, and the
  // condition and order appear as they were passed in.
  EXPECT_THAT(databases.TakeTrace(),
              ElementsAre("SELECT [sKnNcd],[sKnUcd],[sKnNm] FROM [dbo].[rmkos10](TABLOCKX) "
                          "WHERE sKnUcd > '  0002' ORDER BY sKnUcd DESC"));
  CBMkos10 inner(connection);
  Prepare(inner, OpenType::kForwardOnly);
  Rows names;
  // The open has already loaded the first row, so the body runs before the first move; a plain
  // while loop would skip that row.
  do {
    // The inner set takes its key from the outer row's record and is opened again without a close
    // in between.
    ASSERT_EQ(inner.OpenByKey(workTypes.GetRecordStruct(), kKeyUserCode, &dbError), kOk);
    names.push_back(Utf8(inner.GetRecordStruct().sKnNm.view()));
  } while (workTypes.MoveNextRow(&dbError) == kOk);
  EXPECT_THAT(names, ElementsAre("共通", "表層舗装工事", "木工事"));

  // Moving past the end again still answers kEndOfRows, and the snapshot set keeps its last row,
  // the lowest code because the order is descending. The forward-only set has an empty record at
  // its end.
  EXPECT_EQ(workTypes.MoveNextRow(&dbError), kEndOfRows);
  EXPECT_EQ(workTypes.GetRecordStruct().sKnUcd.view(), "  0012");
  EXPECT_EQ(inner.MoveNextRow(&dbError), kEndOfRows);
  EXPECT_TRUE(inner.GetRecordStruct().sKnUcd.empty());
}

TEST_F(RecordSetTest, MisuseAndFailuresAnswerWithAStatus) {
  // Prepared but not opened, the set has nothing to insert through.
  EXPECT_EQ(workTypes.InsertRow(&dbError), kFailed);
  EXPECT_EQ(workTypes.OpenByKey({}, 7, &dbError), kFailed);
  // An empty key is a valid search that finds nothing, so the answer is kNoRow and not kFailed. It
  // leaves no current row, which is why the update after it fails.
  EXPECT_EQ(workTypes.OpenByKey({}, kKeyUserCode, &dbError), kNoRow);
  EXPECT_EQ(workTypes.UpdateRow(&dbError), kFailed);
  EXPECT_EQ(workTypes.OpenInsertOnly(&dbError), kFailed);
  workTypes.CloseTable();
  EXPECT_EQ(workTypes.OpenAll(&dbError), kFailed);
  EXPECT_EQ(workTypes.OpenInsertOnly(&dbError), kFailed);
  // The refusals above are told by the return value alone; dbError is still in its initial state.
  EXPECT_EQ(dbError.status, kOk);

  // CloseTable also undid the preparation, so the set has to be prepared again before it can open.
  Prepare(workTypes);
  // Here the database itself rejects the statement, and its message reaches dbError. The next open
  // shows that the set survives this and that the error pointer may be null.
  EXPECT_EQ(workTypes.OpenWhere("nonsense = 1", {}, &dbError), kFailed);
  EXPECT_THAT(dbError.firstMessage, testing::HasSubstr("nonsense"));
  EXPECT_EQ(workTypes.OpenAll(nullptr), kOk);
  CloseAppDatabase();
  // A row was current until the connection closed, yet the lost connection decides the status:
  // kNotConnected, not kFailed.
  EXPECT_EQ(workTypes.DeleteRow(nullptr), kNotConnected);
  EXPECT_EQ(workTypes.OpenAll(nullptr), kNotConnected);
}

TEST_F(RecordSetTest, TheOpenOptionsDecideWhichWritesARecordSetMakes) {
  const struct {
    OpenOptions options;
    const char* code;
    DbStatus insert;
    DbStatus update;
  } cases[] = {{OpenOptions::kUpdatable, "a", kOk, kOk},
               {OpenOptions::kReadOnly, "b", kFailed, kFailed},
               {OpenOptions::kAppendOnly, "c", kOk, kFailed}};
  for (const auto& [options, code, insert, update] : cases) {
    SCOPED_TRACE(code);
    CBMkos10 set(connection);
    set.Prepare(options, OpenType::kSnapshot, LockHint::kNone);
    // Opening on an existing row gives the update a current row, so a failure below comes from the
    // options and not from a missing row.
    ASSERT_EQ(set.OpenWhere("sKnUcd = '  0012'", {}, &dbError), kOk);
    Mkos10Record record = set.GetRecordStruct();
    record.sKnNm = code;
    set.SetRecordStruct(record);
    // A refused update must not spoil the set: in case c the insert that follows still succeeds.
    EXPECT_EQ(set.UpdateRow(&dbError), update);
    record.sKnNcd = code;
    record.sKnUcd = code;
    set.SetRecordStruct(record);
    EXPECT_EQ(set.InsertRow(&dbError), insert);
  }
  // Case a leaves two rows, the renamed 0012 and its insert; b leaves none; c leaves just its
  // insert.
  EXPECT_THAT(company.Query("SELECT sKnNcd, sKnUcd, sKnNm FROM rmkos10"
                            " WHERE trim(sKnNm) IN ('a', 'b', 'c') ORDER BY sKnNcd"),
              ElementsAre("       503|  0012|a", "a|a|a", "c|c|c"));
}

// A server under NOCOUNT reports -1 for every write, which is no failure either.
TEST_F(RecordSetTest, WritesChangeOnlyTheCurrentRowAndOnlyWhatDiffers) {
  for (const bool noCount : {false, true}) {
    SCOPED_TRACE(noCount);
    // The first two rows share code 1, so a write that matched on the first column alone would hit
    // both. The NULLs have to be matched as well.
    LoosenWorkTypes(
        "('1', NULL, 'a name that is too long  '), ('1', 'x', 'other'), ('2', NULL, NULL),"
        "('3', 'y', 'last')");
    SampleDatabases::ReportNoCounts(noCount);
    ASSERT_EQ(workTypes.OpenAll(&dbError), kOk);
    Mkos10Record record = workTypes.GetRecordStruct();
    // The second pass must find the row under its new code 8, and the third changes nothing, which
    // still counts as success.
    for (const char* code : {"8", "9", "9"}) {
      record.sKnNcd = code;
      workTypes.SetRecordStruct(record);
      ASSERT_EQ(workTypes.UpdateRow(&dbError), kOk);
    }
    // Two moves from the first row reach the third, whose NULLs the delete has to match.
    workTypes.MoveNextRow(&dbError);
    workTypes.MoveNextRow(&dbError);
    ASSERT_EQ(workTypes.DeleteRow(&dbError), kOk);
    // The deleted row is no longer current, so a second delete has nothing to act on.
    EXPECT_EQ(workTypes.DeleteRow(&dbError), kFailed);
    // The row after a deleted one is current again.
    ASSERT_EQ(workTypes.MoveNextRow(&dbError), kOk);
    ASSERT_EQ(workTypes.DeleteRow(&dbError), kOk);
    SampleDatabases::ReportNoCounts(false);
    // The overlong name and the NULL come through unchanged because the update wrote just the
    // code.
    EXPECT_THAT(company.Query("SELECT * FROM rmkos10"),
                ElementsAre("9|NULL|a name that is too long  ", "1|x|other"));
  }
}

// Two identical rows cannot be told apart by their values, so a write aimed at one would hit both.
// The record is not changed before UpdateRow, which shows that even an update without new values
// is refused here.
TEST_F(RecordSetTest, AWriteThatHitsSeveralRowsFailsAndChangesNothing) {
  LoosenWorkTypes("('1', '1', 'twin'), ('1', '1', 'twin')");
  ASSERT_EQ(workTypes.OpenAll(&dbError), kOk);
  EXPECT_EQ(workTypes.UpdateRow(nullptr), kFailed);
  EXPECT_EQ(workTypes.DeleteRow(nullptr), kFailed);
  EXPECT_THAT(company.Query("SELECT * FROM rmkos10"), ElementsAre("1|1|twin", "1|1|twin"));
}

TEST_F(RecordSetTest, HostileCodesStayData) {
  // The codes hold quotes, a comment start, a character whose second byte in code page 932 is a
  // backslash, and a lone lead byte that could swallow the closing quote.
  for (const std::string& code : Rows{"'OR''=", "';--", Cp932("表'"), "abcde\x83"}) {
    Mkos10Record record;
    record.sKnNcd = code;
    record.sKnUcd = code;
    // Pasted in unescaped, the first code would turn the filter into sKnUcd = ''OR''='', which is
    // true for every row, and this open would answer kOk.
    ASSERT_EQ(workTypes.OpenByKey(record, kKeyUserCode, &dbError), kNoRow);
    workTypes.SetRecordStruct(record);
    ASSERT_EQ(workTypes.InsertRow(&dbError), kOk);
    ASSERT_EQ(workTypes.OpenByKey(record, kKeyUserCode, &dbError), kOk);
    EXPECT_EQ(workTypes.GetRecordStruct().sKnNcd.view(), code);
  }
}

TEST_F(RecordSetTest, KeysAreWrittenInTheirTablesStyle) {
  DskfRecord row;
  row.sAtno = "0000000123";
  row.sSatno = "45";
  row.sKrSncd = "x";
  row.sRcd = "o'k";
  row.sDate = Date("2024 4 1");
  row.tiKsn = 3;
  // Number fields are set flush right with blanks: 45 becomes eight blanks and 45. The unset sDno
  // and sDgyo become a 0 at the end of their widths, 6 and 3.
  const std::string kTail =
      "( sDno = '     0' ) AND ( sSatno = '        45' ) AND ( sDgyo = '  0' )";
  // The table name and the kind together choose the columns: kind 3 gives different filters for
  // rlog01d and rdskf0k. Leading zeros go, so 0000000123 becomes seven blanks and 123; x in a
  // number field becomes 0; sRcd stays text with its quote doubled.
  const struct {
    const char* table;
    int kind;
    std::string filter;
  } cases[] = {
      {"rdskf01", 0, "( sAtno = '       123' )"},
      {"rlog01d", 3,
       "( sKrSncd = '         0' ) AND ( tiKsn = 3 ) AND ( sDate = '2024 4 1' ) AND " + kTail},
      {"rdskf0k", 3, "( sEdate = '' ) AND " + kTail},
      {"rdskf0j", 2, "( sRcd = 'o''k' ) AND ( sDgyo = '  0' )"},
  };
  for (const auto& c : cases) {
    CBDskf journal(connection);
    journal.SetTableName(c.table);
    Prepare(journal);
    EXPECT_EQ(journal.OpenByKey(row, c.kind, &dbError), kNoRow);
    EXPECT_THAT(databases.TakeTrace(), ElementsAre(EndsWith(" WHERE " + c.filter)));
    // An unknown kind is refused before a statement is sent; otherwise the next trace check would
    // find two entries.
    EXPECT_EQ(journal.OpenByKey(row, 17, &dbError), kFailed);
  }

  CBMtax01 taxClasses(connection);
  Prepare(taxClasses);
  Mtax01Record taxClass;
  taxClass.tiZKbn = 3;
  // The largest 16-bit value must be written unsigned, as 65535 and not as -1.
  taxClass.siIsCng = 65535;
  EXPECT_EQ(taxClasses.OpenByKey(taxClass, kKeyTaxClass, &dbError), kNoRow);
  EXPECT_THAT(databases.TakeTrace(),
              ElementsAre(EndsWith(" WHERE tiZKbn = 3 AND siIsCng = 65535")));

  Connect("zqldtinfo");
  // Drops what connecting may have traced, so that the check below sees the two opens alone.
  databases.TakeTrace();
  CWUsers users(connection);
  Prepare(users);
  UsersRecord user;
  user.sUserNm = Cp932("山田太郎");
  EXPECT_EQ(users.OpenByKey(user, 0, &dbError), kOk);
  CWPrtMenu pairs(connection);
  Prepare(pairs);
  EXPECT_EQ(pairs.OpenByKey({52201, 52204}, 0, &dbError), kOk);
  EXPECT_THAT(databases.TakeTrace(),
              ElementsAre(EndsWith(" WHERE sUserNm = '山田太郎'"),
                          EndsWith(" WHERE iExecMenuID = 52201 AND iProtectMenuID = 52204")));
}

TEST(Conversions, EmptyValuesAndZerosHaveOneForm) {
  // Zero carries no sign, even when a small negative rounds to it. Halves round away from zero, so
  // 1234.5 gives 1235, and with decimals a zero before the point is left out.
  EXPECT_EQ(DoubleToText(-0.0, 0), "0");
  EXPECT_EQ(DoubleToText(1234.5, 0), "1235");
  EXPECT_EQ(DoubleToText(-0.001, 2), ".00");
  EXPECT_EQ(DoubleToText(0, 2), ".00");
  EXPECT_EQ(DoubleToText(12.5, 2), "12.50");
  EXPECT_EQ(DateToField(Date("2024").raw()), "2024    ");

  std::string member(8, 'x');
  // Month and day are two places each, flush right: "2024 4 1" is a date, but here the day is "1
  // ", so the member is cleared. It starts full of x to make the clearing visible.
  FieldToDate("2024 41 ", member);
  EXPECT_TRUE(IsAllNul(member));
  // Blanks that fill the whole field in full width are kept; any others are trimmed.
  const std::pair<const char*, std::string> fields[] = {
      {"　　　　", "　　　　"}, {"　　　  ", ""}, {"表　　　", "表"}, {"　　", ""}};
  for (const auto& [field, stored] : fields) {
    // A full-width blank takes two bytes in code page 932, so four fill the 8-byte member and
    // stay. Three with two plain blanks also make 8 bytes but are trimmed to nothing. Unused bytes
    // become NUL.
    FieldToStruct(Cp932(field), member);
    EXPECT_EQ(member, Cp932(stored) + std::string(8 - Cp932(stored).size(), '\0')) << field;
  }
}

struct RowRecord {
  FixedText<4> sCode;
  std::uint8_t tiKind = 0;
  double dcAmount = 0;
  Date sDate;
};
constexpr auto kRowColumns = Columns(COLUMN(RowRecord, sCode), COLUMN(RowRecord, tiKind),
                                     COLUMN(RowRecord, dcAmount), COLUMN(RowRecord, sDate));
// It has to be constexpr because RecordSet takes the table as a template argument.
constexpr Table kRowTable{"row", kRowColumns};

// Shares three columns with RowRecord but in another order, lacks dcAmount and adds tiOwn, so a
// copy by position would put values in the wrong fields.
struct NoteRecord {
  Date sDate;
  std::uint8_t tiOwn = 0;
  FixedText<4> sCode;
  std::uint8_t tiKind = 0;
};
constexpr auto kNoteColumns = Columns(COLUMN(NoteRecord, sDate), COLUMN(NoteRecord, tiOwn),
                                      COLUMN(NoteRecord, sCode), COLUMN(NoteRecord, tiKind));
constexpr Table kNoteTable{"note", kNoteColumns};

TEST(SharedColumns, AreCopiedByNameWhereverEachRecordHoldsThem) {
  RowRecord row;
  row.sCode = "A1";
  row.tiKind = 7;
  row.dcAmount = 5;
  row.sDate = Date("2025 1 6");
  NoteRecord note;
  note.tiOwn = 9;
  // The source comes first. A column that one side lacks is skipped: dcAmount goes nowhere and
  // tiOwn keeps its 9.
  CopySharedColumns<RecordSet<RowRecord, kRowTable>, RecordSet<NoteRecord, kNoteTable>>(row, note);
  EXPECT_EQ(note.sDate, row.sDate);
  EXPECT_EQ(note.sCode, row.sCode);
  EXPECT_EQ(note.tiKind, 7);
  EXPECT_EQ(note.tiOwn, 9);
}

}  // namespace
}  // namespace kiv::test
