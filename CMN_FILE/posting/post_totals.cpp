/*
 * Adds a voucher's amounts to the five total tables or takes them off again. PostVoucherImage has
 * the collectors reduce the work lines to entries and passes those that are not zero to
 * TotalPoster, which finds the table's row by codes and period, changes its amounts and writes it
 * back. The period, and the date that picks the tax rate, come from the first work line, so the
 * lines must not be empty and must share both. The two directions differ in the sign of the
 * amounts and in what a missing row means.
 */
#include "CMN_FILE/posting/post_totals.h"

#include "CMN_FILE/posting/account_totals.h"
#include "CMN_FILE/posting/fund_totals.h"
#include "CMN_FILE/posting/receipt_totals.h"
#include "CMN_FILE/posting/table_use.h"
#include "CMN_FILE/posting/tax_masters.h"
#include "CMN_FILE/posting/tax_totals.h"

namespace kiv {
namespace {

/// What differs between the five tables: the lines that they report, and their keys.
struct TotalTable {
  std::string_view dataName;
  int openLine;
  int updateLine;
  int insertLine;
  Key key;
};

// Ends a table's key with the two period columns. Their values are not in the entries; Apply fills
// them in before it builds the filter.
template <typename... Names>
constexpr Key PerPeriod(Names... leading) {
  return {0, KeyStyle::kAsStored, {leading..., "tiMonth", "tiMonthKbn"}};
}

constexpr TotalTable kZan01t{"rzan01t", 5391, 5440, 5520,
                             PerPeriod("sBnNcd", "sSnNcd", "sHjNcd", "sGnNcd", "sKnNcd", "sLnNcd")};
constexpr TotalTable kSgm02{"rmsgm02", 6270, 6321, 6389, PerPeriod("sBnNcd", "tiSKbn")};
constexpr TotalTable kTax11{"rmtax11", 6796, 6826, 6866, PerPeriod("tiZKbn", "siIsCng")};
constexpr TotalTable kTax12{"rmtax12", 7352, 7385, 7430, PerPeriod("tiZKbn", "tiJKbn", "siIsCng")};
constexpr TotalTable kZan040{"rzan040", 8406, 8428, 8470,
                             PerPeriod("sGnNcd", "sBnNcd", "sKnNcd", "tiIsProcess")};

constexpr ErrorSite kTax11ClassSite = WriterSite(6751, "rmtax01", Operation::kRead);
constexpr ErrorSite kRateKindSite = WriterSite(6760);
constexpr ErrorSite kTax12ClassSite = WriterSite(7283, "rmtax01", Operation::kRead);
constexpr ErrorSite kTax12KindSite = WriterSite(7312, "rmtax02", Operation::kRead);

class TotalPoster {
 public:
  TotalPoster(PostingTables& tables, const Mtax03Record& taxRates, const DskfRecord& firstRow,
              Posting posting)
      : tables_(tables), taxRates_(taxRates), firstRow_(firstRow), posting_(posting) {}

  void ApplyZan01t(const TotalEntry<Zan01tKey>& entry) {
    const Zan01tKey& codes = entry.key;
    const Zan01Record key{codes.sBnNcd, codes.sSnNcd, codes.sHjNcd,
                          codes.sGnNcd, codes.sKnNcd, codes.sLnNcd};
    Apply(tables_.zan01t, kZan01t, key, [&](Zan01Record& row, double sign) {
      row.dcHsNkKr += sign * entry.amounts.debit.net;
      row.dcHsKmKr += sign * entry.amounts.debit.gross;
      row.dcHsNkKs += sign * entry.amounts.credit.net;
      row.dcHsKmKs += sign * entry.amounts.credit.gross;
    });
  }

  void ApplySgm02(const TotalEntry<Sgm02Key>& entry) {
    const Msgm02Record key{entry.key.sBnNcd, entry.key.tiSKbn};
    Apply(tables_.msgm02, kSgm02, key, [&](Msgm02Record& row, double sign) {
      // Debit and credit are added up here, not set off: net amounts of 300 and 100 raise dcHsNk
      // by 400, and a removal lowers it by the same 400.
      row.dcHsNk += sign * (entry.amounts.debit.net + entry.amounts.credit.net);
      row.dcHsKm += sign * (entry.amounts.debit.gross + entry.amounts.credit.gross);
    });
  }

  void ApplyTax11(const TotalEntry<TaxKey>& entry) {
    const Mtax01Record taxClass = ReadTaxClass(tables_, entry.key.tiZKbn, kTax11ClassSite);
    ApplyTax(tables_.mtax11, kTax11, {entry.key.tiZKbn}, taxClass, entry.amounts);
  }

  void ApplyTax12(const TotalEntry<TaxKey>& entry) {
    const auto [tiZKbn, tiJKbn] = entry.key;
    const Mtax01Record taxClass = ReadTaxClass(tables_, tiZKbn, kTax12ClassSite);
    // A class whose tiJKbn is 0 adds nothing to this table.
    if (taxClass.tiJKbn == 0) return;
    // Read only to refuse a business kind that the class does not have.
    ReadBusinessKind(tables_, tiZKbn, tiJKbn, kTax12KindSite);
    ApplyTax(tables_.mtax12, kTax12, {tiZKbn, tiJKbn}, taxClass, entry.amounts);
  }

  void ApplyZan040(const Zan040Entry& entry) {
    const Zan040Record key{entry.sGnNcd, static_cast<std::uint8_t>(entry.receiptClass),
                           entry.sBnNcd, entry.sKnNcd};
    Apply(tables_.zan040, kZan040, key,
          [&](Zan040Record& row, double sign) { row.dcNyuKin += sign * entry.amount; });
  }

 private:
  template <typename Set>
  void ApplyTax(Set& set, const TotalTable& total, const typename Set::Record& key,
                const Mtax01Record& taxClass, const BySide<Amounts>& amounts) {
    CheckRateKind(taxClass, kRateKindSite);
    // The voucher's date, not today's, chooses between the old and the new rate columns, so a
    // later removal reaches the same columns as long as the class and the rates are unchanged.
    const bool old = IsAtOldRate(taxClass, taxRates_, firstRow_.sDate);
    const Side positive = taxClass.tiIsKrKs != 0 ? Side::kCredit : Side::kDebit;
    // For a class with tiIsKrKs set, credit net 1000 and debit net 200 give 800 when added and
    // -800 when taken off; with tiIsKrKs 0 the same amounts give -800 and 800.
    const Amounts& plus = amounts[positive];
    const Amounts& minus = amounts[Opposite(positive)];
    Apply(set, total, key, [&](typename Set::Record& row, double sign) {
      (old ? row.dcOldKnNk : row.dcNewKnNk) += sign * (plus.net - minus.net);
      (old ? row.dcOldKnZei : row.dcNewKnZei) += sign * (plus.Tax() - minus.Tax());
    });
  }

  /// Adds to the period's row of the key. Only a voucher that is added may start a row.
  template <typename Set, typename AddTo>
  void Apply(Set& set, const TotalTable& total, typename Set::Record row, AddTo addTo) {
    // `row` arrives as a copy that holds the key. It serves the filter first, and becomes the new
    // row if none is stored.
    row.tiMonth = firstRow_.tiMonth;
    row.tiMonthKbn = firstRow_.tiMonthKbn;
    const std::string filter = KeyFilter(Set::kTable, total.key, Set::BytesOf(row)) + ' ';

    CDbErrorInfo* dbError = &tables_.dbError;
    const TableUse table(set);
    const DbStatus status = table->OpenWhere(filter, {}, dbError);
    // A removal that finds no row enters the branch below, where Check receives kNoRow just as it
    // would a failed read.
    const bool startsRow = status == DbStatus::kNoRow && posting_ == Posting::kAdd;
    if (!startsRow) {
      Check(status, WriterSite(total.openLine, total.dataName, Operation::kRead));
      // The stored row replaces the key record, so the sums build on the stored amounts. A new row
      // skips this and builds on those of a fresh record.
      row = table->GetRecordStruct();
    }
    addTo(row, static_cast<int>(posting_));
    table->SetRecordStruct(row);
    if (startsRow) {
      Check(table->InsertRow(dbError),
            WriterSite(total.insertLine, total.dataName, Operation::kInsert));
    } else {
      Check(table->UpdateRow(dbError),
            WriterSite(total.updateLine, total.dataName, Operation::kUpdate));
    }
  }

  PostingTables& tables_;
  const Mtax03Record& taxRates_;
  const DskfRecord& firstRow_;
  Posting posting_;
};

}  // namespace

void PostVoucherImage(PostingTables& tables, const WriteSettings& settings, const WorkLines& lines,
                      Posting posting) {
  TotalPoster poster(tables, settings.taxRates, lines.front().row, posting);
  const auto post = [&](const auto& entries, auto apply) {
    for (const auto& entry : entries) {
      // A zero entry is skipped before any read, so it neither starts an empty row nor makes a
      // removal look for one.
      if (!entry.IsZero()) (poster.*apply)(entry);
    }
  };
  post(CollectZan01t(lines, settings), &TotalPoster::ApplyZan01t);
  post(CollectSgm02(lines, settings), &TotalPoster::ApplySgm02);
  post(CollectTax11(lines, settings), &TotalPoster::ApplyTax11);
  post(CollectTax12(lines, settings), &TotalPoster::ApplyTax12);
  post(CollectZan040(lines, settings), &TotalPoster::ApplyZan040);
}

}  // namespace kiv
