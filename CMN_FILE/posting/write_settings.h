#pragma once

#include <vector>

#include "CMN_FILE/posting/den_no_cache.h"
#include "CMN_FILE/posting/posting_tables.h"

namespace kiv {

struct TaxAccount {
  Mskm01Record account;
  Mhjm01Record commonSubAccount;
};

/// What a voucher is written against. Each voucher reads it anew, under its own locks.
struct WriteSettings {
  bool KeepsHistory() const { return header.tiIsRireki == 1; }
  bool IsTaxAccount(const FixedText<10>& sSnNcd) const {
    return sSnNcd == header.sHSncd || sSnNcd == header.sUSncd;
  }

  Mhead1Record header;
  Infsf0Record infsf0;
  Infsf1Record infsf1;
  Infsf4Record infsf4;
  Mtax03Record taxRates;
  CDenNoCache numbers;
  std::vector<FixedText<10>> receiptAccounts;  ///< Those that count for job-site receipts as such.
  TaxAccount paidTax;
  TaxAccount receivedTax;
  FixedText<12> commonSite;
};

// In this order.
void LoadWriteSettings(PostingTables& tables, WriteSettings& settings);
void LoadFixedAccounts(PostingTables& tables, WriteSettings& settings);
void LoadGnb10Default(PostingTables& tables, WriteSettings& settings);

}  // namespace kiv
