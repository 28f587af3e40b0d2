#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "CMN_FILE/records/nininm.h"

namespace kiv {

/// The identifiers that the rules single out.
namespace menu {
inline constexpr std::int32_t kBaseRow = 0;  ///< The host's menu, which every client has a row for.
inline constexpr std::int32_t kConversion = 1;
inline constexpr std::int32_t kCompanySelection = 52001;
inline constexpr std::int32_t kCompanyInitialisation = 52002;
inline constexpr std::int32_t kCompanyDeletion = 52003;
inline constexpr std::int32_t kCompanyCreation = 52004;
inline constexpr std::int32_t kCompanyLoading = 52005;
inline constexpr std::int32_t kDataAreaChange = 52007;
inline constexpr std::int32_t kUserRights = 52008;
inline constexpr std::int32_t kCompanyRights = 52009;
inline constexpr std::int32_t kJournalEntry = 52201;
inline constexpr std::int32_t kDataCopy = 52701;
}  // namespace menu

/// What a start is checked as.
struct MenuStart {
  std::int32_t id = 0;
  bool allAddOnsBlock = false;  ///< Otherwise only the exclusive ones do.
};

/// Add-ons have no identifiers of their own, and conflict as these standard functions do.
inline constexpr MenuStart kSharedAddOnStart{menu::kJournalEntry, false};
inline constexpr MenuStart kExclusiveAddOnStart{menu::kDataCopy, true};

/// The standard function that the host names by this menu kind, if any.
std::optional<MenuStart> FindStandardStart(int kind);

/// A company's own words, which some menu names contain. One that is missing is empty.
using ItemLabels = std::map<ItemLabel, std::string>;

std::string FormatMenuName(std::int32_t id, const ItemLabels& labels);

}  // namespace kiv
