/*
 * Checks how the engine finds master records by user code and internal code, and how it derives
 * tax information for a date. Lookups go through the fixture's open engine, and the statement
 * trace tells a row read from the database from one answered by the cache. Since taking the trace
 * also empties it, each check sees just the statements run since the last one. Tests that change a
 * master do so before the engine first asks for that row, or open a second engine.
 */
#include "CMN_FILE/text/format.h"
#include "tests/posting/posting_test.h"

namespace kiv::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using enum CodeKind;

// A failed lookup is recorded under this place: the last part of the path and the line, as in
// "4|CHECKS|12|RMHJM01|5".
constexpr CallSite kSite{"jvimport\\CHECKS", 12};

using LookupTest = PostingTest;

// Three lookups read three rows. The same rows are then asked for by blank-padded, zero-padded,
// bare or internal codes, which must run no further statement.
TEST_F(LookupTest, ARowIsReadOnceUnderAnyFormOfItsCodes) {
  Mbnm01Record department;
  Mgnb10Record site;
  Mgys10Record vendor;
  company.Execute("INSERT INTO rmgys10 (sLnNcd, sLnUcd) VALUES ('       604', ' AB      ')");
  ASSERT_EQ(work.FindDepartment(kUser, "0020", department, kSite), 0);
  ASSERT_EQ(work.FindSite(kInternal, "403", "", site, kSite), 0);
  ASSERT_EQ(work.FindVendor(kUser, " AB      ", vendor, kSite), 0);
  EXPECT_THAT(databases.TakeTrace(), SizeIs(3));

  // "20" finds the department that was read as "0020". The lookups after it empty their record in
  // the call itself, so its fields can only come from the cached row.
  EXPECT_EQ(work.FindDepartment(kUser, "20", department, kSite), 0);
  EXPECT_EQ(work.FindDepartment(kInternal, "302", department = {}, kSite), 0);
  EXPECT_EQ(work.FindSite(kUser, "00001234", "05", site = {}, kSite), 0);
  EXPECT_EQ(work.FindVendor(kUser, " AB      ", vendor = {}, kSite), 0);
  EXPECT_THAT(databases.TakeTrace(), IsEmpty());
  EXPECT_EQ(Utf8(department.sBnNm.view()), "土木部");
  EXPECT_EQ(site.sGnNcd.view(), "         403");
  EXPECT_EQ(vendor.sLnNcd.view(), "       604");

  Mkos10Record workType;
  EXPECT_EQ(work.FindWorkType(kInternal, "       503", workType, kSite), 0);
  EXPECT_EQ(work.FindVendor(kInternal, "       602", vendor = {}, kSite), 0);
  EXPECT_EQ(workType.sKnUcd.view(), "  0012");
  EXPECT_EQ(vendor.sLnUcd.view(), " 00000012");
}

// User code "3" names a sub-account under account 102 and none under 113, so the account must be
// part of the key.
TEST_F(LookupTest, ASubAccountBelongsToItsAccount) {
  Mhjm01Record found;
  ASSERT_EQ(work.FindSubAccount(kUser, "3", "       102", found, kSite), 0);
  EXPECT_EQ(work.FindSubAccount(kUser, "3", "       113", found, kSite), 4);
  EXPECT_EQ(Recorded(), "4|CHECKS|12|RMHJM01|5");
  // A row read while an error is recorded answers that error, and from the cache 0.
  EXPECT_EQ(work.FindSubAccount(kUser, "1", "       113", found, kSite), 4);
  EXPECT_EQ(found.sHjNcd.view(), "       204");
  EXPECT_EQ(work.FindSubAccount(kUser, "1", "       113", found = {}, kSite), 0);
  EXPECT_EQ(found.sHjNcd.view(), "       204");
}

// The rate is chosen from the date at each call: 8 on September 30 and 10 on October 1, with no
// statement run for the second date.
TEST_F(LookupTest, TheRateChangesOnItsSwitchDate) {
  TaxInfo info;
  ASSERT_EQ(work.GetTaxInfo(info, 3, 0, Date("2024 930")), 0);
  EXPECT_EQ(info.rate, 8);
  databases.TakeTrace();
  ASSERT_EQ(work.GetTaxInfo(info, 3, 0, Date("202410 1")), 0);
  EXPECT_EQ(info.rate, 10);
  EXPECT_THAT(databases.TakeTrace(), IsEmpty());

  ASSERT_EQ(work.GetTaxInfo(info, 2, 5, Date("202410 1")), 0);
  EXPECT_EQ(Utf8(info.shortName.str() + info.businessShortName.str()), "売五");
  EXPECT_EQ(work.GetTaxInfo(info, 2, 6, Date("202410 1")), -1);
  EXPECT_EQ(Recorded(), "4|_4RDNPRE|1439|RMTAX02|5");

  // Cleared so that the code checked below belongs to the next failure and not to the missing
  // business kind above.
  work.Error().Clear();
  company.Execute("UPDATE rmtax01 SET tiZRtKb = 11");
  EXPECT_EQ(work.GetTaxInfo(info, 1, 0, Date("202410 1")), -1);
  EXPECT_EQ(work.Error().code, -2);
}

// Only a class that is taxed, paid or received, and has a rate entry has a rate.
TEST_F(LookupTest, AClassHasARateWhenItIsTaxedAndHasARateEntry) {
  // Class 1 loses its taxed mark and class 4 gains one, so each of them meets just one of the two
  // conditions and gets rate 0.
  company.Execute(
      "UPDATE rmtax01 SET tiIsKazKbn = 0 WHERE tiZKbn = 1;"
      "UPDATE rmtax01 SET tiIsKazKbn = 1 WHERE tiZKbn = 4");
  for (const auto& [tiZKbn, tiJKbn, rate] :
       {std::tuple<std::uint8_t, std::uint8_t, double>(2, 1, 10.0),
        {3, 0, 10.0},
        {1, 0, 0.0},
        {4, 0, 0.0}}) {
    TaxInfo info;
    ASSERT_EQ(work.GetTaxInfo(info, tiZKbn, tiJKbn, Date("202410 1")), 0) << Recorded();
    EXPECT_EQ(info.rate, rate) << tiZKbn;
  }
}

// A business kind is named, and must exist, where both the class and the company split by it.
TEST_F(LookupTest, ABusinessKindIsNamedWhereTheClassAndTheCompanySplitByIt) {
  const struct {
    int classSplits;
    int companySplits;
    int kind;
    const char* names;
  } cases[] = {{2, 2, 5, "売五"}, {1, 0, 6, "売"}, {0, 1, 6, "売"}};
  for (const auto& [classSplits, companySplits, kind, names] : cases) {
    company.Execute(
        Format("UPDATE rmtax01 SET tiJKbn = %d WHERE tiZKbn = 2;"
               "UPDATE rmtax03 SET tiIsKazei = %d",
               classSplits, companySplits));
    // A new engine for each case, because one that has already answered for class 2 would not read
    // the changed masters again.
    CDenWork fresh{connection};
    fresh.WriteDen(WriteMode::kOpen, images, request, false, false);
    TaxInfo info;
    EXPECT_EQ(fresh.GetTaxInfo(info, 2, static_cast<std::uint8_t>(kind), Date("202410 1")), 0);
    EXPECT_EQ(Utf8(info.shortName.str() + info.businessShortName.str()), names);
  }
}

// A job site of the common code may still have branches of its own.
TEST_F(LookupTest, ABranchOfTheCommonJobSiteIsASiteOfItsOwn) {
  // Copies the common site's row and changes only its codes, so a lookup that ignored the branch
  // would return 400 instead of 405.
  company.Execute(
      "CREATE TEMP TABLE branch AS SELECT * FROM rmgnb10 WHERE sGnNcd + 0 = 400;"
      "UPDATE branch SET sGnNcd = '         405', sFstGnUcd = ' 00000000', sScdGnUcd = ' 05';"
      "INSERT INTO rmgnb10 SELECT * FROM branch");
  Mgnb10Record site;
  ASSERT_EQ(work.FindSite(kUser, "00000000", "05", site, kSite), 0) << Recorded();
  EXPECT_EQ(site.sGnNcd.view(), "         405");
}

}  // namespace
}  // namespace kiv::test
