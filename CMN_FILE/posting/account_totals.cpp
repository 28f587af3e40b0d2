/*
 * Passes the amounts of both sides of each work line to AddEntry under a key of six codes, and the
 * tax once more where it has an account of its own.
 */
#include "CMN_FILE/posting/account_totals.h"

#include "CMN_FILE/posting/tax_lines.h"

namespace kiv {

TotalEntries<Zan01tKey> CollectZan01t(const WorkLines& lines, const WriteSettings& settings) {
  TotalEntries<Zan01tKey> entries;
  for (const WorkLine& line : lines) {
    for (const Side side : kSides) {
      const auto columns = SideOf(line, side);
      Zan01tKey key{columns.sSncd,   columns.sHncd,   columns.sBncd,
                    line.row.sGnNcd, line.row.sKnNcd, line.row.sLnNcd};
      AddEntry(entries, key, side, {columns.dcKinNk, columns.dcKinKm});
      if (const TaxAccount* tax = SeparateTaxAccount(columns, settings)) {
        // Only account and sub-account change, so the tax stays under the department, site, work
        // type and vendor codes of its line.
        key.sSnNcd = tax->account.sSnNcd;
        key.sHjNcd = tax->commonSubAccount.sHjNcd;
        AddEntry(entries, key, side, {columns.dcSzKin, 0});
      }
    }
  }
  return entries;
}

}  // namespace kiv
