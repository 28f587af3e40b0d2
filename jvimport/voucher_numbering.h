#pragma once

#include <optional>

#include "CMN_FILE/posting/den_image.h"
#include "CMN_FILE/posting/den_no_cache.h"
#include "CMN_FILE/records/infsf1.h"
#include "jvimport.h"

namespace kiv::jvimport {

/// Numbers the vouchers as the caller chose. The counters are a copy from the start of the import;
/// the writer advances the real ones.
class VoucherNumbering {
 public:
  VoucherNumbering(const JvImportNumbering& option, const Infsf1Record& settings,
                   CDenNoCache& counters);

  /// Leaves the number empty when the company has the writer assign it.
  void SetVoucherNumber(DenImage& image, std::optional<int> numberInFile);

  // One of the two ends each voucher.
  void KeepNumber();
  void GiveBackNumber();

 private:
  void NextVoucherNo(DenImage& image);

  int mode_;
  int nextOwnNumber_;
  const Infsf1Record& settings_;
  CDenNoCache& counters_;
  std::optional<NumberSeries> takenFrom_;
};

}  // namespace kiv::jvimport
