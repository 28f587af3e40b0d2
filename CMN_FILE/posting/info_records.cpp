/*
 * Carries the serials and a receipt's or payment's account forward once a voucher is written, and
 * then stores them. ComputeInfoUpdates changes only the records held in `settings`, and
 * UpdateInfoRecords writes those same records to their tables, so it has to run second. The number
 * counter travels apart: AdvanceCounter returns a new entry, which is stored only if the caller
 * passes it on.
 */
#include "CMN_FILE/posting/info_records.h"

#include "CMN_FILE/posting/serials.h"
#include "CMN_FILE/posting/table_use.h"

namespace kiv {
namespace {

constexpr WriteLines kInfsf0Lines{2941, 2948};
constexpr WriteLines kInfsf1Lines{2957, 2964};
constexpr WriteLines kInfsf4Lines{2975, 2982};

// The values of `tiIsDk`.
constexpr std::uint8_t kReceiptForm = 1;
constexpr std::uint8_t kPaymentForm = 2;

// Compares the serials as numbers and never lowers `highest`, so a voucher written under an older
// serial leaves it alone.
void RaiseTo(const Serial& used, Serial& highest) {
  if (ParseSerial(used) > ParseSerial(highest)) highest = FormatSerial(ParseSerial(used));
}

template <typename Set>
void RewriteFirstRow(Set& set, const typename Set::Record& record, CDbErrorInfo& dbError,
                     std::string_view dataName, WriteLines lines) {
  const TableUse table(set);
  Check(table->OpenAll(&dbError), WriterSite(lines.open, dataName, Operation::kUpdate));
  table->SetRecordStruct(record);
  Check(table->UpdateRow(&dbError), WriterSite(lines.write, dataName, Operation::kUpdate));
}

}  // namespace

void ComputeInfoUpdates(Destination destination, const WorkLines& lines, WriteSettings& settings) {
  // There must be at least one line. The last one speaks for all, so serials have to ascend
  // through the lines.
  const DskfRecord& first = lines.front().row;
  const DskfRecord& last = lines.back().row;
  RaiseTo(last.sAtno, settings.infsf0.*LastRowSerial(destination));
  if (destination != Destination::kSecondaryJournal) {
    RaiseTo(last.sZevAtno, settings.infsf4.sZevAtno);
  }

  Infsf1Record& forms = settings.infsf1;
  // Any other form leaves both remembered accounts as they were.
  if (first.tiIsDk == kReceiptForm) {
    forms.sNkBncd = first.sKrBncd;
    forms.sNkSncd = first.sKrSncd;
    forms.sNkHncd = first.sKrHncd;
  } else if (first.tiIsDk == kPaymentForm) {
    forms.sSkBncd = first.sKsBncd;
    forms.sSkSncd = first.sKsSncd;
    forms.sSkHncd = first.sKsHncd;
  }
}

// With the counter at 120, voucher 125 moves it to 125 and voucher 90 leaves it. Once it stands at
// `kLastVoucherNumber`, whatever number comes next is taken, which lets the numbering start again
// from a low one.
DenNoEntry AdvanceCounter(DenNoEntry counter, const FixedText<6>& voucherNumber) {
  const int last = ParseVoucherNumber(counter.sDno);
  if (last == kLastVoucherNumber || ParseVoucherNumber(voucherNumber) > last) {
    counter.sDno = voucherNumber;
  }
  return counter;
}

void UpdateInfoRecords(PostingTables& tables, WriteSettings& settings,
                       const std::optional<DenNoEntry>& counter) {
  RewriteFirstRow(tables.infsf0, settings.infsf0, tables.dbError, "RINFSF0", kInfsf0Lines);
  RewriteFirstRow(tables.infsf1, settings.infsf1, tables.dbError, "RINFSF1", kInfsf1Lines);
  RewriteFirstRow(tables.infsf4, settings.infsf4, tables.dbError, "RINFSF4", kInfsf4Lines);
  if (counter) settings.numbers.WriteEntry(*counter, tables.infsf5, tables.dbError);
}

}  // namespace kiv
