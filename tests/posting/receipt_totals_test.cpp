#include "tests/posting/posting_test.h"

namespace kiv::test {
namespace {

constexpr char kSite401[] = "0000100100";

using ReceiptTotalsTest = PostingTest;

// The least tax there is, received on a job site, as on an invoice of 11 yen at 10 per cent.
TEST_F(ReceiptTotalsTest, ATaxOfOneYenIsCountedAsReceivedTax) {
  company.Execute("UPDATE rmskm01 SET tiZeiCdKs = 2 WHERE sSnUcd = '  2210'");
  ASSERT_EQ(WriteNew(Voucher({{{1110, 11}, {2210, 11, 1}, kSite401}})), 0) << Recorded();
  EXPECT_EQ(Select("sGnNcd, tiIsProcess, sBnNcd, dcNyuKin", "rzan040"),
            Rows({"401|2|300|10", "401|3|300|1"}));
}

}  // namespace
}  // namespace kiv::test
