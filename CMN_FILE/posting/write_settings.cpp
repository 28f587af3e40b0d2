#include "CMN_FILE/posting/write_settings.h"

#include <utility>

#include "CMN_FILE/posting/master_caches.h"
#include "CMN_FILE/posting/table_use.h"
#include "CMN_FILE/records/master_counters.h"

namespace kiv {
namespace {

using enum Operation;

constexpr ErrorSite kHeaderSite = WriterSite(1536, "RMHEAD1", kReadFirst);
constexpr ErrorSite kInfsf0Site = WriterSite(1551, "RINFSF0", kReadFirst);
constexpr ErrorSite kInfsf1Site = WriterSite(1566, "RINFSF1", kReadFirst);
constexpr ErrorSite kInfsf4Site = WriterSite(1581, "RINFSF4", kReadFirst);
constexpr ErrorSite kTaxRatesSite = WriterSite(1596, "RMTAX03", kReadFirst);
constexpr ErrorSite kDepartmentsSite = WriterSite(1640, "RMBNM01", kOpen);
constexpr ErrorSite kAccountListSite = WriterSite(1680, "rmskm01", kOpen);
constexpr ErrorSite kAccountListNextSite = WriterSite(1696, "rmskm01", kNextRow);
constexpr ErrorSite kPaidTaxSite = WriterSite(1778, "RMSKM01", kRead);
constexpr ErrorSite kReceivedTaxSite = WriterSite(1792, "RMSKM01", kRead);
constexpr ErrorSite kPaidTaxSubAccountSite = WriterSite(1808, "RMHJM01", kRead);
constexpr ErrorSite kReceivedTaxSubAccountSite = WriterSite(1823, "RMHJM01", kRead);
constexpr ErrorSite kCommonSiteSite = WriterSite(1875, "RMGNB10", kRead);

constexpr char kReceiptAccountFilter[] = "tiIsKjKmk = 2 AND sKeicd = '    14'";

/// Only that the departments can be read matters to a voucher, not whether there are any.
void ProbeDepartments(PostingTables& tables) {
  const DbStatus status =
      TableUse(tables.mbnm01)->OpenWhere("( sBnUcd != '000000' )", "sBnUcd", &tables.dbError);
  if (status != DbStatus::kNoRow) Check(status, kDepartmentsSite);
}

std::vector<FixedText<10>> ReadReceiptAccounts(PostingTables& tables) {
  int count = 0;
  CErrorInfo countError;
  CountTableRows("rmskm01", count, kReceiptAccountFilter,
                 {tables.connection, &tables.dbError, &countError});
  Check(countError);

  std::vector<FixedText<10>> accounts;
  const TableUse table(tables.mskm01, OpenType::kForwardOnly);
  DbStatus status = table->OpenWhere(kReceiptAccountFilter, "sKeicd, sSnUcd", &tables.dbError);
  if (status == DbStatus::kNoRow) return accounts;
  Check(status, kAccountListSite);
  while (status != DbStatus::kEndOfRows && std::cmp_less(accounts.size(), count)) {
    Check(status, kAccountListNextSite);
    accounts.push_back(table->GetRecordStruct().sSnNcd);
    status = table->MoveNextRow(&tables.dbError);
  }
  return accounts;
}

Mskm01Record ReadAccount(PostingTables& tables, const FixedText<10>& sSnNcd,
                         const ErrorSite& site) {
  Mskm01Record key;
  key.sSnNcd = sSnNcd;
  return ReadRowByKey(tables.mskm01, key, kKeyInternalCode, tables.dbError, site);
}

Mhjm01Record ReadCommonSubAccount(PostingTables& tables, const FixedText<10>& sSnNcd,
                                  const ErrorSite& site) {
  Mhjm01Record key;
  key.sSnNcd = sSnNcd;
  key.sHjUcd = kCommonCode;
  return ReadRowByKey(tables.mhjm01, key, kKeyAccountAndUserCode, tables.dbError, site);
}

}  // namespace

void LoadWriteSettings(PostingTables& tables, WriteSettings& settings) {
  settings.header = ReadFirstRow(tables.mhead1, tables.dbError, kHeaderSite);
  settings.infsf0 = ReadFirstRow(tables.infsf0, tables.dbError, kInfsf0Site);
  settings.infsf1 = ReadFirstRow(tables.infsf1, tables.dbError, kInfsf1Site);
  settings.infsf4 = ReadFirstRow(tables.infsf4, tables.dbError, kInfsf4Site);
  settings.taxRates = ReadFirstRow(tables.mtax03, tables.dbError, kTaxRatesSite);
  // Not every voucher needs a counter; one that does fails when it misses it.
  settings.numbers.Load(tables.connection, OpenOptions::kUpdatable, OpenType::kForwardOnly,
                        LockHint::kTabLockX);
  ProbeDepartments(tables);
  settings.receiptAccounts = ReadReceiptAccounts(tables);
}

void LoadFixedAccounts(PostingTables& tables, WriteSettings& settings) {
  const FixedText<10>& paid = settings.header.sHSncd;
  const FixedText<10>& received = settings.header.sUSncd;
  settings.paidTax.account = ReadAccount(tables, paid, kPaidTaxSite);
  settings.receivedTax.account = ReadAccount(tables, received, kReceivedTaxSite);
  settings.paidTax.commonSubAccount = ReadCommonSubAccount(tables, paid, kPaidTaxSubAccountSite);
  settings.receivedTax.commonSubAccount =
      ReadCommonSubAccount(tables, received, kReceivedTaxSubAccountSite);
}

void LoadGnb10Default(PostingTables& tables, WriteSettings& settings) {
  settings.commonSite =
      ReadRowByKey(tables.mgnb10, CommonSiteKey(), kKeyUserCode, tables.dbError, kCommonSiteSite)
          .sGnNcd;
}

}  // namespace kiv
