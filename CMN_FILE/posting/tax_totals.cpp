/*
 * Adds up a voucher's net and gross amounts for each side by tax class, or by tax class and
 * business kind, in the order in which the keys first occur.
 */
#include "CMN_FILE/posting/tax_totals.h"

namespace kiv {
namespace {

TotalEntries<TaxKey> CollectTax(const WorkLines& lines, const WriteSettings& settings,
                                bool byBusinessKind) {
  TotalEntries<TaxKey> entries;
  for (const WorkLine& line : lines) {
    for (const Side side : kSides) {
      const auto columns = SideOf(line, side);
      if (columns.tiZKbn == 0) continue;
      // With the business kind set to 0, lines of one class with kinds 1 and 2 share one entry;
      // otherwise they make two. A posting of 500 to a tax account counts as net 0 and gross 500,
      // so its tax comes out as 500.
      const TaxKey key{columns.tiZKbn, byBusinessKind ? columns.tiJKbn : std::uint8_t{0}};
      // What is posted straight to a tax account is tax through and through.
      AddEntry(entries, key, side,
               settings.IsTaxAccount(columns.sSncd) ? Amounts{0, columns.dcKinNk}
                                                    : Amounts{columns.dcKinNk, columns.dcKinKm});
    }
  }
  return entries;
}

}  // namespace

TotalEntries<TaxKey> CollectTax11(const WorkLines& lines, const WriteSettings& settings) {
  return CollectTax(lines, settings, false);
}

TotalEntries<TaxKey> CollectTax12(const WorkLines& lines, const WriteSettings& settings) {
  return CollectTax(lines, settings, true);
}

}  // namespace kiv
