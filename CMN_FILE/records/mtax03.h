#pragma once

#include "CMN_FILE/db/record_set.h"

namespace kiv {

/// A rate in per cent, and the day on which it changes.
struct TaxRateRecord {
  std::uint8_t tiZRtKb = 0;
  FixedText<5> sNewZei;  ///< The rate from the switch date on.
  FixedText<5> sOldZei;  ///< The rate before it.
  Date sIkou;            ///< The switch date.
};

inline constexpr auto kTaxRateColumns =
    Columns(COLUMN(TaxRateRecord, tiZRtKb), COLUMN(TaxRateRecord, sNewZei),
            COLUMN(TaxRateRecord, sOldZei), COLUMN(TaxRateRecord, sIkou));

/// The company's tax settings and rates.
struct Mtax03Record {
  std::uint8_t tiIsKazei = 0;  ///< Not 0: business kinds are in use.
  std::uint8_t tiIsKojyo = 0;
  std::uint8_t tiJKbn = 0;
  std::uint8_t tiIsZei = 0;
  std::uint8_t tiIsTumiUr = 0;
  std::uint8_t tiIsTumiSr = 0;
  std::array<TaxRateRecord, 10> rates;  ///< Rate entry 1 is the first.
  std::array<FixedText<5>, 6> sSr{};
  std::uint8_t tiIsHasu = 0;
};

inline constexpr auto kMtax03Columns =
    Columns(COLUMN(Mtax03Record, tiIsKazei), COLUMN(Mtax03Record, tiIsKojyo),
            COLUMN(Mtax03Record, tiJKbn), COLUMN(Mtax03Record, tiIsZei),
            COLUMN(Mtax03Record, tiIsTumiUr), COLUMN(Mtax03Record, tiIsTumiSr),
            RepeatColumns<decltype(Mtax03Record::rates)>(kTaxRateColumns,
                                                         offsetof(Mtax03Record, rates), 1, 1),
            NUMBERED_COLUMNS(Mtax03Record, sSr, 1, 1), COLUMN(Mtax03Record, tiIsHasu));

inline constexpr Table kMtax03Table{"rmtax03", kMtax03Columns};
using CBMtax03 = RecordSet<Mtax03Record, kMtax03Table>;

}  // namespace kiv
