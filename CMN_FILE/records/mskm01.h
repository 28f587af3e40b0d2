#pragma once

#include "CMN_FILE/db/record_set.h"
#include "CMN_FILE/records/master_keys.h"

namespace kiv {

/// An account.
struct Mskm01Record {
  FixedText<10> sSnNcd;             ///< Internal code, as the journal stores it.
  FixedText<6> sSnUcd;              ///< The code that users type.
  FixedText<20> sSnNm;              ///< Name.
  FixedText<6> sKeicd;              ///< The total account that it adds up to.
  std::uint8_t tiIsKrKs = 0;        ///< The side of its balance.
  std::uint8_t tiIsTrk = 0;         ///< 0: it cannot be posted to.
  std::uint8_t tiIsSkin = 0;        ///< 1: a funds account, such as cash.
  std::uint8_t tiSkinKbnKr = 0;     ///< Fund kind on the debit side.
  std::uint8_t tiSkinKbnKs = 0;     ///< On the credit side.
  std::uint8_t tiIsSkinCulcKr = 0;  ///< Not 0: a debit counts negative in fund totals.
  std::uint8_t tiIsSkinCulcKs = 0;  ///< The same for a credit.
  std::uint8_t tiIsSansyoKr = 0;
  std::uint8_t tiIsSansyoKs = 0;
  std::uint8_t tiZeiCdKr = 0;  ///< Default tax class on the debit side.
  std::uint8_t tiZeiCdKs = 0;  ///< On the credit side.
  std::uint8_t tiJigyoCd = 0;  ///< Default business kind.
  std::uint8_t tiIsZei = 0;    ///< Tax calculation: 0 none, 1 on top, 2 included.
  std::uint8_t tiIsHasu = 0;   ///< How its tax is rounded; a Rounding.
  std::uint8_t tiIsGenka = 0;
  FixedText<10> sStockCd;
  std::uint8_t tiIsKjKmk = 0;  ///< Its role in job costing.
  std::array<FixedText<10>, 4> sKjNcd{};
  std::uint8_t tiFukakachi = 0;
  std::uint8_t tiInpGn = 0;
};

inline constexpr auto kMskm01Columns = Columns(
    COLUMN(Mskm01Record, sSnNcd), COLUMN(Mskm01Record, sSnUcd), COLUMN(Mskm01Record, sSnNm),
    COLUMN(Mskm01Record, sKeicd), COLUMN(Mskm01Record, tiIsKrKs), COLUMN(Mskm01Record, tiIsTrk),
    COLUMN(Mskm01Record, tiIsSkin), COLUMN(Mskm01Record, tiSkinKbnKr),
    COLUMN(Mskm01Record, tiSkinKbnKs), COLUMN(Mskm01Record, tiIsSkinCulcKr),
    COLUMN(Mskm01Record, tiIsSkinCulcKs), COLUMN(Mskm01Record, tiIsSansyoKr),
    COLUMN(Mskm01Record, tiIsSansyoKs), COLUMN(Mskm01Record, tiZeiCdKr),
    COLUMN(Mskm01Record, tiZeiCdKs), COLUMN(Mskm01Record, tiJigyoCd), COLUMN(Mskm01Record, tiIsZei),
    COLUMN(Mskm01Record, tiIsHasu), COLUMN(Mskm01Record, tiIsGenka), COLUMN(Mskm01Record, sStockCd),
    COLUMN(Mskm01Record, tiIsKjKmk), NUMBERED_COLUMNS(Mskm01Record, sKjNcd, 1, 1),
    COLUMN(Mskm01Record, tiFukakachi), COLUMN(Mskm01Record, tiInpGn));

inline constexpr auto kMskm01Keys = std::to_array<Key>({
    {kKeyInternalCode, KeyStyle::kPadded, {"sSnNcd"}},
    {kKeyUserCode, KeyStyle::kPadded, {"sSnUcd"}},
    {2, KeyStyle::kPadded, {"tiIsTrk", "sSnNcd"}},
    {3, KeyStyle::kPadded, {"tiSkinKbnKr", "sSnNcd"}},
    {4, KeyStyle::kPadded, {"tiSkinKbnKs", "sSnNcd"}},
    {5, KeyStyle::kPadded, {"tiIsSansyoKr", "sSnUcd"}},
    {6, KeyStyle::kPadded, {"tiIsSansyoKs", "sSnUcd"}},
    {7, KeyStyle::kPadded, {"sKeicd", "sSnUcd"}},
    {8, KeyStyle::kPadded, {"tiIsTrk", "sKeicd", "sSnUcd"}},
});

inline constexpr Table kMskm01Table{"rmskm01", kMskm01Columns, "(sSnNcd = '**********')",
                                    kMskm01Keys};
using CBMskm01 = RecordSet<Mskm01Record, kMskm01Table>;

}  // namespace kiv
