#pragma once

#include <optional>
#include <string>
#include <vector>

#include "CMN_FILE/posting/den_work.h"
#include "jvimport/company_info.h"
#include "jvimport/den_reader.h"
#include "jvimport/line_error.h"

namespace kiv::jvimport {

/// One voucher of the file: from a line whose first field is "*" up to the next such line.
struct Voucher {
  DenImages images;                ///< Only the new one is filled.
  std::vector<std::string> lines;  ///< As read; of a long rejected voucher only a batch.
  ByList<std::string> extraValues;
  std::optional<int> numberInFile;
  Verdict rejection;  ///< The first error; the lines after it are not checked.
  std::size_t errorLine = 0;
};

/// Reads the file voucher by voucher and checks each. A failure is shown or recorded here.
class VoucherReader {
 public:
  enum class Status { kRead, kEndOfFile, kFailed };

  VoucherReader(CDenReader& reader, const CompanyInfo& company, CDenWork& work,
                CDbErrorInfo& dbError)
      : reader_(reader), company_(company), work_(work), dbError_(dbError) {}

  Status ReadVoucher(Voucher& voucher);

  /// Replaces the lines by the next batch of a rejected voucher, and by none once it has ended, so
  /// that memory does not grow with a file that lacks its separators.
  Status ReadMoreLines(std::vector<std::string>& lines);

 private:
  enum class Next { kSameVoucher, kVoucherEnded, kFailed };

  Next LookAhead(bool isFirstLine);
  Status AppendUncheckedLines(std::vector<std::string>& lines);
  Verdict CheckRecord(const Record& record, Voucher& voucher);

  CDenReader& reader_;
  const CompanyInfo& company_;
  CDenWork& work_;
  CDbErrorInfo& dbError_;
};

}  // namespace kiv::jvimport
