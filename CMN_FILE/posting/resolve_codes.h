#pragma once

#include "CMN_FILE/posting/den_image.h"
#include "CMN_FILE/posting/master_caches.h"
#include "CMN_FILE/posting/work_line.h"
#include "CMN_FILE/posting/write_settings.h"

namespace kiv {

/// The masters as they stand inside one voucher's transaction. It has caches of its own, because
/// those that filled the image could never show that a master has changed since.
class CodeResolver {
 public:
  explicit CodeResolver(PostingTables& tables) : masters_(tables, error_) {}

  /// Fills in the internal codes, the amounts and the texts. Fails when a master is gone, or
  /// differs from the one that the image was checked against.
  void ResolveLineCodes(const DenImage& image, Destination destination,
                        const WriteSettings& settings, WorkLines& lines);

  /// Adds to stored lines what only their accounts tell: from the image where it holds the account
  /// that the row names, otherwise from the master.
  void ResolveStoredAccounts(const DenImage& image, WorkLines& lines);

 private:
  void ResolveSide(const DenImageSide& given, Side side, WorkLine& line);
  void ResolveJobCodes(const DenImageLine& given, DskfRecord& row);

  CErrorInfo error_;
  MasterCaches masters_;
};

}  // namespace kiv
