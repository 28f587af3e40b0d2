#pragma once

#include "CMN_FILE/db/record_set.h"

namespace kiv {

/// The tax line of a journal row, in rdskz01 or its history rlog01z. A member named like a column
/// of the row repeats it.
struct DskzRecord {
  std::uint8_t tiIsSysKr = 0;
  std::uint8_t tiIsSysKs = 0;
  FixedText<12> sGnNcd;
  FixedText<10> sKnNcd;
  FixedText<10> sLnNcd;
  FixedText<10> sHyuNo;
  FixedText<10> sKrBncd;
  FixedText<10> sKrSzSncd;  ///< Tax account of the debit side.
  FixedText<10> sKsBncd;
  FixedText<10> sKsSzSncd;  ///< Tax account of the credit side.
  std::uint8_t tiKsn = 0;
  Date sDate;
  FixedText<6> sDno;
  FixedText<10> sSatno;
  FixedText<3> sDgyo;
  FixedText<10> sKrSncd;
  FixedText<10> sKsSncd;
  double dcSzKinKr = 0;  ///< Tax amount of the debit side.
  double dcSzKinKs = 0;  ///< Of the credit side.
  PeriodKind tiMonthKbn{};
  std::uint8_t tiMonth = 0;
};

inline constexpr auto kDskzColumns = Columns(
    COLUMN(DskzRecord, tiIsSysKr), COLUMN(DskzRecord, tiIsSysKs), COLUMN(DskzRecord, sGnNcd),
    COLUMN(DskzRecord, sKnNcd), COLUMN(DskzRecord, sLnNcd), COLUMN(DskzRecord, sHyuNo),
    COLUMN(DskzRecord, sKrBncd), COLUMN(DskzRecord, sKrSzSncd), COLUMN(DskzRecord, sKsBncd),
    COLUMN(DskzRecord, sKsSzSncd), COLUMN(DskzRecord, tiKsn), COLUMN(DskzRecord, sDate),
    COLUMN(DskzRecord, sDno), COLUMN(DskzRecord, sSatno), COLUMN(DskzRecord, sDgyo),
    COLUMN(DskzRecord, sKrSncd), COLUMN(DskzRecord, sKsSncd), COLUMN(DskzRecord, dcSzKinKr),
    COLUMN(DskzRecord, dcSzKinKs), COLUMN(DskzRecord, tiMonthKbn), COLUMN(DskzRecord, tiMonth));

inline constexpr int kKeyVoucherLine = 0;

/// The given columns, then those that order the lines of a tax ledger.
template <typename... Names>
constexpr Key TaxLedgerKey(int kind, Names... leading) {
  return {kind, KeyStyle::kAsStored, {leading..., "sDate", "sDno", "sSatno", "sDgyo"}};
}

inline constexpr std::array kDskzKeys{
    Key{kKeyVoucherLine, KeyStyle::kRenumbered, {"sSatno", "sDgyo"}},
    TaxLedgerKey(1, "sKrSzSncd"),
    TaxLedgerKey(2, "sKsSzSncd"),
    TaxLedgerKey(3, "sKrBncd", "sKrSzSncd"),
    TaxLedgerKey(4, "sKsBncd", "sKsSzSncd"),
    TaxLedgerKey(5, "sGnNcd", "sKnNcd", "sLnNcd", "sKrSzSncd"),
    TaxLedgerKey(6, "sGnNcd", "sKnNcd", "sLnNcd", "sKsSzSncd"),
    TaxLedgerKey(7, "sGnNcd", "sKnNcd", "sLnNcd", "sKrBncd", "sKrSzSncd"),
    TaxLedgerKey(8, "sGnNcd", "sKnNcd", "sLnNcd", "sKsBncd", "sKsSzSncd"),
    TaxLedgerKey(9),
    TaxLedgerKey(10, "sLnNcd", "sGnNcd", "sKnNcd"),
};

inline constexpr Table kDskzTable{Table::kNamedAtRunTime, kDskzColumns,
                                  "(sSatno = '**********') AND (sDgyo = '***')", kDskzKeys};
using CBDskz = RecordSet<DskzRecord, kDskzTable>;

}  // namespace kiv
