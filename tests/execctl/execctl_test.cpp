#include "tests/execctl/execctl_test.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace kiv::test {

Answer ExecctlTest::Check(const Start& start) const {
  const std::string database = Cp932(start.database);
  const std::string user = Cp932(start.user);
  const std::string directory = files.Path();
  char names[EXECCTL_FILE_NAMES_SIZE] = {};
  Answer answer;
  if (start.addOn == nullptr) {
    answer.result =
        EXECCTL(Check_ExecZEVMenu)(database.c_str(), user.c_str(), start.kind, &answer.clientNumber,
                                   names, showMessages, directory.c_str(), directory.c_str());
  } else {
    answer.result = EXECCTL(Check_ExecAddMenu)(
        database.c_str(), user.c_str(), Cp932(start.addOn).c_str(), start.kind,
        &answer.clientNumber, names, showMessages, directory.c_str(), directory.c_str());
  }
  answer.log = TakeFile(names);
  answer.limitFile = TakeFile(names + EXECCTL_FILE_NAME_SIZE);
  return answer;
}

Answer ExecctlTest::Delete(const Start& start, std::int16_t clientNumber) const {
  const auto remove =
      start.addOn == nullptr ? EXECCTL(Delete_ExecZEVMenu) : EXECCTL(Delete_ExecAddMenu);
  char name[EXECCTL_FILE_NAME_SIZE] = {};
  const int result =
      remove(start.database.c_str(), clientNumber, name, showMessages, files.Path().c_str());
  return {.result = result, .log = TakeFile(name)};
}

void ExecctlTest::Running(int client, int menuId, const std::string& user,
                          const std::string& database) const {
  information.Execute("INSERT INTO wclientmenu (siCltNo, iMenuID, sUserNm, sDbNm) VALUES (" +
                      std::to_string(client) + ", " + std::to_string(menuId) + ", '" + user +
                      "', '" + database + "')");
}

Rows ExecctlTest::Registrations() const {
  std::string sql =
      "SELECT siCltNo, iMenuID, rtrim(sUserNm), rtrim(sDbNm) FROM wclientmenu ORDER BY 1, 2;";
  if (information.One("SELECT count(*) FROM sqlite_schema WHERE name = 'waddmenu'") == "1") {
    sql +=
        "SELECT siCltNo, rtrim(sMenuNm), rtrim(sUserNm), rtrim(sDbNm), tiExclusive"
        " FROM waddmenu ORDER BY 1";
  }
  return information.Query(sql);
}

std::string ExecctlTest::Shown(const std::function<void()>& work, bool traced) {
  const TempDir dir;
  const std::string path = dir.Write("console", "");
  const int console = open(path.c_str(), O_WRONLY | O_APPEND);
  const int before = dup(STDERR_FILENO);
  dup2(console, STDERR_FILENO);
  if (traced) setenv("DEVDB_TRACE", path.c_str(), 1);
  showMessages = 1;

  work();

  showMessages = 0;
  if (traced) unsetenv("DEVDB_TRACE");
  dup2(before, STDERR_FILENO);
  close(before);
  close(console);
  return dir.Read("console");
}

std::string ExecctlTest::TakeFile(const char* name) const {
  if (*name == '\0') return {};
  const std::string content = Utf8(files.Read(name));
  std::filesystem::remove(files.Path(name));
  return content;
}

int CountOf(const std::string& part, const std::string& text) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

std::string TextOfBytes(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  constexpr int kNibble = 4;
  constexpr unsigned kLowNibble = 0xF;
  std::string literal = "CAST(X'";
  for (const unsigned char byte : bytes) {
    literal += {kDigits[byte >> kNibble], kDigits[byte & kLowNibble]};
  }
  return literal + "' AS TEXT)";
}

}  // namespace kiv::test
