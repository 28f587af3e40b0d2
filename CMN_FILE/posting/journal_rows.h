#pragma once

#include <string>

#include "CMN_FILE/posting/failure.h"
#include "CMN_FILE/posting/posting_tables.h"
#include "CMN_FILE/posting/stamps.h"
#include "CMN_FILE/posting/work_line.h"

// Puts a voucher's rows and tax lines into their tables, and takes them out again.
namespace kiv {

void InsertJournalRows(PostingTables& tables, Destination destination, const WorkLines& lines,
                       const ExtraColumnList& extra);
void InsertZRows(PostingTables& tables, const WorkLines& lines, const ExtraColumnList& extra);

struct StoredVoucher {
  WorkLines lines;
  std::string extraValues;  ///< A value block for each line.
};

/// Fails with `whenGone` unless the whole voucher is there.
StoredVoucher ReadVoucherRows(PostingTables& tables, Destination destination,
                              const FixedText<10>& serial, PostingError whenGone);

/// Leaves the tax lines in `lines` as they were stored, which is what the totals were given.
void DeleteZRows(PostingTables& tables, WorkLines& lines, bool keepHistory);
/// Makes history copies with these stamps, unless they are null.
void DeleteJournalRows(PostingTables& tables, Destination destination, const WorkLines& lines,
                       const Stamps* history);

/// Stamps every row of a voucher in rdskf0k; an empty stamp withdraws the authorisation.
void MarkAuthorisation(PostingTables& tables, const WorkLines& lines, const Stamp& stamp);

}  // namespace kiv
