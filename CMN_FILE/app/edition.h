#pragma once

namespace kiv {

/// Where an edition of the host keeps its data.
struct Edition {
  const char* dataSource;
  const char* companyPrefix;  ///< A company database is this and four digits.
  const char* informationDatabase;
};

inline constexpr Edition kNetworkEdition{"KIV NETQ DATASOURCE", "zqldt", "zqldtinfo"};
inline constexpr Edition kSingleMachineEdition{"KIV SOLQ DATASOURCE", "zqsdt", "zqsdtinfo"};

}  // namespace kiv
