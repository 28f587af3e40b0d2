/*
 * Turns a voucher image into the rows to be written. AssignVoucherNumber picks the number, which
 * PrepareVoucher takes together with the last serials in the settings to build one work line per
 * used image line; CopyHeaderToLines adds the flags and stamps. Work line i stands for image line
 * i throughout, so the lines must not be reordered in between. Counters and serials are read here
 * but not advanced in their tables.
 */
#include "CMN_FILE/posting/prepare_voucher.h"

#include "CMN_FILE/posting/failure.h"
#include "CMN_FILE/posting/line_groups.h"
#include "CMN_FILE/posting/serials.h"

namespace kiv {
namespace {

constexpr ErrorSite kUnknownDestinationSite{kPrepareSource, 3941};
constexpr ErrorSite kNoLinesSite{kPrepareSource, 3955};
constexpr ErrorSite kNoDateSite{kPrepareSource, 3960};

// The values of `tiKsn` that lie around the two half-year codes.
constexpr std::uint8_t kOpeningClass = 0;
constexpr std::uint8_t kInterimClosingClass = 2;
constexpr std::uint8_t kAnnualClosingClass = 4;

// The period decides first and the date second. Outside the ordinary period, months 1, 6 and 12
// give 0, 2 and 4; other months there, and the whole ordinary period, take the half-year code of
// the date.
std::uint8_t ClosingClass(const DenImage& image, const Date& date, const Mhead1Record& header) {
  if (image.tiMonthKbn != PeriodKind::kOrdinary) {
    if (image.tiMonth == 1) return kOpeningClass;
    if (image.tiMonth == kMonthsPerYear / 2) return kInterimClosingClass;
    if (image.tiMonth == kMonthsPerYear) return kAnnualClosingClass;
  }
  return static_cast<std::uint8_t>(GetHalfYearCode(header.sKisyu, date));
}

// A change keeps the image's serial even when that is no real code. Otherwise a missing serial
// becomes the last one plus one, so 41 gives 42.
Serial VoucherSerial(const DenImage& image, VoucherKind kind, const Infsf4Record& last) {
  const bool hasOwn = CheckZeroCode(image.sZevAtno.view()) == ZeroCode::kRealCode;
  if (hasOwn || kind == VoucherKind::kChange) return image.sZevAtno;
  return FormatSerial(ParseSerial(last.sZevAtno) + 1);
}

/// The columns that every row of the voucher shares.
DskfRecord SharedColumns(const DenImage& image, const DenWriteRequest& request,
                         const WriteSettings& settings) {
  DskfRecord row;
  // A date that cannot be converted becomes a default Date; the validity check below is skipped
  // for the secondary journal.
  row.sDate = FromEraYear(image.sDateEra, settings.header).value_or(Date());
  row.tiMonth = row.tiFileNo = image.tiMonth;
  row.tiMonthKbn = image.tiMonthKbn;
  row.tiKsn = ClosingClass(image, row.sDate, settings.header);
  if (request.destination == Destination::kSecondaryJournal) {
    row.sRcd = TrimRightPad(image.sRcd.view(), row.sRcd.kWidth);
    row.sRnm = TrimRightPad(image.sRnm.view(), row.sRnm.kWidth);
  } else {
    // No ledger would show a voucher without a date, while the totals would count it.
    if (!IsValidDate(row.sDate)) Fail(PostingError::kUnexpected, kNoDateSite);
    row.sZevAtno = VoucherSerial(image, request.kind, settings.infsf4);
  }
  return row;
}

}  // namespace

NumberSeries SeriesOfVoucher(const DenImage& image, const DenWriteRequest& request) {
  return {request.tiIsDnBn, SeriesVoucherType(request.tiIsNo, image.tiIsYt), image.tiMonth,
          image.tiMonthKbn};
}

FixedText<6> AssignVoucherNumber(const DenImage& image, const DenWriteRequest& request,
                                 const CDenNoCache& numbers) {
  const bool isNew = request.kind == VoucherKind::kNew || request.kind == VoucherKind::kReversal;
  int number = ParseVoucherNumber(image.sDno);
  // Numbers are drawn for new and reversal vouchers alone, and not for a privileged request; a
  // change keeps the number parsed above.
  if (isNew && request.tiIsSsBn != 0 && request.tiIsDnBn < kNoSeries && !request.IsPrivileged()) {
    const std::optional<DenNoEntry> counter = numbers.Find(SeriesOfVoucher(image, request));
    number = counter ? NextVoucherNumber(ParseVoucherNumber(counter->sDno)) : 0;
    // No later step misses the counter of the secondary journal, so a failed read would commit a 0.
    if (request.destination == Destination::kSecondaryJournal &&
        numbers.Error().code != static_cast<int>(DbStatus::kNoRow)) {
      Check(numbers.Error());
    }
  }
  // A negative number becomes 1, while the 0 of a missing counter is passed on as 0.
  return FormatVoucherNumber(number < 0 ? 1 : number);
}

WorkLines PrepareVoucher(const DenImage& image, const DenWriteRequest& request,
                         const WriteSettings& settings, const FixedText<6>& voucherNumber) {
  if (!IsKnown(request.destination)) Fail(PostingError::kUnexpected, kUnknownDestinationSite);
  const std::size_t count = CountUsedLines(image);
  if (count == 0) Fail(PostingError::kUnexpected, kNoLinesSite);

  // LastRowSerial yields a pointer to member, so the destination decides which serial column of
  // infsf0 is continued.
  std::int64_t serial = ParseSerial(settings.infsf0.*LastRowSerial(request.destination));
  DskfRecord shared = SharedColumns(image, request, settings);
  shared.sDno = voucherNumber;
  // With a last serial of 100 and three lines, all rows get sSatno 101 and siZgyo 3, while sAtno
  // runs 101, 102, 103 and sDgyo 1, 2, 3.
  shared.sSatno = FormatSerial(serial + 1);
  shared.siZgyo = static_cast<std::uint16_t>(count);

  WorkLines lines(count, WorkLine{shared, {}, {}});
  for (std::size_t i = 0; i < count; ++i) {
    DskfRecord& row = lines[i].row;
    row.sAtno = FormatSerial(++serial);
    row.sDgyo = FormatIntN(static_cast<std::int64_t>(i) + 1, row.sDgyo.kWidth);
    for (const Side side : kSides) {
      SideOf(lines[i], side).tiIsSys = image.lines[i].sides[side].IsPresent() ? 0 : 1;
    }
  }
  return lines;
}

void CopyHeaderToLines(const DenImage& image, const DenWriteRequest& request, const Stamps& stamps,
                       WorkLines& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    DskfRecord& row = lines[i].row;
    row.tiIsDk = image.tiIsDk;
    row.tiIsEk = image.tiIsEk;
    row.tiIsYt = image.tiIsYt;
    row.tiIsMk = image.tiIsMk;
    // This flag belongs to the single image line, unlike those around it, which all rows share.
    row.tiIsFsn = image.lines[i].tiIsFsn;
    row.tiKoBcd = request.tiIsKoBcd;
    StampNewRow(row, stamps);
  }
}

}  // namespace kiv
