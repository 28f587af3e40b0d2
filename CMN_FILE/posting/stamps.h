#pragma once

#include "CMN_FILE/posting/den_image.h"
#include "CMN_FILE/records/dskf.h"

namespace kiv {

/// When something was done and by whom, as the rows hold it.
struct Stamp {
  Date date;
  Time time;
  FixedText<36> userName;
};

/// The values of `tiIsDelEk`.
enum class DeletionCode : std::uint8_t { kChanged = 100, kDeleted = 200, kNotRemoved = 250 };

/// What one request leaves on the rows that it writes and on the history of those it removes.
struct Stamps {
  const Stamp& Latest() const { return change.date.empty() ? entry : change; }

  Stamp entry;
  Stamp change;
  Stamp authorisation;
  DeletionCode deletionCode = DeletionCode::kNotRemoved;
  FixedText<10> sAkaAtno;  ///< The voucher that this one reverses.
};

/// Fails for an unknown voucher kind.
Stamps MakeStamps(const DenWriteRequest& request, const DenImages& images,
                  const Mhead1Record& header);

void StampNewRow(DskfRecord& row, const Stamps& stamps);
/// An empty stamp withdraws the authorisation.
void StampAuthorisation(DskfRecord& row, const Stamp& stamp);
/// The history copy of a removed row.
DskfRecord BuildLogRow(DskfRecord row, const Stamps& stamps);

}  // namespace kiv
