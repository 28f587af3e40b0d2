/*
 * Copies the host's array elements into column definitions, one fixed-size record per element, and
 * refuses a list whose columns together exceed 65535.
 */
#include "jvimport/extra_column_list.h"

#include <cstring>
#include <limits>

#include "CMN_FILE/text/blanks.h"
#include "CMN_FILE/text/cp932.h"
#include "jvimport.h"
#include "platform/safe_array.h"

namespace kiv::jvimport {
namespace {

constexpr std::size_t kLongestName = 128;
constexpr std::size_t kLongestRow = std::numeric_limits<std::uint16_t>::max();

}  // namespace

bool LoadExtraColumns(KivSafeArray* list, std::vector<ExtraColumn>& columns) {
  if (list == nullptr) return true;
  const auto elements = platform::ReadSafeArray(list);
  if (!elements) return false;
  for (const std::string& element : *elements) {
    JvImportColumn definition;
    // The record is copied out bytewise, so a shorter element would be read past its end.
    if (element.size() < sizeof definition) return false;
    std::memcpy(&definition, element.data(), sizeof definition);

    const std::string_view name = UpToNul({definition.name, sizeof definition.name});
    ExtraColumn column{TrimRightCopy(CutAtCharBoundary(name, kLongestName)), definition.dataType,
                       definition.length};
    // The type is tested before the name, so even the element whose empty name ends the list needs
    // a valid type.
    if (!column.HasValidType()) return false;
    if (column.name.empty()) break;
    columns.push_back(std::move(column));
  }
  return TotalWidth(columns) <= kLongestRow;
}

}  // namespace kiv::jvimport
