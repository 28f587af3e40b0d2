#pragma once

#include <type_traits>
#include <vector>

#include "CMN_FILE/posting/side.h"
#include "CMN_FILE/records/dskf.h"
#include "CMN_FILE/records/dskz.h"
#include "CMN_FILE/records/mskm01.h"

namespace kiv {

/// What the totals need to know of an account on one side.
struct AccountTraits {
  bool isFunds = false;
  std::uint8_t fundKind = 0;
  double fundSign = 1;
  FixedText<6> sKeicd;
};

inline AccountTraits TraitsOf(const Mskm01Record& account, Side side) {
  const BySide<std::uint8_t> kinds{account.tiSkinKbnKr, account.tiSkinKbnKs};
  const BySide<std::uint8_t> subtracts{account.tiIsSkinCulcKr, account.tiIsSkinCulcKs};
  return {account.tiIsSkin == 1, kinds[side], subtracts[side] != 0 ? -1.0 : 1.0, account.sKeicd};
}

/// A line of the voucher that is being written or removed.
struct WorkLine {
  bool IsTaxed() const { return row.tiIsSz != 0; }

  DskfRecord row;
  DskzRecord taxLine;              ///< Empty unless the line is taxed.
  BySide<AccountTraits> accounts;  ///< Empty for a sundry side.
};

using WorkLines = std::vector<WorkLine>;

/// The debit or the credit columns of a work line, under names that fit both.
template <typename Line>
struct LineSide {
  template <typename T>
  using Ref = std::conditional_t<std::is_const_v<Line>, const T&, T&>;

  /// The line has no such side of its own: the codes are a neighbour's, and the amounts are 0.
  bool IsSundry() const { return tiIsSys != 0; }
  double Tax() const { return dcKinKm - dcKinNk; }

  Ref<std::uint8_t> tiIsSys;
  Ref<FixedText<10>> sBncd;    ///< Department.
  Ref<FixedText<10>> sSncd;    ///< Account.
  Ref<FixedText<10>> sHncd;    ///< Sub-account.
  Ref<double> dcKinNk;         ///< Net.
  Ref<double> dcKinKm;         ///< Gross.
  Ref<std::uint8_t> tiZei;     ///< Tax calculation.
  Ref<std::uint8_t> tiZKbn;    ///< Tax class.
  Ref<std::uint8_t> tiJKbn;    ///< Business kind.
  Ref<std::uint8_t> tiSKbn;    ///< Fund kind.
  Ref<FixedText<10>> sSzSncd;  ///< Tax account, in the tax line.
  Ref<double> dcSzKin;         ///< Tax amount, in the tax line.
  Ref<AccountTraits> account;
};

template <typename Line>
LineSide<Line> SideOf(Line& line, Side side) {
  auto& [row, tax, accounts] = line;
  if (side == Side::kDebit) {
    return {row.tiIsSysKr, row.sKrBncd,   row.sKrSncd,   row.sKrHncd,  row.dcKinKrNk,
            row.dcKinKrKm, row.tiZeiKr,   row.tiZKbnKr,  row.tiJKbnKr, row.tiSKbnKr,
            tax.sKrSzSncd, tax.dcSzKinKr, accounts.debit};
  }
  return {row.tiIsSysKs, row.sKsBncd,   row.sKsSncd,    row.sKsHncd,  row.dcKinKsNk,
          row.dcKinKsKm, row.tiZeiKs,   row.tiZKbnKs,   row.tiJKbnKs, row.tiSKbnKs,
          tax.sKsSzSncd, tax.dcSzKinKs, accounts.credit};
}

}  // namespace kiv
