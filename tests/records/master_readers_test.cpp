/*
 * Runs the master readers and row counters on a private copy of the sample company, and checks the
 * records they fill, the SQL they send and the errors they leave. The readers get their
 * connection, both error records and the reporting flags through one context, so a flag set in a
 * test holds for its later calls. Taking the trace also empties it, so its expected list must
 * follow the order of the calls since it was last taken. Rows and tables are removed through
 * separate SQLite access, past the connection under test.
 */
#include "CMN_FILE/records/master_readers.h"

#include "CMN_FILE/records/master_counters.h"
#include "tests/support/database_test.h"

namespace kiv::test {
namespace {

using enum DbStatus;
using enum CodeKind;
using testing::FieldsAre;

class MasterReadersTest : public DatabaseTest {
 protected:
  CDbErrorInfo dbError;
  CErrorInfo error;
  // The context points at the two records above, so a test can read there what a call has left.
  ReadContext context{connection, &dbError, &error};
};

TEST_F(MasterReadersTest, EachMasterIsFoundByEitherCode) {
  for (const CodeKind kind : {kUser, kInternal}) {
    // Both literals must name the same row, because one string of names is expected from both
    // passes.
    const auto code = [&](const char* user, const char* internal) {
      return kind == kUser ? user : internal;
    };
    Mskm01Record account;
    Mhjm01Record subAccount;
    Mbnm01Record department;
    Mgnb10Record site;
    Mkos10Record workType;
    Mgys10Record vendor;
    GetSkm01Record(code("  1120", "       102"), account, kind, context);
    // With an internal code the account drops out of the filter: the trace then has only sHjNcd =
    // '       202'.
    GetHjm01Record("       102", code("     2", "       202"), subAccount, kind, context);
    GetBnm01Record(code("    20", "       302"), department, kind, context);
    GetGnb10Record(code(" 00001001", "         402"), " 01", site, kind, context);
    GetKos10Record(code("  0012", "       503"), workType, kind, context);
    GetGys10Record(code(" 00000305", "       603"), vendor, kind, context);
    EXPECT_EQ(Utf8(account.sSnNm.str() + subAccount.sHjNm.str() + department.sBnNm.str() +
                   site.sGnNm.str() + workType.sKnNm.str() + vendor.sLnNm.str()),
              "普通預金若竹信用金庫土木部桜台マンション外構木工事北浜ポンプ工業");
  }
  Mtax01Record taxClass;
  EXPECT_EQ(GetTax01Record(2, 0, taxClass, context), kOk);
  EXPECT_EQ(Utf8(taxClass.sNm.view()), "課税売上");

  Rows filters;
  // The fixture emptied the trace after connecting, so it holds just the readers' statements: six
  // for each kind of code and one for the tax class. A statement without the hint is kept whole,
  // and so fails the comparison.
  for (const std::string& statement : databases.TakeTrace()) {
    const std::string_view hint = "(NOLOCK) WHERE ";
    const std::size_t at = statement.find(hint);
    filters.push_back(at == std::string::npos ? statement : statement.substr(at + hint.size()));
  }
  EXPECT_THAT(filters,
              testing::ElementsAre(
                  "sSnUcd = '  1120'", "sSnNcd = '       102' AND sHjUcd = '     2'",
                  "sBnUcd = '    20'", "sFstGnUcd = ' 00001001' AND sScdGnUcd = ' 01'",
                  "sKnUcd = '  0012'", "sLnUcd = ' 00000305'", "sSnNcd = '       102'",
                  "sHjNcd = '       202'", "sBnNcd = '       302'", "sGnNcd = '         402'",
                  "sKnNcd = '       503'", "sLnNcd = '       603'", "tiZKbn = 2 AND siIsCng = 0"));
}

TEST_F(MasterReadersTest, AMissingRowIsReportedOnlyWhenAskedForOrForALabel) {
  Mbnm01Record department;
  // A marker that shows whether a read without a result leaves the caller's record alone.
  department.sBnNm = "untouched";
  EXPECT_EQ(GetBnm01Record("    99", department, kUser, context), kNoRow);
  EXPECT_EQ(department.sBnNm.view(), "untouched");
  EXPECT_FALSE(error.HasError());

  company.Execute("DELETE FROM rnininm");
  NininmRecord label;
  // The label's missing row is recorded although no flag was set, unlike the department's above;
  // without the show flag it opens no box.
  EXPECT_EQ(GetNininmRecord(ItemLabel::kSite, label, context), kNoRow);
  EXPECT_THAT(error, FieldsAre(4, 4463, Operation::kRead, "CMN_FILE\\_4LBLDAR", "rnininm"));
  EXPECT_TRUE(Desktop().boxes.empty());

  error.Clear();
  context.reportNotFound = context.show = true;
  EXPECT_EQ(GetBnm01Record("    99", department, kUser, context), kNoRow);
  EXPECT_THAT(Log(), testing::HasSubstr("行番号\t\t： 514"));
}

TEST_F(MasterReadersTest, OnlyAFailureIsReportedAndAFailedReadAlways) {
  Mkos10Record workType;
  context.reportNotFound = true;
  // The flag for missing rows is on, but this row exists, so the error record must keep its empty
  // state.
  EXPECT_EQ(GetKos10Record("  0012", workType, kUser, context), kOk);
  EXPECT_THAT(error, FieldsAre(0, 0, Operation::kOpen, "", ""));

  company.Execute("DROP TABLE rmkos10");
  context.reportNotFound = false;
  // The flag is off again, yet a read that fails, instead of finding nothing, still has to be
  // recorded.
  EXPECT_EQ(GetKos10Record("  0012", workType, kUser, context), kFailed);
  EXPECT_THAT(error, FieldsAre(100, 3895, Operation::kRead, "CMN_FILE\\_4LBLDAR", "rmkos10"));
}

// The caller's error record belongs to another step here: this reader records nothing.
TEST_F(MasterReadersTest, AReaderWithoutALineShowsOnlyTheDatabaseError) {
  error.SetError(7, {"elsewhere", 1, "other"});
  context.show = true;
  company.Execute("DROP TABLE rmskm01");
  Mskm01Record account;
  EXPECT_EQ(GetSkm01Record("  1120", account, kUser, context), kFailed);
  // Stops the test here when no box was shown, since the next line reads the first one.
  ASSERT_EQ(Desktop().boxes.size(), 1U);
  EXPECT_EQ(Desktop().boxes[0].caption, "エラーメッセージ");
  EXPECT_THAT(error, FieldsAre(7, 1, Operation::kOpen, "elsewhere", "other"));
}

TEST_F(MasterReadersTest, CountersCountOrReportWhyNot) {
  int count = 0;
  EXPECT_TRUE(CountHjm01Rows(std::nullopt, count, {}, context));
  EXPECT_EQ(count, 7);
  EXPECT_EQ(IsHjm01Multiple("       102", context), true);
  EXPECT_EQ(IsHjm01Multiple("       101", context), false);
  // The quotes are doubled inside the SQL literal, as the last traced statement shows, so the
  // whole text is compared as one code and matches no row.
  EXPECT_EQ(IsHjm01Multiple("' OR ''='", context), false);
  EXPECT_THAT(
      databases.TakeTrace(),
      testing::ElementsAre("SELECT COUNT(*) FROM [dbo].[rmhjm01] (NOLOCK) WHERE sSnNcd IN ( "
                           "SELECT DISTINCT sSnNcd FROM rmhjm01 WHERE sHjUcd != '000000' )",
                           "SELECT COUNT(*) FROM [dbo].[rmhjm01] (NOLOCK) WHERE sSnNcd = "
                           "'       102'",
                           "SELECT COUNT(*) FROM [dbo].[rmhjm01] (NOLOCK) WHERE sSnNcd = "
                           "'       101'",
                           "SELECT COUNT(*) FROM [dbo].[rmhjm01] (NOLOCK) WHERE sSnNcd = "
                           "''' OR ''''='''"));

  // One sub-account or department besides the common one already gives a choice.
  company.Execute(
      "DELETE FROM rmhjm01 WHERE sHjNcd = '       205';"
      "DELETE FROM rmbnm01 WHERE sBnNcd > '       301'");
  EXPECT_EQ(IsHjm01Multiple("       113", context), true);
  EXPECT_EQ(IsBnm01Multiple(context), true);
  // The delete above kept 301 and the codes below it; without 301 no choice is left.
  company.Execute("DELETE FROM rmbnm01 WHERE sBnNcd = '       301'");
  EXPECT_EQ(IsBnm01Multiple(context), false);

  // The count still holds 7 from the first call, so the 0 below shows that a failed count resets
  // it.
  EXPECT_FALSE(CountGys10Rows(count, "nonsense", context));
  EXPECT_EQ(count, 0);
  EXPECT_EQ(dbError.status, kFailed);
  EXPECT_THAT(error, FieldsAre(100, 4689, Operation::kCount, "CMN_FILE\\_4LBLDAR", "rmgys10"));
}

}  // namespace
}  // namespace kiv::test
