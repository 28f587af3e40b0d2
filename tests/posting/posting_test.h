#pragma once

#include <string>
#include <vector>

#include "CMN_FILE/posting/den_work.h"
#include "tests/support/database_test.h"

namespace kiv::test {

/// The internal code of the sample's job site 401.
inline constexpr char kSite401[] = "0000100100";

/// A side by its user codes, with its account's tax class. Account 0 is no side.
struct Leg {
  int account = 0;
  double amount = 0;
  double tax = 0;
  int department = 0;
  int subAccount = 0;
  TaxCalculation calculation = TaxCalculation::kIncluded;
};

struct Line {
  Leg debit{};
  Leg credit{};
  const char* site = "";  ///< Eight places and two of the branch.
  const char* workType = "";
  const char* vendor = "";
};

/// A DatabaseTest with an open engine. The clock stands at 2024-07-05 9:05:07.
class PostingTest : public DatabaseTest {
 protected:
  PostingTest();

  /// Fills an image from the masters, as a caller's checks do. July is period 4.
  DenImage Voucher(const std::vector<Line>& lines, const Date& date = Date("2024 7 1"));
  /// Wages of 500 paid in cash.
  DenImage Wages() { return Voucher({{{5210, 500}, {1110, 500}}}); }
  /// Two lines, of which the second is taxed.
  DenImage Purchase() { return Voucher({{{}, {1110, 1100}}, {{6110, 1100, 100}, {}}}); }
  /// A sale on job site 401, partly received into the bank, with a work type and a vendor.
  DenImage Sale() {
    return Voucher({{{1120, 600, 0, 10, 1}, {4110, 1100, 100, 20}, kSite401, "  0012", " 00000001"},
                    {{1210, 500}, {}, kSite401}});
  }
  /// The voucher as a caller has it after reading it back from the rows that start at `serial`.
  static DenImage Stored(DenImage image, int serial);
  /// `image` with stamps, numbers, marks, texts and a reversed voucher of its own, each told apart
  /// by `mark` (1 to 9), so that a value taken from the wrong one of two images shows in the rows.
  static DenImage Marked(DenImage image, int mark);

  /// Opens the engine anew for `request` as this kind, and writes `images`.
  int Write(VoucherKind kind, const DenImage& newVoucher, const DenImage& oldVoucher = {});
  int WriteNew(const DenImage& voucher) { return Write(VoucherKind::kNew, voucher); }
  /// Without opening it anew.
  int WriteImages() { return work.WriteDen(WriteMode::kWrite, images, request, false, false); }

  /// In the order of writing, as stored.
  Rows Select(const std::string& columns, const std::string& table) const;
  /// The rows of the five total tables that hold an amount.
  Rows NonZeroTotals() const;
  /// Code, source, line, data name and operation.
  std::string Recorded();

  CDenWork work{connection};
  DenWriteRequest request;
  DenImages images;

 private:
  void Fill(const Leg& leg, Side side, const Date& date, DenImageSide& filled);
};

}  // namespace kiv::test
