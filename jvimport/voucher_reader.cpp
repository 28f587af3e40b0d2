/*
 * Builds one voucher at a time by looking at the pending record and taking it only if it still
 * belongs to the voucher. Lines are checked up to the first error; the rest are collected
 * unchecked, in batches. After a rejected voucher the caller must call ReadMoreLines until it
 * returns no lines, or the remainder would be read as a new voucher.
 */
#include "jvimport/voucher_reader.h"

#include "jvimport/line_checks.h"
#include "jvimport/voucher_checks.h"

namespace kiv::jvimport {
namespace {

constexpr std::uint8_t kImportedSource = 11;
constexpr std::size_t kLinesPerBatch = 1000;

}  // namespace

VoucherReader::Status VoucherReader::ReadVoucher(Voucher& voucher) {
  voucher = {};
  voucher.images.newVoucher.tiIsMk = kImportedSource;
  Next next = Next::kSameVoucher;
  while ((next = LookAhead(voucher.lines.empty())) == Next::kSameVoucher) {
    // The check has to come before TakeLine, as it reads the record that is still pending.
    voucher.rejection = CheckRecord(reader_.Pending(), voucher);
    voucher.lines.push_back(reader_.TakeLine());
    if (!voucher.rejection) continue;
    if (voucher.rejection->error == LineError::kDatabaseFailure) return Status::kFailed;
    // The line is already stored, so its position counts from 1.
    voucher.errorLine = voucher.lines.size();
    return AppendUncheckedLines(voucher.lines);
  }
  if (next == Next::kFailed) return Status::kFailed;
  if (voucher.lines.empty()) return Status::kEndOfFile;
  voucher.rejection = CheckVoucherBalance(voucher.images.newVoucher);
  return Status::kRead;
}

VoucherReader::Status VoucherReader::ReadMoreLines(std::vector<std::string>& lines) {
  lines.clear();
  return AppendUncheckedLines(lines);
}

VoucherReader::Status VoucherReader::AppendUncheckedLines(std::vector<std::string>& lines) {
  Next next = Next::kSameVoucher;
  // The size is tested first, so a full batch leaves the next line to the following call.
  while (lines.size() < kLinesPerBatch && (next = LookAhead(false)) == Next::kSameVoucher) {
    lines.push_back(reader_.TakeLine());
  }
  return next == Next::kFailed ? Status::kFailed : Status::kRead;
}

VoucherReader::Next VoucherReader::LookAhead(bool isFirstLine) {
  const ReadStatus status = reader_.ReadRecord();
  if (status == ReadStatus::kFileError) {
    reader_.Error().ShowError();
    return Next::kFailed;
  }
  // The first line may start a voucher without ending it; otherwise no voucher could ever begin.
  const bool ended =
      status == ReadStatus::kEndOfFile || (!isFirstLine && reader_.Pending().StartsVoucher());
  return ended ? Next::kVoucherEnded : Next::kSameVoucher;
}

Verdict VoucherReader::CheckRecord(const Record& record, Voucher& voucher) {
  if (!record.fitsLayout) return Rejection{LineError::kFieldCount};
  ConvertedLine line;
  if (Verdict verdict = line.ConvertLine(record.fields, reader_.Layout(), voucher.extraValues)) {
    return verdict;
  }
  DenImage& image = voucher.images.newVoucher;
  if (image.lines.size() == DenImage::kMostLines) return Rejection{LineError::kTooManyLines};
  // The header and the number in the file come from the first line alone.
  if (image.lines.empty()) {
    if (!line.IsBlank(Field::kNumber)) voucher.numberInFile = line.Number(Field::kNumber);
    if (Verdict verdict = CheckVoucherDate(line, company_, image)) return verdict;
    if (Verdict verdict = CheckVoucherKinds(line, image)) return verdict;
  }
  image.lines.emplace_back();
  return LineCheck(line, image, company_, work_, dbError_).CheckLine();
}

}  // namespace kiv::jvimport
