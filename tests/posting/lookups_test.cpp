#include "tests/posting/posting_test.h"

namespace kiv::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using enum CodeKind;

constexpr CallSite kSite{"jvimport\\CHECKS", 12};

using LookupTest = PostingTest;

TEST_F(LookupTest, ARowIsReadOnceUnderAnyFormOfItsCodes) {
  Mbnm01Record department;
  Mgnb10Record site;
  Mgys10Record vendor;
  company.Execute("INSERT INTO rmgys10 (sLnNcd, sLnUcd) VALUES ('       604', ' AB      ')");
  ASSERT_EQ(work.FindDepartment(kUser, "0020", department, kSite), 0);
  ASSERT_EQ(work.FindSite(kInternal, "403", "", site, kSite), 0);
  ASSERT_EQ(work.FindVendor(kUser, " AB      ", vendor, kSite), 0);
  EXPECT_THAT(databases.TakeTrace(), SizeIs(3));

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

  work.Error().Clear();
  company.Execute("UPDATE rmtax01 SET tiZRtKb = 11");
  EXPECT_EQ(work.GetTaxInfo(info, 1, 0, Date("202410 1")), -1);
  EXPECT_EQ(work.Error().code, -2);
}

}  // namespace
}  // namespace kiv::test
