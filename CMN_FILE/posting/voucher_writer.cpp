/*
 * Carries out one voucher request as a sequence of removing, authorising and writing rows.
 * Settings and stamps are loaded first, and the request kind then selects the steps. These work
 * together through members: reading the old voucher leaves its rows, extra values and serial for
 * the new rows to take up. The journal also has tax rows and totals, which are added when a
 * voucher goes in and taken off when it comes out. A failure is thrown from the middle of the
 * work, so undoing earlier writes is left to the surrounding transaction.
 */
#include "CMN_FILE/posting/voucher_writer.h"

#include "CMN_FILE/posting/info_records.h"
#include "CMN_FILE/posting/line_groups.h"
#include "CMN_FILE/posting/post_totals.h"
#include "CMN_FILE/posting/prepare_voucher.h"
#include "CMN_FILE/posting/tax_lines.h"

namespace kiv {
namespace {

using enum VoucherKind;

constexpr ErrorSite kRemoveDestinationSite = WriterSite(1206);
constexpr ErrorSite kAuthoriseDestinationSite = WriterSite(1296);
constexpr ErrorSite kNoCounterSite = WriterSite(2899, "rinfsf5", Operation::kRead);

enum class StoredUse { kRemove, kAuthorise, kWithdraw };

// Nothing is refused unless the header uses authorisation and the stored row bears it. Authorising
// twice fails, withdrawing passes, and removal fails where the header's value is exactly 1 and the
// request is not exempt.
void CheckAuthorisation(const DskfRecord& stored, StoredUse use, const DenWriteRequest& request,
                        const Mhead1Record& header) {
  if (header.tiIsProof == 0 || stored.tiIsProof != 1) return;
  if (use == StoredUse::kAuthorise) Fail(PostingError::kAlreadyAuthorised, {});
  const bool exempt = request.kind == kAuthoriseAndPost || request.IsPrivileged();
  if (use == StoredUse::kRemove && header.tiIsProof == 1 && !exempt) {
    Fail(PostingError::kLockedByAuthorisation, {});
  }
}

// Done once at construction, so that reading, removing and authorising look in the table where the
// voucher still lies. WriteNew goes back to the journal for the new rows.
DenWriteRequest WithStoredDestination(DenWriteRequest request) {
  if (request.MovesIntoJournal()) request.destination = Destination::kAwaitingAuthorisation;
  return request;
}

}  // namespace

VoucherWriter::VoucherWriter(PostingTables& tables, const ExtraColumnLists& extra,
                             const DenImages& images, const DenWriteRequest& request)
    : tables_(tables),
      extra_(extra),
      images_(images),
      request_(WithStoredDestination(request)),
      resolver_(tables) {}

VoucherIdentity VoucherWriter::WriteVoucher() {
  LoadWriteSettings(tables_, settings_);
  LoadFixedAccounts(tables_, settings_);
  LoadGnb10Default(tables_, settings_);
  // Needs the header, so the settings must be loaded by now.
  stamps_ = MakeStamps(request_, images_, settings_.header);

  switch (request_.kind) {
    case kNew:
    case kReversal: WriteNew(); break;
    case kDelete: RemoveOld(); break;
    case kChange:
      // Removal comes first because the new rows may take over the old extra values and the serial
      // of the removed voucher.
      RemoveOld();
      WriteNew();
      break;
    case kAuthorise:
    case kWithdrawAuthorisation: SetAuthorisation(); break;
    case kAuthoriseAndPost:
      // Authorising first makes sure that the voucher is not authorised already. RemoveOld then
      // reads the rows again and meets the mark just set, which CheckAuthorisation lets pass for
      // this kind.
      SetAuthorisation();
      RemoveOld();
      WriteNew();
      break;
  }
  return identity_;
}

void VoucherWriter::WriteNew() {
  // Assigned once, so that the copy bears the number that the caller is told.
  identity_.sDno = AssignVoucherNumber(images_.newVoucher, request_, settings_.numbers);
  const WorkLines lines =
      WriteInto(request_.MovesIntoJournal() ? Destination::kJournal : request_.destination);
  // Taken from the main pass, as the lines of the secondary copy are discarded. There must be at
  // least one line.
  identity_.sZevAtno = lines.front().row.sZevAtno;
  if (request_.copyOption == CopyOption::kAlsoSecondary) WriteInto(Destination::kSecondaryJournal);
}

WorkLines VoucherWriter::WriteInto(Destination destination) {
  // The steps that make the rows take the table from the request that they are given.
  DenWriteRequest pass = request_;
  pass.destination = destination;
  WorkLines lines = PrepareLines(pass);
  InsertJournalRows(tables_, destination, lines, JournalValues());
  UpdateInformation(destination, lines);
  if (destination == Destination::kJournal) {
    // Builds the tax records that InsertZRows stores, so it has to run before it.
    ClassifyLines(images_.newVoucher, settings_, lines);
    InsertZRows(tables_, lines, extra_.taxLines);
    PostVoucherImage(tables_, settings_, lines, Posting::kAdd);
  }
  return lines;
}

WorkLines VoucherWriter::PrepareLines(const DenWriteRequest& pass) {
  const DenImage& image = images_.newVoucher;
  WorkLines lines = PrepareVoucher(image, pass, settings_, identity_.sDno);
  // Fills in the amounts from which the groups below are balanced, so it cannot move behind them.
  resolver_.ResolveLineCodes(image, pass.destination, settings_, lines);
  // The image's own groups may be older than its amounts.
  for (const DenLineGroup& group : BuildBalancedGroups(lines)) {
    NumberGroupLines(group, lines);
    FillCounterAccounts(group, lines);
    ProcessGroupSides(group, lines);
  }
  CopyHeaderToLines(image, pass, stamps_, lines);
  for (WorkLine& line : lines) line.row.sPreAtno = sPreAtno_;
  return lines;
}

// The columns are always the caller's; the choice is between the stored values and the caller's.
// Stored values exist only once ReadStored has run, so RemoveOld must come before the rows are
// written.
ExtraColumnList VoucherWriter::JournalValues() const {
  // A voucher that leaves rdskf0k keeps its values, unless an ordinary caller brings others, so
  // that posting it never blanks what was entered with it.
  const bool keepsStored =
      request_.IsPrivileged() || (request_.MovesIntoJournal() && extra_.journal.values.empty());
  return {extra_.journal.columns, keepsStored ? stored_.extraValues : extra_.journal.values};
}

void VoucherWriter::UpdateInformation(Destination destination, const WorkLines& lines) {
  ComputeInfoUpdates(destination, lines, settings_);
  // The secondary copy bears the same number as the main one, so it must not advance the counter
  // again. A voucher without a series has no counter to advance.
  const bool counts =
      destination != Destination::kSecondaryJournal && request_.tiIsDnBn != kNoSeries;
  if (counts) {
    counter_ = settings_.numbers.Find(SeriesOfVoucher(images_.newVoucher, request_));
    if (counter_) counter_ = AdvanceCounter(*counter_, identity_.sDno);
  }
  UpdateInfoRecords(tables_, settings_, counter_);
  // Checked after the information records are written, so a missing counter fails the request with
  // those updates already made.
  if (counts && !counter_) Fail(DbStatus::kNoRow, kNoCounterSite);
}

void VoucherWriter::RemoveOld() {
  const Destination destination = request_.destination;
  if (!IsKnown(destination)) Fail(PostingError::kUnexpected, kRemoveDestinationSite);
  const DskfRecord& first = ReadStored(images_.oldVoucher, PostingError::kGoneBeforeRemoving);
  CheckAuthorisation(first, StoredUse::kRemove, request_, settings_.header);

  WorkLines& lines = stored_.lines;
  // Outside the journal there are no tax rows or totals to undo, and passing no stamps means that
  // no history is written.
  if (destination != Destination::kJournal) {
    return DeleteJournalRows(tables_, destination, lines, nullptr);
  }
  // Set for journal vouchers alone; PrepareLines puts it on the rows that replace them, and it
  // stays blank otherwise.
  sPreAtno_ = first.sSatno;
  DeleteZRows(tables_, lines, settings_.KeepsHistory());
  DeleteJournalRows(tables_, destination, lines, settings_.KeepsHistory() ? &stamps_ : nullptr);
  // Stored rows lack what their accounts tell, and taking off the totals needs it. The rows are
  // deleted by now, but `lines` still holds them in memory.
  resolver_.ResolveStoredAccounts(images_.oldVoucher, lines);
  PostVoucherImage(tables_, settings_, lines, Posting::kTakeOff);
}

void VoucherWriter::SetAuthorisation() {
  if (request_.destination != Destination::kAwaitingAuthorisation) {
    Fail(PostingError::kUnexpected, kAuthoriseDestinationSite);
  }
  const bool withdraws = request_.kind == kWithdrawAuthorisation;
  // The voucher is found by the serial in the new image here, whereas RemoveOld goes by the old
  // one.
  const DskfRecord& first =
      ReadStored(images_.newVoucher, withdraws ? PostingError::kGoneBeforeWithdrawing
                                               : PostingError::kGoneBeforeAuthorising);
  CheckAuthorisation(first, withdraws ? StoredUse::kWithdraw : StoredUse::kAuthorise, request_,
                     settings_.header);
  // For a withdrawal this stamp is empty, which clears the mark instead of setting it.
  MarkAuthorisation(tables_, stored_.lines, stamps_.authorisation);
}

// The reference points into `stored_` and ends with the next call, which replaces the rows. The
// stored `sZevAtno` becomes part of the result, so requests that write no new rows return it too;
// WriteNew later overwrites it with that of the new rows.
const DskfRecord& VoucherWriter::ReadStored(const DenImage& image, PostingError whenGone) {
  stored_ = ReadVoucherRows(tables_, request_.destination, image.StoredSerial(), whenGone);
  const DskfRecord& first = stored_.lines.front().row;
  identity_.sZevAtno = first.sZevAtno;
  return first;
}

}  // namespace kiv
