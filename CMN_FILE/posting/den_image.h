#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "CMN_FILE/posting/den_write_request.h"
#include "CMN_FILE/posting/side.h"
#include "CMN_FILE/records/company_calendar.h"
#include "CMN_FILE/records/mbnm01.h"
#include "CMN_FILE/records/mgnb10.h"
#include "CMN_FILE/records/mgys10.h"
#include "CMN_FILE/records/mhjm01.h"
#include "CMN_FILE/records/mkos10.h"
#include "CMN_FILE/records/mskm01.h"

// A voucher in memory. It holds the codes that users type and, with each, the master record as it
// stood when the voucher was checked, so that the writer can tell when a master has changed since.
namespace kiv {

/// The values of the `tiZei` columns.
enum class TaxCalculation : std::uint8_t {
  kNone = 0,
  kOnTop = 1,     ///< The amount as entered is net.
  kIncluded = 2,  ///< The amount as entered is gross.
};

/// What a tax class and a business kind mean on one date.
struct TaxInfo {
  std::uint8_t tiRIro = 0;
  std::uint8_t tiIsKazKbn = 0;  ///< 0 not taxed, 1 tax is paid, 2 tax is received.
  std::uint8_t tiJKbn = 0;      ///< Not 0: the class is split by business kind.
  std::uint8_t tiZRtKb = 0;     ///< Rate entry; 0 for none.
  FixedText<2> shortName;
  FixedText<2> businessShortName;
  double rate = 0;  ///< Per cent.
};

struct DenImageSide {
  bool IsPresent() const { return !sKmUcd.empty(); }
  double Net() const { return tiZei == TaxCalculation::kIncluded ? dcKin - dcZei : dcKin; }
  double Gross() const { return tiZei == TaxCalculation::kIncluded ? dcKin : dcKin + dcZei; }

  FixedText<6> sKmUcd;  ///< Account; empty when the line has no such side.
  FixedText<6> sHjUcd;  ///< Sub-account; empty for the common one.
  FixedText<6> sBnUcd;  ///< Department; empty for the common one.
  bool iHjAri = false;  ///< The account has sub-accounts besides the common one.
  double dcKin = 0;     ///< Amount as entered.
  double dcZei = 0;     ///< Tax amount.

  // What the line applies in place of its account's defaults.
  std::uint8_t tiZKbn = 0;  ///< Tax class.
  std::uint8_t tiJKbn = 0;  ///< Business kind.
  TaxCalculation tiZei = TaxCalculation::kNone;
  TaxInfo taxInfo;

  Mskm01Record account;
  Mhjm01Record subAccount;
  Mbnm01Record department;
};

struct DenImageLine {
  BySide<DenImageSide> sides;
  std::uint8_t tiIsFsn = 0;  ///< Tag, 0 to 2.
  FixedText<8> sGnUcd1;      ///< Job site.
  FixedText<2> sGnUcd2;      ///< Its branch.
  FixedText<6> sKnUcd;       ///< Work type.
  FixedText<9> sLnUcd;       ///< Vendor.
  FixedText<40> sTk;         ///< Line text.
  FixedText<10> sHyuNo;      ///< Document number.
  FixedText<10> sAtno;       ///< Serial of the stored row; the first line's finds a stored voucher.

  Mgnb10Record site;
  Mkos10Record workType;
  Mgys10Record vendor;
};

/// A run of lines whose debits and credits balance.
struct DenLineGroup {
  std::size_t firstLine = 0;
  std::size_t endLine = 0;  ///< One past the last.
  BySide<int> sideCount;    ///< The sides that are present in it.
};

/// When something was done to a voucher, and by whom.
struct DenImageStamp {
  EraDate date;
  Time time;
  FixedText<36> userName;
};

struct DenImage {
  static constexpr std::size_t kMostLines = 250;

  /// The serial by which the voucher's stored rows are found.
  FixedText<10> StoredSerial() const { return lines.empty() ? FixedText<10>() : lines[0].sAtno; }

  std::uint8_t tiIsYt = 0;  ///< Usage kind, 0 to 6.
  std::uint8_t tiIsDk = 0;  ///< Entry form: 0 transfer, 1 receipt, 2 payment.
  std::uint8_t tiIsEk = 0;  ///< Registration kind, 0 to 6.
  std::uint8_t tiIsMk = 0;  ///< Input source.
  Destination tiDenDest = Destination::kJournal;
  std::size_t siZgyo = 0;    ///< Lines in use; set with the groups.
  bool tiKoBcd = false;      ///< One department holds for the whole voucher.
  std::uint8_t tiMonth = 0;  ///< Period number.
  PeriodKind tiMonthKbn{};
  EraDate sDateEra;       ///< Voucher date.
  FixedText<6> sKoBnUcd;  ///< The fixed department.
  Mbnm01Record fixedDepartment;
  FixedText<6> sDno;   ///< Voucher number; the writer puts the assigned one here.
  FixedText<8> sRcd;   ///< Registration code, for the secondary journal.
  FixedText<40> sRnm;  ///< Registration name.
  DenImageStamp entryStamp;
  DenImageStamp changeStamp;
  DenImageStamp authorisationStamp;

  std::vector<DenImageLine> lines;  ///< At most kMostLines.
  std::vector<DenLineGroup> groups;

  FixedText<10> sZevAtno;  ///< Voucher serial; the writer puts the one it used here.
  FixedText<10> sAkaAtno;  ///< Serial of the voucher that this one reverses.
};

struct DenImages {
  DenImage newVoucher;
  DenImage oldVoucher;  ///< The one to change, delete, authorise or reverse.
};

}  // namespace kiv
