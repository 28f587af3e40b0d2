/*
 * Inserts, reads back, deletes and stamps one voucher's rows in the table its destination selects,
 * with the tax lines in a table of their own. For a removal, ReadVoucherRows supplies the lines,
 * DeleteZRows completes them with their stored tax lines, and DeleteJournalRows takes out the rows
 * themselves. A step that fails throws at once and undoes nothing, so rows handled before it stay
 * changed until the surrounding transaction is rolled back.
 */
#include "CMN_FILE/posting/journal_rows.h"

#include "CMN_FILE/db/sql_text.h"
#include "CMN_FILE/posting/serials.h"
#include "CMN_FILE/posting/table_use.h"

namespace kiv {
namespace {

using enum Operation;

// The numbers here go into the error record to tell which step failed; they are not lines of this
// file. A pair has one number for opening the table and one for writing or deleting.
constexpr WriteLines kInsertLines{2623, 2642};
constexpr int kNoVoucherLine = 3318;
constexpr int kRowsMissingLine = 3339;
constexpr int kBrokenVoucherLine = 3421;
constexpr ErrorSite kTaxReadSite = WriterSite(3695, "rdskz01", kRead);
constexpr WriteLines kTaxHistoryLines{3707, 3719};
constexpr ErrorSite kTaxDeleteSite = WriterSite(3731, "rdskz01", kDelete);
constexpr WriteLines kDeleteLines{3832, 3886};
constexpr WriteLines kHistoryLines{3853, 3873};
constexpr ErrorSite kNoDeletionCodeSite = WriterSite(3868, "rlog01d", kInsert);
constexpr ErrorSite kMarkOpenSite = WriterSite(4691, "rdskf0k", kOpen);
constexpr ErrorSite kMarkNextSite = WriterSite(4691, "rdskf0k", kUpdate);
constexpr ErrorSite kMarkUpdateSite = WriterSite(4743, "rdskf0k", kUpdate);
constexpr WriteLines kTaxInsertLines{4805, 4813};

struct JournalTable {
  CBDskf& set;
  std::string_view dataName;
};

// Whatever is neither of the first two destinations falls through to rdskf0j, so a new destination
// needs a branch of its own.
JournalTable TableOf(PostingTables& tables, Destination destination) {
  if (destination == Destination::kJournal) return {tables.journal, "rdskf01"};
  if (destination == Destination::kAwaitingAuthorisation) return {tables.awaiting, "rdskf0k"};
  return {tables.secondary, "rdskf0j"};
}

// The column is compared as text, so the serial is first brought into the form that FormatSerial
// gives.
std::string VoucherFilter(const Serial& serial) {
  return "sSatno = " + SqlLiteral(FormatSerial(ParseSerial(serial)).view());
}

}  // namespace

void InsertJournalRows(PostingTables& tables, Destination destination, const WorkLines& lines,
                       const ExtraColumnList& extra) {
  const auto [set, dataName] = TableOf(tables, destination);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    InsertOneRow(set, lines[i].row, extra.ValuesOfLine(i), tables.dbError, dataName, kInsertLines);
  }
}

void InsertZRows(PostingTables& tables, const WorkLines& lines, const ExtraColumnList& extra) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].IsTaxed()) continue;
    InsertOneRow(tables.taxLines, lines[i].taxLine, extra.ValuesOfLine(i), tables.dbError,
                 "rdskz01", kTaxInsertLines);
  }
}

StoredVoucher ReadVoucherRows(PostingTables& tables, Destination destination, const Serial& serial,
                              PostingError whenGone) {
  const TableUse table(TableOf(tables, destination).set);
  const auto failIf = [&](bool condition, int line, Operation operation) {
    if (condition) Fail(whenGone, WriterSite(line, table->TableName(), operation));
  };

  // The order by `sDgyo` matters, because the loop below expects the rows as 1, 2, 3 and so on.
  DbStatus status = table->OpenWhere(VoucherFilter(serial), "sSatno , sDgyo", &tables.dbError);
  // Only a missing voucher is caught here. After another error the status check in the loop's
  // first pass throws at the latest, also with `whenGone`.
  failIf(status == DbStatus::kNoRow, kNoVoucherLine, kOpen);
  // The first row's `siZgyo` tells how many rows the voucher must have.
  const std::size_t count = table->GetRecordStruct().siZgyo;
  // Under a count of 0 nothing would be removed, and yet the removal would succeed.
  failIf(count == 0 || count > DenImage::kMostLines, kBrokenVoucherLine, kNextRow);

  StoredVoucher voucher;
  for (std::size_t number = 1; number <= count; ++number) {
    if (number > 1) status = table->MoveNextRow(&tables.dbError);
    // If `siZgyo` is 5 and only three rows exist, the move to number 4 ends the rows and fails
    // here. If just the fifth is missing, the next check catches it; the error code is the same
    // and only the recorded place differs.
    failIf(status == DbStatus::kEndOfRows && number < count, kRowsMissingLine, kNextRow);
    const DskfRecord row = table->GetRecordStruct();
    failIf(status != DbStatus::kOk || std::cmp_not_equal(ParseInt(row.sDgyo.view()), number),
           kBrokenVoucherLine, kNextRow);
    // Only the row is filled in; the tax line stays blank until DeleteZRows reads it.
    voucher.lines.push_back({row, {}, {}});
    // Appending in row order gives the back-to-back layout that ExtraColumnList cuts up by line
    // index.
    voucher.extraValues += table->FormatColumnValues();
  }
  return voucher;
}

void DeleteZRows(PostingTables& tables, WorkLines& lines, bool keepHistory) {
  for (WorkLine& line : lines) {
    if (!line.IsTaxed()) continue;
    DskzRecord key;
    key.sSatno = line.row.sSatno;
    key.sDgyo = line.row.sDgyo;
    const TableUse table(tables.taxLines);
    // A taxed line without a stored tax line is a failure, not something to pass over.
    Check(table->OpenByKey(key, kKeyVoucherLine, &tables.dbError), kTaxReadSite);
    line.taxLine = table->GetRecordStruct();
    // The copy has to come before the deletion, while the stored row and its additional column
    // values can still be read.
    if (keepHistory) {
      InsertOneRow(tables.taxLineHistory, line.taxLine, table->FormatColumnValues(), tables.dbError,
                   "rlog01z", kTaxHistoryLines);
    }
    Check(table->DeleteRow(&tables.dbError), kTaxDeleteSite);
  }
}

void DeleteJournalRows(PostingTables& tables, Destination destination, const WorkLines& lines,
                       const Stamps* history) {
  const auto [set, dataName] = TableOf(tables, destination);
  for (const WorkLine& line : lines) {
    const TableUse table(set);
    Check(table->OpenByKey(line.row, kKeyRowSerial, &tables.dbError),
          WriterSite(kDeleteLines.open, dataName, kRead));
    if (history != nullptr) {
      // A history row must say whether its row was deleted or changed.
      if (history->deletionCode == DeletionCode::kNotRemoved) {
        Fail(PostingError::kUnexpected, kNoDeletionCodeSite);
      }
      // The copy is built from the row just read from the table, not from the caller's `lines`.
      InsertOneRow(tables.journalHistory, BuildLogRow(table->GetRecordStruct(), *history),
                   table->FormatColumnValues(), tables.dbError, "rlog01d", kHistoryLines);
    }
    Check(table->DeleteRow(&tables.dbError), WriterSite(kDeleteLines.write, dataName, kDelete));
  }
}

void MarkAuthorisation(PostingTables& tables, const WorkLines& lines, const Stamp& stamp) {
  const TableUse table(tables.awaiting);
  // The filter compares `sSatno` with the first line's `sAtno`, so the two must be equal on a
  // voucher's first row. Finding no row at all fails in the check below.
  DbStatus status =
      table->OpenWhere(VoucherFilter(lines.front().row.sAtno), "sSatno , sAtno", &tables.dbError);
  Check(status, kMarkOpenSite);
  for (; status != DbStatus::kEndOfRows; status = table->MoveNextRow(&tables.dbError)) {
    Check(status, kMarkNextSite);
    // Each row is read afresh and only stamped, so nothing else in the caller's `lines` reaches
    // the table.
    DskfRecord row = table->GetRecordStruct();
    StampAuthorisation(row, stamp);
    table->SetRecordStruct(row);
    Check(table->UpdateRow(&tables.dbError), kMarkUpdateSite);
  }
}

}  // namespace kiv
