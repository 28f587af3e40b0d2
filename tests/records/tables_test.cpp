/*
 * Checks the table classes against the sample databases: their column descriptions, their reads by
 * key, and what they insert and delete. A template fills a record with values that differ by
 * column, writes it through the class, reads it back through SQLite and then again through the
 * class, so a wrong offset, name or width shows up on one side or the other. The remaining tests
 * cover computed periods, amounts too large for their column, the rows an insert-only open reads,
 * and empty records. An insert follows the order prepare, open, set the record, insert.
 */
#include <cstring>
#include <map>
#include <memory>

#include "CMN_FILE/db/conversions.h"
#include "CMN_FILE/records/add_menu.h"
#include "CMN_FILE/records/clt_menu.h"
#include "CMN_FILE/records/dskf.h"
#include "CMN_FILE/records/dskz.h"
#include "CMN_FILE/records/infsf0.h"
#include "CMN_FILE/records/infsf4.h"
#include "CMN_FILE/records/infsf5.h"
#include "CMN_FILE/records/master_readers.h"
#include "CMN_FILE/records/msgm02.h"
#include "CMN_FILE/records/mtax02.h"
#include "CMN_FILE/records/mtax03.h"
#include "CMN_FILE/records/mtax11.h"
#include "CMN_FILE/records/mtax12.h"
#include "CMN_FILE/records/prt_info.h"
#include "CMN_FILE/records/prt_menu.h"
#include "CMN_FILE/records/tran01.h"
#include "CMN_FILE/records/users.h"
#include "CMN_FILE/records/zan01.h"
#include "CMN_FILE/records/zan040.h"
#include "tests/support/database_test.h"

namespace kiv::test {
namespace {

using enum DbStatus;
using testing::ElementsAre;
using testing::EndsWith;

/// A value that fills the column and that no other column of the table has.
odbc::Value DistinctValue(const Column& column, int index) {
  const odbc::SqlType type = SqlTypeOf(column);
  // Starts at 1, because 0 is also what an untouched integer field holds.
  if (type == odbc::SqlType::kInteger) return {type, index + 1};
  // Index 3 gives -99999999003 without decimals, which is beyond 32 bits, and 3.25 with them; a
  // quarter is exact in binary, so it comes back as the same text.
  if (column.conversion == Conversion::kDecimal) {
    return {type, column.decimals == 0 ? std::to_string(-99'999'999'000 - index)
                                       : std::to_string(index) + ".25"};
  }
  std::string text = std::to_string(index);
  // Fills the column to its width: index 12 in a width of 6 gives "12xxxx".
  text.resize(column.width, 'x');
  return {type, text};
}

std::string AsText(const odbc::Value& value) {
  // Handles an integer or a string; std::get throws for a value of another type.
  const auto* number = std::get_if<std::int32_t>(&value.data);
  return number != nullptr ? std::to_string(*number) : std::get<std::string>(value.data);
}

class TablesTest : public DatabaseTest {
 protected:
  /// Compares the class with the schema, which is written separately, in both directions.
  template <typename Set>
  void CheckRoundTrip(const DatabaseFile& file, int columnCount, std::string table = {}) {
    Set set(connection);
    if (!table.empty()) set.SetTableName(table);
    table = set.TableName();
    // The template serves many tables, so a failure has to name the one it was checking.
    SCOPED_TRACE(table);
    EXPECT_EQ(std::ssize(Set::kTable.columns), columnCount);

    typename Set::Record record{};
    // A view of the record's own bytes, through which each value is stored at its column's offset.
    const std::span bytes(reinterpret_cast<char*>(&record), sizeof record);
    std::map<std::size_t, std::string> textAtOffset;
    std::string names;
    std::string expected;
    for (int index = 0; const Column& column : Set::kTable.columns) {
      const odbc::Value value = DistinctValue(column, index++);
      // The insertion succeeds only for an offset not seen before. An ordinary column must
      // therefore have a place of its own, and a write-only column must share the place of an
      // earlier one.
      EXPECT_NE(textAtOffset.emplace(column.offset, AsText(value)).second, column.writeOnly);
      if (!column.writeOnly) {
        FromColumnValue(column, value, bytes.subspan(column.offset, column.width));
      }
      names.append(",").append(column.Name());
      // For a write-only column this is the earlier column's text, since both are written from the
      // same field.
      expected.append("|").append(textAtOffset[column.offset]);
    }

    CDbErrorInfo dbError;
    set.Prepare(OpenOptions::kUpdatable, OpenType::kSnapshot, LockHint::kTabLockX);
    ASSERT_EQ(set.OpenInsertOnly(&dbError), kOk) << dbError.firstMessage;
    // Emptied after the open and before the insert, so that the new row is the only one, as One
    // requires.
    file.Execute("DELETE FROM " + table);
    set.SetRecordStruct(record);
    ASSERT_EQ(set.InsertRow(&dbError), kOk) << dbError.firstMessage;
    // Both strings begin with a separator, which substr(1) drops. The columns are selected by
    // their described names, so a name that the table lacks makes the query throw.
    EXPECT_EQ(file.One("SELECT " + names.substr(1) + " FROM " + table), expected.substr(1));

    // The record that was just inserted supplies the key values, so each key that is tried must
    // find its row.
    for (const Key& key : Set::kTable.keys) {
      if (key.style == KeyStyle::kRenumbered) continue;
      EXPECT_EQ(set.OpenByKey(record, key.kind, &dbError), kOk) << "key kind " << key.kind;
    }
    ASSERT_EQ(set.OpenAll(&dbError), kOk);
    const typename Set::Record read = set.GetRecordStruct();
    // Compares column by column, which leaves out any padding between the fields and names the
    // column that differs.
    for (const Column& column : Set::kTable.columns) {
      EXPECT_EQ(std::memcmp(reinterpret_cast<const char*>(&read) + column.offset,
                            &bytes[column.offset], column.width),
                0)
          << column.Name();
    }
    // Takes no key, so it relies on the row at which the open above left the set.
    ASSERT_EQ(set.DeleteRow(&dbError), kOk);
    EXPECT_EQ(set.OpenAll(&dbError), kNoRow);
  }
};

TEST_F(TablesTest, EveryCompanyTableMakesARoundTrip) {
  // The number is the count of described columns, write-only ones included; it has to change along
  // with the description.
  CheckRoundTrip<CBMhead1>(company, 139);
  CheckRoundTrip<CBMhead1VEXA>(company, 1);
  CheckRoundTrip<CBInfsf0>(company, 4);
  CheckRoundTrip<CBInfsf1>(company, 34);
  CheckRoundTrip<CBInfsf3>(company, 5);
  CheckRoundTrip<CBInfsf4>(company, 1);
  CheckRoundTrip<CBInfsf5>(company, 5);
  CheckRoundTrip<CBNininm>(company, 3);
  CheckRoundTrip<CBTran01>(company, 1);
  CheckRoundTrip<CBMskm01>(company, 27);
  CheckRoundTrip<CBMgnb10>(company, 65);
  CheckRoundTrip<CBMgys10>(company, 8);
  CheckRoundTrip<CBMkos10>(company, 3);
  CheckRoundTrip<CBMhjm01>(company, 4);
  CheckRoundTrip<CBMbnm01>(company, 19);
  // One class serves four tables of the same layout, so the name is passed in and each table is
  // checked by itself.
  for (const char* table : {"rdskf01", "rlog01d", "rdskf0k", "rdskf0j"}) {
    CheckRoundTrip<CBDskf>(company, 66, table);
  }
  for (const char* table : {"rdskz01", "rlog01z"}) CheckRoundTrip<CBDskz>(company, 21, table);
  CheckRoundTrip<CBMtax01>(company, 12);
  CheckRoundTrip<CBMtax02>(company, 7);
  CheckRoundTrip<CBMtax03>(company, 53);
  CheckRoundTrip<CBZan01>(company, 12, "rzan01t");
  CheckRoundTrip<CBZan040>(company, 7);
  CheckRoundTrip<CBMsgm02>(company, 6);
  CheckRoundTrip<CBMtax11>(company, 8);
  CheckRoundTrip<CBMtax12>(company, 9);
}

TEST_F(TablesTest, EveryControlTableMakesARoundTrip) {
  const DatabaseFile information = databases.Information();
  // This statement throws if the table exists, so the sample must not contain it.
  information.Execute("CREATE TABLE waddmenu (siCltNo, sUserNm, sDbNm, sMenuNm, tiExclusive)");
  // The fixture's connection refers to the application's main one, so the sets below work on the
  // information database from here on.
  Connect("zqldtinfo");
  CheckRoundTrip<CWCltMenu>(information, 5);
  CheckRoundTrip<CWPrtMenu>(information, 2);
  CheckRoundTrip<CWAddMenu>(information, 5);
  CheckRoundTrip<CWUsers>(information, 17);
  CheckRoundTrip<CWPrtInfo>(information, 1);
}

TEST_F(TablesTest, TheHeaderHoldsTheTwelveMonthsOfItsFifteenPeriods) {
  // Spoils three stored dates. The header must still match the periods computed from sKisyu, so
  // these columns cannot be their source.
  company.Execute("UPDATE rmhead1 SET sGeSt01 = '1999 1 1', sGeSt07 = '', sGeEd14 = ''");
  Mhead1Record header;
  ASSERT_EQ(GetHead1Record(header, {connection}), kOk);
  const PeriodTable months = BuildMonthlyPeriods(header.sKisyu).value();
  // Runs over the monthly table, so any further periods of the header are not compared.
  for (std::size_t i = 0; i < months.size(); ++i) {
    EXPECT_EQ(header.periods[i].from.raw(), months[i].from.raw());
    EXPECT_EQ(header.periods[i].to.raw(), months[i].to.raw());
  }
}

TEST_F(TablesTest, AnAmountThatItsColumnCannotHoldIsRefused) {
  CBZan01 totals(connection);
  totals.SetTableName("rzan01t");
  totals.Prepare(OpenOptions::kUpdatable, OpenType::kSnapshot, LockHint::kTabLockX);
  CDbErrorInfo dbError;
  ASSERT_EQ(totals.OpenInsertOnly(&dbError), kOk);
  Zan01Record row;
  // The limit lies below 1e18 in both directions. The third amount has 18 digits and fits, but a
  // double near it moves in steps of 16, so it is stored as 123456789012345680.
  for (const double amount : {1e18, -1e18, 123'456'789'012'345'678.0}) {
    row.dcHsKmKs = amount;
    totals.SetRecordStruct(row);
    EXPECT_EQ(totals.InsertRow(&dbError), amount < 1e18 && amount > -1e18 ? kOk : kFailed);
    dbError.Clear();
  }
  // One throws unless there is exactly one row, so this also shows that the refused amounts left
  // nothing behind.
  EXPECT_EQ(company.One("SELECT dcHsKmKs FROM rzan01t"), "123456789012345680");
}

/// How many rows an insert-only open reads from the sample as it stands.
template <typename Set>
int RowsReadToInsert(CCommonDatabase& connection, std::string_view table = {}) {
  Set set(connection);
  if (!table.empty()) set.SetTableName(table);
  set.Prepare(OpenOptions::kAppendOnly, OpenType::kSnapshot, LockHint::kTabLockX);
  // A failed open gives -1, which cannot be mistaken for a count.
  if (set.OpenInsertOnly(nullptr) != kOk) return -1;
  const typename Set::Record read = set.GetRecordStruct();
  const std::string_view bytes = Set::BytesOf(read);
  // The open does not tell whether it stands on a row, so the record does: a column with a byte
  // other than NUL means that a first row was read. A row with nothing but NULs would not be
  // counted.
  const bool onRow = std::ranges::any_of(Set::kTable.columns, [&](const Column& column) {
    return !IsAllNul(bytes.substr(column.offset, column.width));
  });
  int rows = onRow ? 1 : 0;
  while (set.MoveNextRow(nullptr) == kOk) ++rows;
  return rows;
}

TEST_F(TablesTest, AnInsertOnlyOpenReadsNoRowOfAMasterAndEveryRowOfAnInformationTable) {
  EXPECT_EQ(RowsReadToInsert<CBMskm01>(connection), 0);
  EXPECT_EQ(RowsReadToInsert<CBMgnb10>(connection), 0);
  EXPECT_EQ(RowsReadToInsert<CBMgys10>(connection), 0);
  EXPECT_EQ(RowsReadToInsert<CBMkos10>(connection), 0);
  EXPECT_EQ(RowsReadToInsert<CBMhjm01>(connection), 0);
  EXPECT_EQ(RowsReadToInsert<CBMbnm01>(connection), 0);
  EXPECT_EQ(RowsReadToInsert<CBMtax01>(connection), 0);
  EXPECT_EQ(RowsReadToInsert<CBMtax02>(connection), 0);
  // The expected number is counted in the file itself, so it follows the sample.
  EXPECT_EQ(RowsReadToInsert<CBInfsf5>(connection),
            std::stoi(company.One("SELECT count(*) FROM rinfsf5")));
  EXPECT_EQ(RowsReadToInsert<CBMtax03>(connection), 1);

  Connect("zqldtinfo");
  // Drops the statements of connecting, so that the list below holds only what the open sends.
  databases.TakeTrace();
  EXPECT_EQ(RowsReadToInsert<CWUsers>(connection), 0);
  // The users are asked for by a name of the column's full width, in a byte that code page 932
  // does not have and that the trace shows as a question mark.
  EXPECT_THAT(databases.TakeTrace(),
              ElementsAre(EndsWith(" WHERE (sUserNm = '" + std::string(272, '?') + "')")));
  EXPECT_EQ(RowsReadToInsert<CWPrtMenu>(connection), 0);
  EXPECT_EQ(RowsReadToInsert<CWPrtInfo>(connection), 1);
}

TEST_F(TablesTest, AnEmptyRecordIsWrittenAsBlanksAndZeros) {
  company.Execute("DELETE FROM rtran01");
  CBTran01 lock(connection);
  lock.Prepare(OpenOptions::kUpdatable, OpenType::kSnapshot, LockHint::kTabLockX);
  ASSERT_EQ(lock.OpenInsertOnly(nullptr), kOk);
  lock.SetRecordStruct({});
  ASSERT_EQ(lock.InsertRow(nullptr), kOk);
  // The brackets make the blank visible and tell it from an empty string.
  EXPECT_EQ(company.One("SELECT '[' || sCreate || ']' FROM rtran01"), "[ ]");

  CBDskf journal(connection);
  journal.SetTableName("rdskf01");
  journal.Prepare(OpenOptions::kUpdatable, OpenType::kSnapshot, LockHint::kTabLockX);
  ASSERT_EQ(journal.OpenInsertOnly(nullptr), kOk);
  journal.SetRecordStruct({});
  ASSERT_EQ(journal.InsertRow(nullptr), kOk);
  // Empty texts are padded to the column widths, here 10, 8 and 40. The six zero bytes of biZumi
  // are read through hex, because they would not show as text. This table is not emptied first, so
  // One also needs the sample to have no rows in it.
  EXPECT_EQ(company.One("SELECT '[' || sAtno || '|' || sDate || '|' || sTk || ']', dcKinKrNk, "
                        "tiMonthKbn, hex(biZumi) FROM rdskf01"),
            "[          |        |" + std::string(40, ' ') + "]|0|0|000000000000");
}

}  // namespace
}  // namespace kiv::test
