#pragma once

#include <optional>
#include <string>

#include "CMN_FILE/posting/journal_rows.h"
#include "CMN_FILE/posting/resolve_codes.h"

namespace kiv {

/// What goes back into the caller's image once the voucher is committed.
struct VoucherIdentity {
  FixedText<6> sDno;
  FixedText<10> sZevAtno;
};

/// Carries out one request, inside a transaction that holds the locks.
class VoucherWriter {
 public:
  VoucherWriter(PostingTables& tables, const ExtraColumnLists& extra, const DenImages& images,
                const DenWriteRequest& request);

  /// Once for each object. Throws PostingFailure.
  VoucherIdentity WriteVoucher();

  const WriteSettings& Settings() const { return settings_; }

 private:
  void WriteNew();
  WorkLines WriteInto(Destination destination);
  WorkLines PrepareLines(const DenWriteRequest& pass);
  ExtraColumnList JournalValues() const;
  void UpdateInformation(Destination destination, const WorkLines& lines);
  void RemoveOld();
  void SetAuthorisation();
  const DskfRecord& ReadStored(const DenImage& image, PostingError whenGone);

  PostingTables& tables_;
  const ExtraColumnLists& extra_;
  const DenImages& images_;
  /// Its destination is the table that holds the old voucher, and that a new one goes into unless
  /// it moves into the journal. A voucher that moves lies in rdskf0k until then.
  const DenWriteRequest request_;
  CodeResolver resolver_;
  WriteSettings settings_;
  Stamps stamps_;
  StoredVoucher stored_;
  FixedText<10> sPreAtno_;  ///< The journal voucher that this request has removed.
  std::optional<DenNoEntry> counter_;
  VoucherIdentity identity_{images_.newVoucher.sDno, {}};
};

}  // namespace kiv
