#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "CMN_FILE/records/nininm.h"

namespace kiv {

struct MenuName {
  std::int32_t id;
  const char* text;
  std::optional<ItemLabel> label{};  ///< With one, the text is a format that the label fills.
};

/// Every function of the host's menu. The host assigns the identifiers.
std::span<const MenuName> MenuNameTable();

}  // namespace kiv
