#pragma once

#include "CMN_FILE/db/record_set.h"

namespace kiv {

/// A registered user.
struct UsersRecord {
  std::uint8_t tiType = 0;
  FixedText<272> sUserNm;  ///< Name.
  FixedText<30> sUserPwd;  ///< The password, scrambled.
  std::uint8_t tiTokken = 0;
  std::uint8_t tiPwdChg = 0;
  std::array<Bytes<48>, 12> biRight{};  ///< Rights, which only the host interprets.
};

inline constexpr auto kUsersColumns =
    Columns(COLUMN(UsersRecord, tiType), COLUMN(UsersRecord, sUserNm),
            COLUMN(UsersRecord, sUserPwd), COLUMN(UsersRecord, tiTokken),
            COLUMN(UsersRecord, tiPwdChg), NUMBERED_COLUMNS(UsersRecord, biRight, 0, 2));

/// The name as the caller gives it: at 272 bytes, a padded literal would only make the statement
/// long.
inline constexpr auto kUsersKeys = std::to_array<Key>({
    {0, KeyStyle::kUnpadded, {"sUserNm"}},
});

/// Asks for a name made of a byte that the code page does not have.
inline constexpr auto kUsersNoRowFilter = [] {
  constexpr std::string_view kStart = "(sUserNm = '";
  constexpr std::string_view kEnd = "')";
  std::array<char, kStart.size() + sizeof(UsersRecord::sUserNm) + kEnd.size()> filter{};
  filter.fill('\xFD');
  std::ranges::copy(kStart, filter.begin());
  std::ranges::copy_backward(kEnd, filter.end());
  return filter;
}();

inline constexpr Table kUsersTable{
    "wusers", kUsersColumns, {kUsersNoRowFilter.data(), kUsersNoRowFilter.size()}, kUsersKeys};
using CWUsers = RecordSet<UsersRecord, kUsersTable>;

}  // namespace kiv
