/*
 * Builds the vouchers that the posting tests write, and reads back what the engine stored.
 * Voucher() turns short lines of user codes into a full image by looking up each master through
 * the engine, and Write() puts a new and an old image into the fixture and has the engine write
 * them. Stored() and Marked() prepare images for changes and deletions. The remaining helpers turn
 * rows and the recorded error into text that a test can compare.
 */
#include "tests/posting/posting_test.h"

#include "CMN_FILE/text/format.h"
#include "CMN_FILE/text/paths.h"

namespace kiv::test {
namespace {

constexpr CallSite kSite{"tests", 1};
constexpr CodeKind kUser = CodeKind::kUser;

}  // namespace

// Opens the engine at once, so a test can look up masters and build vouchers before its first
// write.
PostingTest::PostingTest() {
  request.callerId = 52703;
  request.tiIsSsBn = 1;
  request.userName = "Suzuki";
  work.WriteDen(WriteMode::kOpen, images, request, false, false);
}

DenImage PostingTest::Voucher(const std::vector<Line>& lines, const Date& date) {
  DenImage image;
  image.sDateEra = ToEraDate(date, {}).value();
  // Periods count from April 2024: July 1 gives 4 and January 6, 2025 gives 10.
  image.tiMonth = static_cast<std::uint8_t>(GetPeriodNumber(Date("2024 4 1"), date));
  image.tiMonthKbn = PeriodKind::kOrdinary;
  for (const Line& line : lines) {
    DenImageLine& filled = image.lines.emplace_back();
    Fill(line.debit, Side::kDebit, date, filled.sides.debit);
    Fill(line.credit, Side::kCredit, date, filled.sides.credit);
    filled.sGnUcd1 = line.site;
    // An empty site has no ninth place to point at, so the branch is left empty.
    if (*line.site != '\0') filled.sGnUcd2 = line.site + 8;
    filled.sKnUcd = line.workType;
    filled.sLnUcd = line.vendor;
    // Looked up for empty codes too, which brings in the common site, work type and vendor.
    work.FindSite(kUser, filled.sGnUcd1.view(), filled.sGnUcd2.view(), filled.site, kSite);
    work.FindWorkType(kUser, line.workType, filled.workType, kSite);
    work.FindVendor(kUser, line.vendor, filled.vendor, kSite);
  }
  EXPECT_EQ(work.BuildLineGroups(image), 0);
  // The lookups' own results are not checked, so a wrong code in a test's lines shows up here.
  EXPECT_EQ(work.Error().code, 0) << Recorded();
  return image;
}

void PostingTest::Fill(const Leg& leg, Side side, const Date& date, DenImageSide& filled) {
  if (leg.account == 0) return;
  filled.sKmUcd = Format("%6d", leg.account);
  filled.sHjUcd = Format("%6d", leg.subAccount);
  filled.sBnUcd = Format("%6d", leg.department);
  // Comes before the sub-account, which is searched under this account's internal code, and before
  // the tax classes taken from it below.
  work.FindAccount(kUser, filled.sKmUcd.view(), filled.account, kSite);
  work.FindSubAccount(kUser, filled.sHjUcd.view(), filled.account.sSnNcd.view(), filled.subAccount,
                      kSite);
  work.FindDepartment(kUser, filled.sBnUcd.view(), filled.department, kSite);
  filled.dcKin = leg.amount;
  filled.dcZei = leg.tax;
  // Without a tax amount the side has no calculation, whatever the leg names.
  filled.tiZei = leg.tax != 0 ? leg.calculation : TaxCalculation::kNone;
  filled.tiZKbn = side == Side::kDebit ? filled.account.tiZeiCdKr : filled.account.tiZeiCdKs;
  filled.tiJKbn = filled.account.tiJigyoCd;
  work.GetTaxInfo(filled.taxInfo, filled.tiZKbn, filled.tiJKbn, date);
}

DenImage PostingTest::Stored(DenImage image, int serial) {
  if (image.lines.empty()) image.lines.emplace_back();
  // Serials run on from line to line: three lines from 1 take 1, 2 and 3, so the next voucher
  // starts at 4.
  for (DenImageLine& line : image.lines) line.sAtno = Format("%010d", serial++);
  return image;
}

DenImage PostingTest::Marked(DenImage image, int mark) {
  const auto stamp = [mark](int day, const char* who) {
    // The days lie ten apart, so marks 1 to 9 never give two stamps the same date: mark 1 gives
    // June 1, 11 and 21, and mark 9 gives June 9, 19 and 29.
    return DenImageStamp{ToEraDate(Date(Format("2024 6%2d", day + mark)), {}).value(),
                         Time(Format("%02d3000", 10 + mark)),
                         FixedText<36>(Format("%s%d", who, mark))};
  };
  image.entryStamp = stamp(0, "Entry");
  image.changeStamp = stamp(10, "Change");
  image.authorisationStamp = stamp(20, "Proof");
  image.sDno = Format("%6d", 50 + mark);
  image.sZevAtno = Format("%10d", 60 + mark);
  image.sAkaAtno = Format("%10d", 70 + mark);
  image.tiIsEk = image.tiIsMk = static_cast<std::uint8_t>(mark);
  image.sRcd = Format("R%d", mark);
  for (DenImageLine& line : image.lines) line.sTk = Format("text%d", mark);
  return image;
}

int PostingTest::Write(VoucherKind kind, const DenImage& newVoucher, const DenImage& oldVoucher) {
  images = {newVoucher, oldVoucher};
  request.kind = kind;
  // Opened again after the request is set, so that the write works with this kind and with the
  // settings a test has just changed.
  work.WriteDen(WriteMode::kOpen, images, request, false, false);
  return WriteImages();
}

Rows PostingTest::Select(const std::string& columns, const std::string& table) const {
  return company.Query("SELECT " + columns + " FROM " + table + " ORDER BY rowid");
}

// Total rows may stay behind with zero amounts after a voucher comes off. They are left out, so an
// empty result means that nothing remains on the totals.
Rows PostingTest::NonZeroTotals() const {
  return company.Query(
      "SELECT * FROM rzan01t WHERE dcHsNkKr OR dcHsNkKs OR dcHsKmKr OR dcHsKmKs;"
      "SELECT * FROM rmsgm02 WHERE dcHsNk OR dcHsKm;"
      "SELECT * FROM rmtax11 WHERE dcNewKnNk OR dcNewKnZei OR dcOldKnNk OR dcOldKnZei;"
      "SELECT * FROM rmtax12 WHERE dcNewKnNk OR dcNewKnZei OR dcOldKnNk OR dcOldKnZei;"
      "SELECT * FROM rzan040 WHERE dcNyuKin");
}

std::string PostingTest::Recorded() {
  const CErrorInfo& error = work.Error();
  return Format("%d|%s|%d|%s|%d", error.code,
                std::string(LastPathComponents(error.source, 1)).c_str(), error.line,
                error.dataName.c_str(), static_cast<int>(error.operation));
}

}  // namespace kiv::test
