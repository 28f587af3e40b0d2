#pragma once

#include <cstdint>

#include "jvimport/log_files.h"
#include "jvimport/progress_window.h"
#include "jvimport/voucher_numbering.h"
#include "jvimport/voucher_reader.h"

namespace kiv::jvimport {

enum class LoopEnd { kEndOfFile, kAborted, kFailed };

struct LineCounts {
  std::uint32_t accepted = 0;
  std::uint32_t rejected = 0;
};

/// Writes or rejects one voucher after the other. Each is a transaction of its own, so whatever
/// ends the loop leaves the earlier ones written.
class ImportLoop {
 public:
  struct Members {
    CImportProgressDlg& progress;
    VoucherReader& vouchers;
    VoucherNumbering& numbering;
    CDenWork& work;
    const ColumnLists& extraColumns;
    LogFiles& logFiles;
    LineCounts& counts;
  };

  ImportLoop(const Members& job, const DenWriteRequest& request) : job_(job), request_(request) {}

  /// A failure stays recorded in the work area or in the application object.
  LoopEnd Run();

 private:
  int CallEngine(WriteMode mode, DenImages& images);
  LoopEnd ImportEach();
  bool Accept(Voucher& voucher);
  bool Reject(Voucher& voucher, const Rejection& rejection);

  Members job_;
  DenWriteRequest request_;
  std::uint32_t voucherCount_ = 0;
  bool voucherWritten_ = false;
};

}  // namespace kiv::jvimport
