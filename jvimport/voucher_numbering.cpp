/*
 * Gives each voucher a number from the caller's own sequence, from the file or from the counters.
 * SetVoucherNumber comes first, then exactly one of KeepNumber and GiveBackNumber: a second
 * give-back would decrement the counter again.
 */
#include "jvimport/voucher_numbering.h"

#include "CMN_FILE/text/numbers.h"

namespace kiv::jvimport {
namespace {

constexpr std::size_t kNumberPlaces = decltype(DenImage::sDno)::kWidth;
constexpr std::uint8_t kYearlySeries = 1;

}  // namespace

VoucherNumbering::VoucherNumbering(const JvImportNumbering& option, const Infsf1Record& settings,
                                   CDenNoCache& counters)
    : mode_(option.mode),
      nextOwnNumber_(static_cast<int>(ParseInt({option.firstNumber, kNumberPlaces}))),
      settings_(settings),
      counters_(counters) {}

void VoucherNumbering::SetVoucherNumber(DenImage& image, std::optional<int> numberInFile) {
  // Forgets the previous voucher's series, which must not be decremented for this one.
  takenFrom_.reset();
  if (settings_.tiIsSsBn == 1 || mode_ == JVIMPORT_NUMBER_NONE) return;
  if (mode_ == JVIMPORT_NUMBER_STARTING) {
    image.sDno = FormatVoucherNumber(nextOwnNumber_);
  } else if (mode_ == JVIMPORT_NUMBER_FROM_FILE && numberInFile) {
    image.sDno = FormatVoucherNumber(*numberInFile);
  } else {
    NextVoucherNo(image);
  }
}

void VoucherNumbering::NextVoucherNo(DenImage& image) {
  if (settings_.tiIsDnBn > kNoSeries) return;
  // A company whose vouchers bring their own numbers lends its yearly counter to those that do not.
  const NumberSeries series{settings_.tiIsDnBn == kNoSeries ? kYearlySeries : settings_.tiIsDnBn,
                            SeriesVoucherType(settings_.tiIsNo, image.tiIsYt), image.tiMonth,
                            image.tiMonthKbn};
  const int number = NextVoucherNumber(counters_.GetNumber(series));
  image.sDno = FormatVoucherNumber(number);
  // The series is remembered only if the counter took the number, so nothing else is given back.
  if (counters_.SetNumber(number, series)) takenFrom_ = series;
}

// The caller's sequence moves on only here: if number 100 is rejected, the next voucher gets 100
// again.
void VoucherNumbering::KeepNumber() { nextOwnNumber_ = NextVoucherNumber(nextOwnNumber_); }

void VoucherNumbering::GiveBackNumber() {
  if (takenFrom_) counters_.DecrementNumber(*takenFrom_);
}

}  // namespace kiv::jvimport
