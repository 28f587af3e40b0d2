#pragma once

#include "CMN_FILE/db/record_set.h"

namespace kiv {

/// One journal row: a voucher line with its debit (Kr) and its credit (Ks) side.
struct DskfRecord {
  std::uint8_t tiFileNo = 0;   ///< Period number.
  FixedText<8> sRcd;           ///< Registration code, in rdskf0j.
  FixedText<40> sRnm;          ///< Registration name, in rdskf0j.
  std::uint8_t tiIsSysKr = 0;  ///< 1: the line has no side of its own here.
  std::uint8_t tiIsSysKs = 0;
  FixedText<12> sGnNcd;   ///< Job site.
  FixedText<10> sKnNcd;   ///< Work type.
  FixedText<10> sLnNcd;   ///< Vendor.
  FixedText<10> sHyuNo;   ///< Document number.
  FixedText<10> sKrBncd;  ///< Department.
  FixedText<10> sKrSncd;  ///< Account.
  FixedText<10> sKrHncd;  ///< Sub-account.
  FixedText<10> sKsBncd;
  FixedText<10> sKsSncd;
  FixedText<10> sKsHncd;
  double dcKinKrNk = 0;  ///< Net amount.
  double dcKinKrKm = 0;  ///< Gross amount.
  double dcKinKsNk = 0;
  double dcKinKsKm = 0;
  std::uint8_t tiZeiKr = 0;  ///< Tax calculation: 0 none, 1 on top, 2 included.
  std::uint8_t tiZeiKs = 0;
  std::uint8_t tiZKbnKr = 0;  ///< Tax class.
  std::uint8_t tiZKbnKs = 0;
  std::uint8_t tiJKbnKr = 0;  ///< Business kind.
  std::uint8_t tiJKbnKs = 0;
  std::uint8_t tiSKbnKr = 0;  ///< Fund kind.
  std::uint8_t tiSKbnKs = 0;
  std::uint8_t tiKsn = 0;      ///< Closing class.
  Date sDate;                  ///< Voucher date.
  FixedText<6> sDno;           ///< Voucher number.
  FixedText<10> sSatno;        ///< Serial of the voucher's first row.
  FixedText<3> sDgyo;          ///< Line number.
  FixedText<10> sAtno;         ///< Serial of this row.
  std::uint16_t siZgyo = 0;    ///< Lines in the voucher.
  FixedText<40> sTk;           ///< Line text.
  std::uint8_t tiBlno = 0;     ///< First line of its balanced group.
  std::uint8_t tiKrBl = 0;     ///< Debit sides in the group.
  std::uint8_t tiKsBl = 0;     ///< Credit sides in the group.
  std::uint8_t tiIsSyoku = 0;  ///< Form of the group.
  std::uint8_t tiIsDk = 0;     ///< Entry form: 1 receipt, 2 payment.
  std::uint8_t tiIsEk = 0;     ///< Registration kind.
  std::uint8_t tiIsYt = 0;     ///< Usage kind.
  std::uint8_t tiIsMk = 0;     ///< Input source.
  std::uint8_t tiIsFsn = 0;    ///< Tag.
  std::uint8_t tiIsSz = 0;     ///< 1: the line has a tax line.
  Date sNdate;                 ///< Entered.
  Date sAdate;                 ///< Changed.
  Date sEdate;                 ///< The later of the two.
  Bytes<6> biZumi{};
  std::uint8_t tiKoBcd = 0;  ///< 1: one department for the whole voucher.
  FixedText<10> sPreAtno;    ///< Serial of the voucher that this one replaced.
  Time sNtime;
  Time sAtime;
  Time sEtime;
  std::uint8_t tiIsDelEk = 0;  ///< Why a history row was removed.
  FixedText<36> sNUserNm;
  FixedText<36> sAUserNm;
  FixedText<36> sEUserNm;
  FixedText<10> sZevAtno;  ///< Voucher serial, kept across changes.
  Date sPdate;             ///< Authorised.
  Time sPtime;
  std::uint8_t tiIsProof = 0;  ///< 1: authorised.
  FixedText<36> sPUserNm;
  FixedText<10> sAkaAtno;  ///< Serial of the voucher that this one reverses.
  PeriodKind tiMonthKbn{};
  std::uint8_t tiMonth = 0;  ///< Period number.
};

inline constexpr auto kDskfColumns = Columns(
    COLUMN(DskfRecord, tiFileNo), COLUMN(DskfRecord, sRcd), COLUMN(DskfRecord, sRnm),
    COLUMN(DskfRecord, tiIsSysKr), COLUMN(DskfRecord, tiIsSysKs), COLUMN(DskfRecord, sGnNcd),
    COLUMN(DskfRecord, sKnNcd), COLUMN(DskfRecord, sLnNcd), COLUMN(DskfRecord, sHyuNo),
    COLUMN(DskfRecord, sKrBncd), COLUMN(DskfRecord, sKrSncd), COLUMN(DskfRecord, sKrHncd),
    COLUMN(DskfRecord, sKsBncd), COLUMN(DskfRecord, sKsSncd), COLUMN(DskfRecord, sKsHncd),
    COLUMN(DskfRecord, dcKinKrNk), COLUMN(DskfRecord, dcKinKrKm), COLUMN(DskfRecord, dcKinKsNk),
    COLUMN(DskfRecord, dcKinKsKm), COLUMN(DskfRecord, tiZeiKr), COLUMN(DskfRecord, tiZeiKs),
    COLUMN(DskfRecord, tiZKbnKr), COLUMN(DskfRecord, tiZKbnKs), COLUMN(DskfRecord, tiJKbnKr),
    COLUMN(DskfRecord, tiJKbnKs), COLUMN(DskfRecord, tiSKbnKr), COLUMN(DskfRecord, tiSKbnKs),
    COLUMN(DskfRecord, tiKsn), COLUMN(DskfRecord, sDate), COLUMN(DskfRecord, sDno),
    COLUMN(DskfRecord, sSatno), COLUMN(DskfRecord, sDgyo), COLUMN(DskfRecord, sAtno),
    COLUMN(DskfRecord, siZgyo), COLUMN(DskfRecord, sTk), COLUMN(DskfRecord, tiBlno),
    COLUMN(DskfRecord, tiKrBl), COLUMN(DskfRecord, tiKsBl), COLUMN(DskfRecord, tiIsSyoku),
    COLUMN(DskfRecord, tiIsDk), COLUMN(DskfRecord, tiIsEk), COLUMN(DskfRecord, tiIsYt),
    COLUMN(DskfRecord, tiIsMk), COLUMN(DskfRecord, tiIsFsn), COLUMN(DskfRecord, tiIsSz),
    COLUMN(DskfRecord, sNdate), COLUMN(DskfRecord, sAdate), COLUMN(DskfRecord, sEdate),
    COLUMN(DskfRecord, biZumi), COLUMN(DskfRecord, tiKoBcd), COLUMN(DskfRecord, sPreAtno),
    COLUMN(DskfRecord, sNtime), COLUMN(DskfRecord, sAtime), COLUMN(DskfRecord, sEtime),
    COLUMN(DskfRecord, tiIsDelEk), COLUMN(DskfRecord, sNUserNm), COLUMN(DskfRecord, sAUserNm),
    COLUMN(DskfRecord, sEUserNm), COLUMN(DskfRecord, sZevAtno), COLUMN(DskfRecord, sPdate),
    COLUMN(DskfRecord, sPtime), COLUMN(DskfRecord, tiIsProof), COLUMN(DskfRecord, sPUserNm),
    COLUMN(DskfRecord, sAkaAtno), COLUMN(DskfRecord, tiMonthKbn), COLUMN(DskfRecord, tiMonth));

inline constexpr int kKeyRowSerial = 0;

inline constexpr Table kDskfTable{Table::kNamedAtRunTime, kDskfColumns, "(sAtno = '**********')"};

/// Serves the journal rdskf01, its history rlog01d, the vouchers awaiting authorisation rdskf0k and
/// the secondary journal rdskf0j. The table's name decides which key kinds there are.
class CBDskf : public RecordSet<DskfRecord, kDskfTable> {
 public:
  using RecordSet::RecordSet;

 private:
  std::span<const Key> Keys() const override;
};

}  // namespace kiv
