/*
 * Reads tax classes, business kinds and rates, and combines them into the tax details of a line on
 * a given date. The free functions read straight from the tables; TaxCaches keeps what it has
 * read, so that a row is fetched once for each key. A class must pass CheckRateKind before its
 * rate is looked up, as GetTaxInfo ensures.
 */
#include "CMN_FILE/posting/tax_masters.h"

#include "CMN_FILE/posting/table_use.h"
#include "CMN_FILE/text/numbers.h"

namespace kiv {
namespace {

constexpr ErrorSite kRatesSite{kPrepareSource, 1210, "RMTAX03", Operation::kReadFirst};
constexpr ErrorSite kRateKindSite{kPrepareSource, 1220};
constexpr ErrorSite kClassSite{kPrepareSource, 1330, "RMTAX01", Operation::kRead};
constexpr ErrorSite kBusinessKindSite{kPrepareSource, 1439, "RMTAX02", Operation::kRead};

// Rate entries are numbered from 1, so number 1 is at index 0. Number 0 would wrap round to a huge
// index and make `at` throw, which is why callers rule it out first.
const TaxRateRecord& RateEntry(const Mtax01Record& taxClass, const Mtax03Record& rates) {
  return rates.rates.at(taxClass.tiZRtKb - 1U);
}

FixedText<2> ShortName(const FixedText<2>& name) {
  return FixedText<2>(TrimRightPad(name.view(), name.kWidth));
}

}  // namespace

Mtax01Record ReadTaxClass(PostingTables& tables, std::uint8_t tiZKbn, const ErrorSite& site) {
  Mtax01Record key;
  key.tiZKbn = tiZKbn;
  return ReadRowByKey(tables.mtax01, key, kKeyTaxClass, tables.dbError, site);
}

Mtax02Record ReadBusinessKind(PostingTables& tables, std::uint8_t tiZKbn, std::uint8_t tiJKbn,
                              const ErrorSite& site) {
  Mtax02Record key;
  key.tiZKbn = tiZKbn;
  key.tiJKbn = tiJKbn;
  return ReadRowByKey(tables.mtax02, key, kKeyBusinessKind, tables.dbError, site);
}

// Number 0 passes, since it stands for a class without a rate entry.
void CheckRateKind(const Mtax01Record& taxClass, const ErrorSite& site) {
  if (taxClass.tiZRtKb > std::tuple_size_v<decltype(Mtax03Record::rates)>) {
    Fail(PostingError::kUnexpected, site);
  }
}

// The old rate ends the day before `sIkou`: if that is the 1st, the 31st still has the old rate
// and the 1st has the new one.
bool IsAtOldRate(const Mtax01Record& taxClass, const Mtax03Record& rates, const Date& date) {
  return taxClass.tiZRtKb != 0 && date < RateEntry(taxClass, rates).sIkou;
}

// The reference stays valid while other classes are added, because a map does not move its
// elements. A failed read throws before anything is stored.
const Mtax01Record& TaxCaches::FindTax01(std::uint8_t tiZKbn) {
  if (const auto hit = classes_.find(tiZKbn); hit != classes_.end()) return hit->second;
  return classes_.emplace(tiZKbn, ReadTaxClass(tables_, tiZKbn, kClassSite)).first->second;
}

const Mtax02Record& TaxCaches::FindTax02(std::uint8_t tiZKbn, std::uint8_t tiJKbn) {
  const std::pair key(tiZKbn, tiJKbn);
  if (const auto hit = businessKinds_.find(key); hit != businessKinds_.end()) return hit->second;
  return businessKinds_.emplace(key, ReadBusinessKind(tables_, tiZKbn, tiJKbn, kBusinessKindSite))
      .first->second;
}

// The `tiJKbn` passed in just selects the business kind's name; the one returned is the class's
// own.
TaxInfo TaxCaches::GetTaxInfo(std::uint8_t tiZKbn, std::uint8_t tiJKbn, const Date& date) {
  const Mtax01Record& taxClass = FindTax01(tiZKbn);
  CheckRateKind(taxClass, kRateKindSite);
  TaxInfo info;
  info.tiRIro = taxClass.tiRIro;
  info.tiIsKazKbn = taxClass.tiIsKazKbn;
  info.tiJKbn = taxClass.tiJKbn;
  info.tiZRtKb = taxClass.tiZRtKb;
  info.shortName = ShortName(taxClass.sRNm);
  info.rate = RateOn(date, taxClass);
  if (taxClass.tiJKbn != 0 && rates_.tiIsKazei != 0) {
    info.businessShortName = ShortName(FindTax02(tiZKbn, tiJKbn).sRNm);
  }
  return info;
}

// The first test also keeps RateEntry from being called with number 0. Rates that have been read
// stay in use until SetRates replaces them.
double TaxCaches::RateOn(const Date& date, const Mtax01Record& taxClass) {
  if (taxClass.tiIsKazKbn == 0 || taxClass.tiZRtKb == 0) return 0;
  // A company's second rate entry bears its number, so without one the rates are still unread.
  if (rates_.rates[1].tiZRtKb == 0) {
    rates_ = ReadFirstRow(tables_.mtax03, tables_.dbError, kRatesSite);
  }
  const TaxRateRecord& entry = RateEntry(taxClass, rates_);
  return ParseDouble((IsAtOldRate(taxClass, rates_, date) ? entry.sOldZei : entry.sNewZei).view());
}

}  // namespace kiv
