#pragma once

#include <array>
#include <string>
#include <vector>

namespace kiv {

struct ListColumn {
  const char* heading;
  int characters;  ///< The width, in half-width characters.
};

struct ListRow {
  std::string client;
  std::string menuName;
};

/// What the user is told about a blocked start.
struct ListContent {
  std::string explanation;
  std::array<ListColumn, 2> columns;
  std::vector<ListRow> rows{};
};

/// Shows the list and waits until the user closes it. False when it could not be shown.
bool ShowListWindow(const ListContent& content);

}  // namespace kiv
