#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "CMN_FILE/app/error_info.h"
#include "CMN_FILE/posting/den_image.h"
#include "CMN_FILE/posting/posting_tables.h"

namespace kiv {

Mtax01Record ReadTaxClass(PostingTables& tables, std::uint8_t tiZKbn, const ErrorSite& site);
Mtax02Record ReadBusinessKind(PostingTables& tables, std::uint8_t tiZKbn, std::uint8_t tiJKbn,
                              const ErrorSite& site);

/// Fails at `site` for a tax class that names a rate entry which cannot exist.
void CheckRateKind(const Mtax01Record& taxClass, const ErrorSite& site);

/// Decides both a line's rate and the columns that total it. The class has passed CheckRateKind.
bool IsAtOldRate(const Mtax01Record& taxClass, const Mtax03Record& rates, const Date& date);

/// The tax classes and business kinds, each read once.
class TaxCaches {
 public:
  explicit TaxCaches(PostingTables& tables) : tables_(tables) {}

  const Mtax01Record& FindTax01(std::uint8_t tiZKbn);
  const Mtax02Record& FindTax02(std::uint8_t tiZKbn, std::uint8_t tiJKbn);
  TaxInfo GetTaxInfo(std::uint8_t tiZKbn, std::uint8_t tiJKbn, const Date& date);

  /// Every voucher reads the rates anew, and the next one is checked against those.
  void SetRates(const Mtax03Record& rates) { rates_ = rates; }

 private:
  double RateOn(const Date& date, const Mtax01Record& taxClass);

  PostingTables& tables_;
  std::map<std::uint8_t, Mtax01Record> classes_;
  std::map<std::pair<std::uint8_t, std::uint8_t>, Mtax02Record> businessKinds_;
  Mtax03Record rates_;
};

}  // namespace kiv
