#pragma once

#include "CMN_FILE/db/record_set.h"

namespace kiv {

/// The company header: fiscal year, calendar, fixed accounts and switches.
struct Mhead1Record {
  Date sKisyu;   ///< First day of the fiscal year.
  Date sKimatu;  ///< Its last day.
  PeriodTable periods;
  std::uint8_t tiKaisi = 0;  ///< Index of the first period that takes vouchers.
  std::uint8_t tiIsKei = 0;
  std::uint8_t tiIsKamo = 0;
  std::uint8_t tiIsMiddle = 0;  ///< The highest ClosingLevel in use.
  std::uint16_t siKk = 0;
  FixedText<60> sKana;  ///< Company name in kana.
  FixedText<60> sCoNm;  ///< Company name.
  FixedText<10> sYbn;   ///< Postal code.
  FixedText<60> sAd1;   ///< Address.
  FixedText<60> sAd2;
  FixedText<20> sYaku;    ///< The representative's title.
  FixedText<20> sDaihyo;  ///< The representative.
  FixedText<20> sTel;
  FixedText<20> sFax;
  std::uint8_t tiGn = 0;              ///< Not 0: years are era years.
  std::array<Date, 3> sHosei{};       ///< First days of three eras, ascending.
  std::array<FixedText<4>, 3> sGn{};  ///< Their codes.
  std::int32_t siKno = 0;
  std::array<std::uint8_t, 32> tiKeta{};  ///< Code widths.
  std::uint8_t tiIsSime = 0;
  std::uint8_t tiIsTana = 0;
  std::uint8_t tiIsVer0 = 0;
  std::uint8_t tiIsVer1 = 0;
  std::uint8_t tiIsAmi = 0;
  FixedText<10> sHSncd;      ///< Paid-tax account.
  FixedText<10> sUSncd;      ///< Received-tax account.
  FixedText<10> sMisyuSncd;  ///< Receivable account.
  FixedText<10> sMibaSncd;
  FixedText<10> sSihonSncd;
  FixedText<10> sZenkuriSncd;
  FixedText<10> sKrNusiSncd;
  FixedText<10> sKsNusiSncd;
  FixedText<10> sMiseiSncd;
  FixedText<10> sKojiSncd;
  FixedText<10> sMiseiHjcd;
  FixedText<10> sKojiHjcd;
  std::uint8_t tiIsArari = 0;
  std::uint8_t tiIsShZan = 0;
  std::uint8_t tiIsRireki = 0;  ///< 1: removed rows are kept in the history tables.
  std::uint8_t tiIsNew = 0;
  FixedText<7> sWord;
  std::uint8_t tiIsVexaVer = 0;  ///< Data version.
  std::uint8_t tiIsCfType = 0;
  std::array<std::uint8_t, 24> tiIsHead{};
  std::uint8_t tiIsKyakuSum = 0;
  std::uint8_t tiIsProof = 0;  ///< 1: vouchers need authorisation.
  std::uint8_t tiIsNyukin = 0;
  std::uint8_t tiIsOnUpDen = 0;
  std::uint8_t tiIsOrderCost = 0;
};

/// The table has fifteen periods: the twelve months, with the first, the sixth and the last one
/// twice for the opening and the two closings.
constexpr auto PeriodColumns() {
  constexpr auto kMonthOfPeriod =
      std::to_array<std::size_t>({0, 0, 1, 2, 3, 4, 5, 5, 6, 7, 8, 9, 10, 11, 11});
  constexpr auto kBounds = Columns(MakeColumn<Date>("sGeSt", offsetof(Period, from)),
                                   MakeColumn<Date>("sGeEd", offsetof(Period, to)));
  std::array<Column, kMonthOfPeriod.size() * kBounds.size()> columns{};
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const std::size_t period = i / kBounds.size();
    const std::size_t month = kMonthOfPeriod[period];
    columns[i] = kBounds[i % kBounds.size()].Numbered(
        period, 2, offsetof(Mhead1Record, periods) + month * sizeof(Period));
    columns[i].writeOnly = period > 0 && month == kMonthOfPeriod[period - 1];
  }
  return columns;
}

inline constexpr auto kMhead1Columns = Columns(
    COLUMN(Mhead1Record, sKisyu), COLUMN(Mhead1Record, sKimatu), PeriodColumns(),
    COLUMN(Mhead1Record, tiKaisi), COLUMN(Mhead1Record, tiIsKei), COLUMN(Mhead1Record, tiIsKamo),
    COLUMN(Mhead1Record, tiIsMiddle), COLUMN(Mhead1Record, siKk), COLUMN(Mhead1Record, sKana),
    COLUMN(Mhead1Record, sCoNm), COLUMN(Mhead1Record, sYbn), COLUMN(Mhead1Record, sAd1),
    COLUMN(Mhead1Record, sAd2), COLUMN(Mhead1Record, sYaku), COLUMN(Mhead1Record, sDaihyo),
    COLUMN(Mhead1Record, sTel), COLUMN(Mhead1Record, sFax), COLUMN(Mhead1Record, tiGn),
    NUMBERED_COLUMNS(Mhead1Record, sHosei, 1, 1), NUMBERED_COLUMNS(Mhead1Record, sGn, 1, 1),
    COLUMN(Mhead1Record, siKno), NUMBERED_COLUMNS(Mhead1Record, tiKeta, 0, 2),
    COLUMN(Mhead1Record, tiIsSime), COLUMN(Mhead1Record, tiIsTana), COLUMN(Mhead1Record, tiIsVer0),
    COLUMN(Mhead1Record, tiIsVer1), COLUMN(Mhead1Record, tiIsAmi), COLUMN(Mhead1Record, sHSncd),
    COLUMN(Mhead1Record, sUSncd), COLUMN(Mhead1Record, sMisyuSncd), COLUMN(Mhead1Record, sMibaSncd),
    COLUMN(Mhead1Record, sSihonSncd), COLUMN(Mhead1Record, sZenkuriSncd),
    COLUMN(Mhead1Record, sKrNusiSncd), COLUMN(Mhead1Record, sKsNusiSncd),
    COLUMN(Mhead1Record, sMiseiSncd), COLUMN(Mhead1Record, sKojiSncd),
    COLUMN(Mhead1Record, sMiseiHjcd), COLUMN(Mhead1Record, sKojiHjcd),
    COLUMN(Mhead1Record, tiIsArari), COLUMN(Mhead1Record, tiIsShZan),
    COLUMN(Mhead1Record, tiIsRireki), COLUMN(Mhead1Record, tiIsNew), COLUMN(Mhead1Record, sWord),
    COLUMN(Mhead1Record, tiIsVexaVer), COLUMN(Mhead1Record, tiIsCfType),
    NUMBERED_COLUMNS(Mhead1Record, tiIsHead, 0, 2), COLUMN(Mhead1Record, tiIsKyakuSum),
    COLUMN(Mhead1Record, tiIsProof), COLUMN(Mhead1Record, tiIsNyukin),
    COLUMN(Mhead1Record, tiIsOnUpDen), COLUMN(Mhead1Record, tiIsOrderCost));

inline constexpr Table kMhead1Table{"rmhead1", kMhead1Columns};
using CBMhead1 = RecordSet<Mhead1Record, kMhead1Table>;

/// Only the data version, which can be read whatever columns that version has.
inline constexpr auto kMhead1VexaColumns = Columns(COLUMN(Mhead1Record, tiIsVexaVer));
inline constexpr Table kMhead1VexaTable{"rmhead1", kMhead1VexaColumns};
using CBMhead1VEXA = RecordSet<Mhead1Record, kMhead1VexaTable>;

}  // namespace kiv
