/*
 * Tests columns of rmkos10 that are described at run time by a name, a type number and a field
 * width. One text block carries their values side by side, each in its field. A column is added to
 * the table and defined before a row is opened; values are then written through set and checked in
 * two ways, by plain SQL and by FormatColumnValues.
 */
#include "CMN_FILE/records/mkos10.h"
#include "tests/support/database_test.h"

namespace kiv::test {
namespace {

using enum DbStatus;

class ExtraColumnsTest : public DatabaseTest {
 protected:
  ExtraColumnsTest() {
    set.Prepare(OpenOptions::kUpdatable, OpenType::kSnapshot, LockHint::kNone);
    record.sKnNcd = "new";
  }

  // Opening by a key that has no row yet must give kNoRow, and the insert follows from there. The
  // second open puts set on the stored row, which the tests then read, update or delete.
  void Insert(std::optional<std::string_view> block) {
    ASSERT_EQ(set.OpenByKey(record, kKeyInternalCode, &dbError), kNoRow) << dbError.firstMessage;
    set.SetRecordStruct(record, block);
    ASSERT_EQ(set.InsertRow(&dbError), kOk) << dbError.firstMessage;
    ASSERT_EQ(set.OpenByKey(record, kKeyInternalCode, &dbError), kOk);
  }

  std::string Stored(const std::string& columns) {
    return company.One("SELECT " + columns + " FROM rmkos10 WHERE sKnNcd = 'new'");
  }

  CBMkos10 set{connection};
  Mkos10Record record;
  CDbErrorInfo dbError;
};

TEST_F(ExtraColumnsTest, EveryTypeMakesARoundTripWithAValueAndWithNull) {
  const std::string longText(600, 'x');
  // An entry's position is also its type number, so the order matters. A timestamp field has 17
  // places, four for the year, two each from month to second and three for milliseconds: "2024 1
  // 510 3 7  5" is 2024-01-05 10:03:07.005.
  const struct {
    std::string sqlType, field, stored;
  } types[] = {
      {"INTEGER", "  7", "7"},
      {"INTEGER", "-32768", "-32768"},
      {"INTEGER", "2147483647", "2147483647"},
      {"REAL", "  1.500000", "1.5"},
      {"REAL", "-12345.678901", "-12345.678901"},
      {"TEXT", "2024 1 510 3 7  5", "2024-01-05 10:03:07.005"},
      {"TEXT", "19991231235959997", "1999-12-31 23:59:59.997"},
      {"TEXT", "AB   ", "AB   "},
      {"TEXT", "   ", "   "},
      {"TEXT", "it's", "it's"},
      {"TEXT", Cp932("表ポ"), "表ポ"},
      {"TEXT", "z", "z"},
      {"TEXT", longText, longText},
      {"INTEGER", " 1", "1"},
  };
  std::vector<ExtraColumn> columns;
  std::string values;
  std::string nulls;
  for (const auto& type : types) {
    const int number = static_cast<int>(columns.size());
    columns.push_back({"c" + std::to_string(number), number, type.field.size()});
    company.Execute("ALTER TABLE rmkos10 ADD " + columns.back().name + " " + type.sqlType);
    values += type.field;
    // Blanks stand for null except in types 7 to 12, where blanks are a value of their own and NUL
    // bytes mean null.
    nulls.append(type.field.size(), number >= 7 && number <= 12 ? '\0' : ' ');
  }
  ASSERT_EQ(set.DefineColumns(columns), kOk);
  // Defining the same columns again must succeed without doubling them, or the block read back
  // below would be too long.
  ASSERT_EQ(set.DefineColumns(columns), kOk);

  for (const std::string& block : {values, nulls}) {
    Insert(block);
    EXPECT_EQ(set.FormatColumnValues(), block);
    for (std::size_t i = 0; i < columns.size(); ++i) {
      EXPECT_EQ(Stored(columns[i].name), block == values ? types[i].stored : "NULL");
    }
    ASSERT_EQ(set.DeleteRow(&dbError), kOk);
  }
  EXPECT_EQ(set.OpenByKey(record, kKeyInternalCode, &dbError), kNoRow);
}

TEST_F(ExtraColumnsTest, ABoolIsSetByAnyNumberButZero) {
  company.Execute("ALTER TABLE rmkos10 ADD b INTEGER");
  ASSERT_EQ(set.DefineColumns({{{"b", 13, 2}}}), kOk);
  Insert(" 0");
  for (const auto& [field, stored] : {std::pair{" 2", "1"}, {"-1", "1"}, {" 0", "0"}}) {
    set.SetRecordStruct(record, field);
    ASSERT_EQ(set.UpdateRow(&dbError), kOk);
    EXPECT_EQ(Stored("b"), stored) << field;
  }
}

// Read back, a single or a timestamp may differ from what another program stored, so a write
// does not look for its row by them.
TEST_F(ExtraColumnsTest, ARowIsFoundWhateverSingleOrTimestampItHolds) {
  company.Execute("ALTER TABLE rmkos10 ADD f REAL; ALTER TABLE rmkos10 ADD t TEXT");
  ASSERT_EQ(set.DefineColumns({{{"f", 3, 10}, {"t", 5, 17}}}), kOk);
  Insert(std::nullopt);
  // 0.1 has no exact single form, and this timestamp lacks the milliseconds that our own writes
  // store, so a search by either value could miss the row.
  company.Execute("UPDATE rmkos10 SET f = 0.1, t = '2024-01-05 10:03:07' WHERE sKnNcd = 'new'");
  ASSERT_EQ(set.OpenByKey(record, kKeyInternalCode, &dbError), kOk);
  record.sKnNm = "changed";
  set.SetRecordStruct(record, std::nullopt);
  ASSERT_EQ(set.UpdateRow(&dbError), kOk);
  EXPECT_EQ(Stored("sKnNm"), "changed");
}

TEST_F(ExtraColumnsTest, WithoutAValueBlockTheColumnsAreLeftAlone) {
  company.Execute("ALTER TABLE rmkos10 ADD \"ゾ]; --\" TEXT DEFAULT 'a default'");
  // The defined name ends in a full-width blank that the table's column does not have, so it must
  // be trimmed. It also needs quoting by characters: the second byte of ゾ in CP932 is 0x5D, the
  // code of a closing bracket.
  ASSERT_EQ(set.DefineColumns({{{Cp932("ゾ]; --　"), 7, 3}}}), kOk);
  Insert(std::nullopt);
  EXPECT_EQ(set.FormatColumnValues(), "a d");

  using Block = std::optional<std::string_view>;
  // The field holds only the first three bytes of the stored text. Handing them back as read must
  // not cut "a default" down to "a d".
  for (const Block block : {Block(), Block("a d")}) {
    record.sKnNm = block ? "as read" : "no block";
    set.SetRecordStruct(record, block);
    ASSERT_EQ(set.UpdateRow(&dbError), kOk);
    EXPECT_EQ(Stored("sKnNm, \"ゾ]; --\""), record.sKnNm.str() + "|a default");
  }
}

TEST_F(ExtraColumnsTest, NoValueLeavesItsFieldOrItsRange) {
  company.Execute("ALTER TABLE rmkos10 ADD t TEXT; ALTER TABLE rmkos10 ADD n INTEGER");
  // The types run from 0 to 13, so the numbers just outside are refused.
  EXPECT_EQ(set.DefineColumns({{{"t", 14, 8}}}), kBadColumn);
  EXPECT_EQ(set.DefineColumns({{{"t", -1, 8}}}), kBadColumn);
  ASSERT_EQ(set.DefineColumns({{{"t", 5, 8}, {"n", 2, 10}}}), kOk);
  // The block may end early: t takes the first eight bytes and n gets the remaining "12" of its
  // ten.
  Insert("2024010512");
  EXPECT_EQ(Stored("t, n"), "2024-01-05 00:00:00.000|12");
  EXPECT_EQ(set.FormatColumnValues(), "2024 1 5        12");

  // Without its year a timestamp is none, whatever follows.
  set.SetRecordStruct(record, "    1231        12");
  ASSERT_EQ(set.UpdateRow(&dbError), kOk);
  EXPECT_EQ(Stored("t, n"), "NULL|12");

  // The number left for n is 2147483648, one more than a 32-bit integer holds.
  set.SetRecordStruct(record, "202401052147483648");
  EXPECT_EQ(set.UpdateRow(&dbError), kFailed);
}

// A number or bit is read however little of it is one, and only an integer out of range is refused.
TEST_F(ExtraColumnsTest, ANumberIsReadUpToItsFirstByteThatIsNone) {
  const struct {
    int dataType;
    std::string field, stored;
  } cases[] = {
      {0, "abc", "0"},
      {1, "1.5", "1"},
      {2, "12x", "12"},
      {0, Cp932(" 1　2"), "12"},
      {0, "1,000", "1"},
      {4, "1e3x", "1000.0"},
      {3, "0.1", "0.100000001490116"},
      {13, "0.5", "0"},
      {13, "-2", "1"},
  };
  std::vector<ExtraColumn> columns;
  std::string values;
  for (const auto& c : cases) {
    columns.push_back({"c" + std::to_string(columns.size()), c.dataType, c.field.size()});
    const char* type = c.dataType == 3 || c.dataType == 4 ? "REAL" : "INTEGER";
    company.Execute("ALTER TABLE rmkos10 ADD " + columns.back().name + " " + type);
    values += c.field;
  }
  ASSERT_EQ(set.DefineColumns(columns), kOk);
  Insert(values);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    EXPECT_EQ(Stored(columns[i].name), cases[i].stored) << cases[i].field;
  }
}

}  // namespace
}  // namespace kiv::test
