/*
 * Works out when and by whom a voucher was entered, changed and authorised, and copies that onto
 * rows. MakeStamps derives one set of stamps from the request kind, the clock and the images; the
 * other functions spread that set over new rows, over rows whose authorisation changes and over
 * history copies. An empty date means throughout that the thing has not been done, whatever the
 * time and the name hold.
 */
#include "CMN_FILE/posting/stamps.h"

#include "CMN_FILE/posting/failure.h"
#include "CMN_FILE/text/numbers.h"

namespace kiv {
namespace {

constexpr ErrorSite kUnknownKindSite = WriterSite(1095);

FixedText<36> Padded(const FixedText<36>& name) {
  return FixedText<36>(TrimRightPad(name.view(), name.kWidth));
}

bool IsGiven(const DenImageStamp& stamp) { return !IsBlankField(stamp.date.year.raw()); }

// The time is read as three pairs of digits, so "093015" gives 9, 30 and 15. A date that cannot be
// converted becomes an empty one, and the stamp then counts as not given.
Stamp FromImage(const DenImageStamp& stamp, const Mhead1Record& header) {
  const auto part = [&](std::size_t index) {
    return static_cast<int>(ParseIntN(stamp.time.raw().substr(2 * index), 2));
  };
  // A missing date would otherwise be read as one in the year 2000.
  const Date date = IsGiven(stamp) ? FromEraYear(stamp.date, header).value_or(Date()) : Date();
  return {date, MakeTime(part(0), part(1), part(2)), Padded(stamp.userName)};
}

void Put(const Stamp& stamp, Date& date, Time& time, FixedText<36>& userName) {
  date = stamp.date;
  time = stamp.time;
  userName = stamp.userName;
}

// Without a change the sA columns stay empty and the sE columns repeat the entry stamp.
void PutChangeAndLatest(const Stamps& stamps, DskfRecord& row) {
  Put(stamps.change, row.sAdate, row.sAtime, row.sAUserNm);
  Put(stamps.Latest(), row.sEdate, row.sEtime, row.sEUserNm);
}

}  // namespace

Stamps MakeStamps(const DenWriteRequest& request, const DenImages& images,
                  const Mhead1Record& header) {
  const DenImage& voucher = images.newVoucher;
  const DenImage& old = images.oldVoucher;
  // Taken once, so that the stamps set by one request agree with each other.
  const Stamp now{GetTodayDate(), GetNowTime(), Padded(request.userName)};
  Stamps stamps;
  const auto keepEarlierStamps = [&] {
    stamps.entry = FromImage(voucher.entryStamp, header);
    // Skipped without a change date, so that the time and the name stay empty too.
    if (IsGiven(voucher.changeStamp)) stamps.change = FromImage(voucher.changeStamp, header);
    stamps.sAkaAtno = old.sAkaAtno;
  };

  switch (request.kind) {
    case VoucherKind::kNew: stamps.entry = now; break;
    case VoucherKind::kReversal:
      stamps.entry = now;
      // The reversed voucher is named by its journal serial, and under this setting alone; a
      // voucher from another table leaves the column blank.
      if (header.tiIsRireki == 1 && old.tiDenDest == Destination::kJournal) {
        stamps.sAkaAtno = old.StoredSerial();
      }
      break;
    case VoucherKind::kDelete:
    case VoucherKind::kChange:
      stamps.deletionCode =
          request.kind == VoucherKind::kDelete ? DeletionCode::kDeleted : DeletionCode::kChanged;
      // A privileged request carries the earlier stamps on and leaves no trace of its own. An
      // ordinary one keeps the entry stamp and records itself as the change.
      if (request.IsPrivileged()) {
        keepEarlierStamps();
        stamps.authorisation = FromImage(old.authorisationStamp, header);
      } else {
        stamps.entry = FromImage(voucher.entryStamp, header);
        stamps.change = now;
      }
      break;
    case VoucherKind::kAuthorise: stamps.authorisation = now; break;
    // The authorisation stamp stays empty, which StampAuthorisation takes as a withdrawal.
    case VoucherKind::kWithdrawAuthorisation: break;
    case VoucherKind::kAuthoriseAndPost:
      keepEarlierStamps();
      stamps.authorisation = now;
      break;
    default: Fail(PostingError::kUnexpected, kUnknownKindSite);
  }
  return stamps;
}

void StampNewRow(DskfRecord& row, const Stamps& stamps) {
  Put(stamps.entry, row.sNdate, row.sNtime, row.sNUserNm);
  PutChangeAndLatest(stamps, row);
  Put(stamps.authorisation, row.sPdate, row.sPtime, row.sPUserNm);
  row.tiIsDelEk = static_cast<std::uint8_t>(DeletionCode::kNotRemoved);
  row.sAkaAtno = stamps.sAkaAtno;
}

// The flag is derived from the stamp's date, so that the two cannot disagree.
void StampAuthorisation(DskfRecord& row, const Stamp& stamp) {
  row.tiIsProof = stamp.date.empty() ? 0 : 1;
  Put(stamp, row.sPdate, row.sPtime, row.sPUserNm);
}

// Works on a copy, so the caller's row keeps its stamps. The old change stamp has to move to the
// entry columns before the new one overwrites it: a voucher entered on Monday, changed on
// Wednesday and deleted on Friday leaves a history row with Wednesday as entry and Friday as
// change. A row that was never changed keeps its entry stamp.
DskfRecord BuildLogRow(DskfRecord row, const Stamps& stamps) {
  // The entry stamp of a history row tells since when that version had been in force.
  if (IsValidDate(row.sAdate)) {
    Put({row.sAdate, row.sAtime, row.sAUserNm}, row.sNdate, row.sNtime, row.sNUserNm);
  }
  PutChangeAndLatest(stamps, row);
  row.tiIsDelEk = static_cast<std::uint8_t>(stamps.deletionCode);
  return row;
}

}  // namespace kiv
