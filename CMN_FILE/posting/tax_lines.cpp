/*
 * Gives each taxed line its tax record, with the tax account and the tax amount of both sides, and
 * later tells from these which account a side's tax is booked to separately.
 */
#include "CMN_FILE/posting/tax_lines.h"

namespace kiv {
namespace {

// The values of `tiIsKazKbn`.
constexpr std::uint8_t kTaxIsPaid = 1;
constexpr std::uint8_t kTaxIsReceived = 2;

DskzRecord RepeatedColumns(const DskfRecord& row) {
  DskzRecord tax;
  CopySharedColumns<CBDskf, CBDskz>(row, tax);
  return tax;
}

// An amount posted straight to a tax account is tax as a whole. Otherwise the tax kind picks the
// paid or the received account.
void ClassifySide(const LineSide<WorkLine>& side, std::uint8_t tiIsKazKbn,
                  const WriteSettings& settings) {
  if (settings.IsTaxAccount(side.sSncd)) {
    side.sSzSncd = side.sSncd;
    side.dcSzKin = side.dcKinNk;
  } else if (side.Tax() != 0) {
    if (tiIsKazKbn == kTaxIsPaid) side.sSzSncd = settings.header.sHSncd;
    if (tiIsKazKbn == kTaxIsReceived) side.sSzSncd = settings.header.sUSncd;
    side.dcSzKin = side.Tax();
  }
}

}  // namespace

// Lines are paired with the image by index, so they must still stand in the image's order.
void ClassifyLines(const DenImage& image, const WriteSettings& settings, WorkLines& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    WorkLine& line = lines[i];
    if (!line.IsTaxed()) continue;
    line.taxLine = RepeatedColumns(line.row);
    for (const Side side : kSides) {
      ClassifySide(SideOf(line, side), image.lines[i].sides[side].taxInfo.tiIsKazKbn, settings);
    }
  }
}

// Equal codes mean that the side itself was posted to the tax account, so booking its tax again
// would count it twice.
const TaxAccount* SeparateTaxAccount(const LineSide<const WorkLine>& side,
                                     const WriteSettings& settings) {
  if (side.Tax() == 0 || side.sSzSncd == side.sSncd) return nullptr;
  for (const TaxAccount* tax : {&settings.paidTax, &settings.receivedTax}) {
    if (side.sSzSncd == tax->account.sSnNcd) return tax;
  }
  return nullptr;
}

}  // namespace kiv
