#pragma once

#include "CMN_FILE/db/record_set.h"

namespace kiv {

/// The company's settings for entering vouchers.
struct Infsf1Record {
  std::uint8_t tiIsAtBmn = 0;
  std::uint8_t tiIsAtSkn = 0;
  std::uint8_t tiIsAtHjo = 0;
  std::uint8_t tiIsAtGnb = 0;
  std::uint8_t tiIsAtKos = 0;
  std::uint8_t tiIsAtGys = 0;
  std::uint8_t tiIsCopyBmn = 0;
  std::uint8_t tiIsCopySkn = 0;
  std::uint8_t tiIsCopyHjo = 0;
  std::uint8_t tiIsCopyGnb = 0;
  std::uint8_t tiIsCopyKos = 0;
  std::uint8_t tiIsCopyGys = 0;
  FixedText<10> sNkBncd;  ///< Debit department of the last receipt voucher.
  FixedText<10> sNkSncd;  ///< Its account.
  FixedText<10> sNkHncd;  ///< Its sub-account.
  FixedText<10> sSkBncd;  ///< Credit department of the last payment voucher.
  FixedText<10> sSkSncd;  ///< Its account.
  FixedText<10> sSkHncd;  ///< Its sub-account.
  std::uint8_t tiIsHigh = 0;
  std::uint8_t tiIsNo = 0;  ///< Not 0: voucher numbers run per voucher type.
  std::uint8_t tiIsDenPrn = 0;
  std::uint8_t tiIsDenPrnSoku = 0;
  std::uint8_t tiIsDnBn = 0;  ///< Number series: 0 per month, 1 one for the year, 2 none.
  std::uint8_t tiIsSsBn = 0;  ///< Not 0: the writer assigns the voucher numbers.
  std::uint8_t tiIsRenTeki = 0;
  std::uint8_t tiIsErrSwk = 0;
  std::uint8_t tiIsTrkChk = 0;
  std::uint8_t tiIsDate = 0;
  std::uint8_t tiIsType = 0;
  std::uint8_t tiIsInp = 0;
  std::uint8_t tiIsColor = 0;
  std::uint8_t tiIsKoBcd = 0;  ///< 1: one department for a whole voucher.
  std::uint8_t tiIsZevAtno = 0;
  std::uint8_t tiIsGnb = 0;
};

inline constexpr auto kInfsf1Columns = Columns(
    COLUMN(Infsf1Record, tiIsAtBmn), COLUMN(Infsf1Record, tiIsAtSkn),
    COLUMN(Infsf1Record, tiIsAtHjo), COLUMN(Infsf1Record, tiIsAtGnb),
    COLUMN(Infsf1Record, tiIsAtKos), COLUMN(Infsf1Record, tiIsAtGys),
    COLUMN(Infsf1Record, tiIsCopyBmn), COLUMN(Infsf1Record, tiIsCopySkn),
    COLUMN(Infsf1Record, tiIsCopyHjo), COLUMN(Infsf1Record, tiIsCopyGnb),
    COLUMN(Infsf1Record, tiIsCopyKos), COLUMN(Infsf1Record, tiIsCopyGys),
    COLUMN(Infsf1Record, sNkBncd), COLUMN(Infsf1Record, sNkSncd), COLUMN(Infsf1Record, sNkHncd),
    COLUMN(Infsf1Record, sSkBncd), COLUMN(Infsf1Record, sSkSncd), COLUMN(Infsf1Record, sSkHncd),
    COLUMN(Infsf1Record, tiIsHigh), COLUMN(Infsf1Record, tiIsNo), COLUMN(Infsf1Record, tiIsDenPrn),
    COLUMN(Infsf1Record, tiIsDenPrnSoku), COLUMN(Infsf1Record, tiIsDnBn),
    COLUMN(Infsf1Record, tiIsSsBn), COLUMN(Infsf1Record, tiIsRenTeki),
    COLUMN(Infsf1Record, tiIsErrSwk), COLUMN(Infsf1Record, tiIsTrkChk),
    COLUMN(Infsf1Record, tiIsDate), COLUMN(Infsf1Record, tiIsType), COLUMN(Infsf1Record, tiIsInp),
    COLUMN(Infsf1Record, tiIsColor), COLUMN(Infsf1Record, tiIsKoBcd),
    COLUMN(Infsf1Record, tiIsZevAtno), COLUMN(Infsf1Record, tiIsGnb));

inline constexpr Table kInfsf1Table{"rinfsf1", kInfsf1Columns};
using CBInfsf1 = RecordSet<Infsf1Record, kInfsf1Table>;

}  // namespace kiv
