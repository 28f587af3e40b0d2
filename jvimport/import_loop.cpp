#include "jvimport/import_loop.h"

#include <utility>

#include "CMN_FILE/app/common_app.h"

namespace kiv::jvimport {
namespace {

/// Gives every side the voucher's fixed department, when it has one.
void PrepareVoucher(DenImage& image) {
  if (image.sKoBnUcd.empty()) return;
  for (DenImageLine& line : image.lines) {
    for (const Side side : kSides) {
      DenImageSide& entry = line.sides[side];
      if (!entry.IsPresent()) continue;
      entry.sBnUcd = image.sKoBnUcd;
      entry.department = image.fixedDepartment;
    }
  }
}

std::uint32_t LineCount(const Voucher& voucher) {
  return static_cast<std::uint32_t>(voucher.lines.size());
}

}  // namespace

LoopEnd ImportLoop::Run() {
  DenImages none;
  if (CallEngine(WriteMode::kOpen, none) != 0) return LoopEnd::kFailed;
  const LoopEnd end = ImportEach();
  const bool closed = CallEngine(WriteMode::kClose, none) == 0;
  return closed ? end : LoopEnd::kFailed;
}

int ImportLoop::CallEngine(WriteMode mode, DenImages& images) {
  // The job shows the work area's error once, after the loop has closed the engine.
  constexpr bool kShowError = false;
  // The record sets stay open from kOpen to kClose, and the first write defines the additional
  // columns on them. Every voucher brings the job's column lists, and a failed write ends the
  // loop, so the columns are defined exactly when a voucher has been written.
  const bool columnsDefined = voucherWritten_;
  return job_.work.WriteDen(mode, images, request_, kShowError, columnsDefined);
}

LoopEnd ImportLoop::ImportEach() {
  Voucher voucher;
  while (job_.progress.Step()) {
    switch (job_.vouchers.ReadVoucher(voucher)) {
      case VoucherReader::Status::kEndOfFile: return LoopEnd::kEndOfFile;
      case VoucherReader::Status::kFailed: return LoopEnd::kFailed;
      case VoucherReader::Status::kRead: break;
    }
    ++voucherCount_;
    job_.numbering.SetVoucherNumber(voucher.images.newVoucher, voucher.numberInFile);
    if (!(voucher.rejection ? Reject(voucher, *voucher.rejection) : Accept(voucher))) {
      return LoopEnd::kFailed;
    }
  }
  return LoopEnd::kAborted;
}

bool ImportLoop::Accept(Voucher& voucher) {
  CDenWork& work = job_.work;
  DenImage& image = voucher.images.newVoucher;
  if (work.BuildLineGroups(image) != 0) return false;
  image.tiDenDest = request_.destination;
  request_.tiIsKoBcd = image.tiKoBcd ? 1 : 0;
  PrepareVoucher(image);
  work.SetExtraColumns({job_.extraColumns.journal, voucher.extraValues.journal},
                       {job_.extraColumns.taxLines, voucher.extraValues.taxLines});
  if (CallEngine(WriteMode::kWrite, voucher.images) != 0) return false;
  voucherWritten_ = true;
  job_.numbering.KeepNumber();
  job_.counts.accepted += LineCount(voucher);
  return job_.logFiles.WriteResultFiles(VoucherOutcome::kAccepted, {}, voucher.lines, work.Error());
}

bool ImportLoop::Reject(Voucher& voucher, const Rejection& rejection) {
  job_.numbering.GiveBackNumber();
  std::string message =
      FormatLineError(rejection, {voucherCount_, voucher.errorLine}, GetCommonApp().mainConnection);
  while (!voucher.lines.empty()) {
    job_.counts.rejected += LineCount(voucher);
    if (!job_.logFiles.WriteResultFiles(VoucherOutcome::kRejected, std::exchange(message, {}),
                                        voucher.lines, job_.work.Error()) ||
        job_.vouchers.ReadMoreLines(voucher.lines) == VoucherReader::Status::kFailed) {
      return false;
    }
  }
  return true;
}

}  // namespace kiv::jvimport
