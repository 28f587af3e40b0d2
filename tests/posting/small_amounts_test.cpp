#include "tests/posting/posting_test.h"

namespace kiv::test {
namespace {

using SmallAmountsTest = PostingTest;

// The least tax there is, received on a job site, as on an invoice of 11 yen at 10 per cent.
TEST_F(SmallAmountsTest, ATaxOfOneYenIsWrittenAndCountedLikeAnyOther) {
  company.Execute("UPDATE rmskm01 SET tiZeiCdKs = 2 WHERE sSnUcd = '  2210'");
  ASSERT_EQ(WriteNew(Voucher({{{1110, 11}, {2210, 11, 1}, kSite401}})), 0) << Recorded();
  EXPECT_EQ(Select("dcKinKsNk, dcKinKsKm, tiIsSyoku, tiIsSz", "rdskf01"), Rows({"10|11|1|1"}));
  EXPECT_EQ(Select("sKsSzSncd, dcSzKinKs", "rdskz01"), Rows({"       109|1"}));
  EXPECT_EQ(
      Select("sBnNcd, sSnNcd, sHjNcd, sGnNcd, dcHsNkKr, dcHsNkKs, dcHsKmKr, dcHsKmKs", "rzan01t"),
      Rows({"       300|       101|      1101|         401|11|0|11|0",
            "       300|       108|      1108|         401|0|10|0|11",
            "       300|       109|      1109|         401|0|1|0|0"}));
  EXPECT_EQ(Select("sGnNcd, tiIsProcess, sBnNcd, dcNyuKin", "rzan040"),
            Rows({"         401|2|       300|10", "         401|3|       300|1"}));
}

}  // namespace
}  // namespace kiv::test
