#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Turns the codes of the import file into the forms in which the masters store them.
namespace kiv::jvimport {

/// An account, sub-account or department: right-aligned, and all zeros for the common row.
std::string SixPlaceCode(int number);

/// A number is padded with zeros on the left, any other code with blanks on the right.
std::string PaddedCode(std::string_view text, std::size_t width);

struct SiteCode {
  bool IsNone() const { return number == "00000000" && branch == "00"; }

  std::string number;
  std::string branch;
};

/// Reads "1234-5". Nothing when there is no hyphen or a part would not fit its places.
std::optional<SiteCode> ReadSiteCode(std::string_view text);

}  // namespace kiv::jvimport
