#include "execctl/list_window.h"

#include <cstdio>

#include "platform/encoding.h"

namespace kiv {

/// There is no window here, so the list is printed where the boxes are.
bool ShowListWindow(const ListContent& content) {
  std::string text = content.explanation + '\n';
  text.append(content.columns[0].heading).append("\t");
  text.append(content.columns[1].heading).append("\n");
  for (const ListRow& row : content.rows) text += row.client + '\t' + row.menuName + '\n';
  std::fputs(platform::Cp932ToUtf8(text).c_str(), stderr);
  return true;
}

}  // namespace kiv
