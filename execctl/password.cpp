#include "execctl/password.h"

#include <algorithm>
#include <array>

namespace kiv {
namespace {

/// For each stored byte, its position in the padded password. This must be set to the order in
/// which the host writes wusers.sUserPwd; until then it is the reversal.
constexpr std::array<std::size_t, kPasswordWidth> kScrambleOrder{
    29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15,
    14, 13, 12, 11, 10, 9,  8,  7,  6,  5,  4,  3,  2,  1,  0};

static_assert(std::ranges::all_of(kScrambleOrder,
                                  [](std::size_t position) {
                                    return position < kPasswordWidth &&
                                           std::ranges::count(kScrambleOrder, position) == 1;
                                  }),
              "every byte of the password must count once");

}  // namespace

std::string ScramblePassword(std::string_view password) {
  std::string scrambled;
  for (const std::size_t position : kScrambleOrder) {
    scrambled += position < password.size() ? password[position] : ' ';
  }
  return scrambled;
}

}  // namespace kiv
