#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

// Writes the lines of voucher files, in UTF-8.
namespace kiv::test {

/// The positions of the long layout.
// clang-format off
enum Position {
  kSeparator, kUsage, kForm, kRegistration, kClosing, kDate, kNumber, kFixedDepartment,
  kDrDepartment, kDrAccount, kDrSubAccount, kDrAmount, kDrTax, kDrIncluded, kDrClass, kDrBusiness,
  kCrDepartment, kCrAccount, kCrSubAccount, kCrAmount, kCrTax, kCrIncluded, kCrClass, kCrBusiness,
  kSite, kWorkType, kVendor, kTag, kText, kPositionCount
};
// clang-format on

using Changes = std::vector<std::pair<Position, std::string>>;

/// A line that continues a voucher and has only the given fields.
inline std::string NextLine(const Changes& changes, char delimiter = ',') {
  std::array<std::string, kPositionCount> fields;
  fields[kText] = "text";
  for (const auto& [position, value] : changes) fields[position] = value;
  std::string line;
  for (const std::string& field : fields) line += field + delimiter;
  line.back() = '\r';
  return line + '\n';
}

/// A whole voucher, 1,000 yen of wages paid in cash on 15 April, but for the given fields.
inline std::string Line(const Changes& changes = {}, char delimiter = ',') {
  Changes all{{kSeparator, "*"},   {kDate, "240415"},    {kDrAccount, "5210"},
              {kDrAmount, "1000"}, {kCrAccount, "1110"}, {kCrAmount, "1000"}};
  all.insert(all.end(), changes.begin(), changes.end());
  return NextLine(all, delimiter);
}

/// The line with `values`, the fields of the additional columns, added before its line end.
inline std::string WithExtraValues(std::string line, const std::string& values) {
  return line.insert(line.size() - 2, values);
}

/// Three taxed lines on one job site: materials, subcontracting and supplies, paid from the bank.
inline std::string TaxedVoucher(int index, const std::string& site = "1001-0") {
  const int unit = 100 + index % 900;
  const auto yen = [&](int units) { return std::to_string(units * unit); };
  const std::string month = std::to_string(4 + index % 6);
  return Line({{kDate, "240" + month + "15"},
               {kDrDepartment, "10"},
               {kDrAccount, "5110"},
               {kDrSubAccount, "1"},
               {kDrAmount, yen(110)},
               {kDrIncluded, "1"},
               {kCrDepartment, "10"},
               {kCrAccount, "1120"},
               {kCrSubAccount, "1"},
               {kCrAmount, yen(341)},
               {kSite, site},
               {kWorkType, "12"},
               {kVendor, "1"}}) +
         NextLine({{kDrDepartment, "10"},
                   {kDrAccount, "5310"},
                   {kDrAmount, yen(200)},
                   {kDrTax, yen(20)},
                   {kSite, site},
                   {kWorkType, "2"},
                   {kVendor, "12"}}) +
         NextLine({{kDrDepartment, "10"},
                   {kDrAccount, "6110"},
                   {kDrAmount, yen(11)},
                   {kDrIncluded, "1"},
                   {kSite, site}});
}

inline std::string TaxedVouchers(int count) {
  std::string file;
  for (int i = 0; i < count; ++i) file += TaxedVoucher(i);
  return file;
}

}  // namespace kiv::test
