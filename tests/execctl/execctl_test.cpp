#include "tests/execctl/execctl_test.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

namespace kiv::test {

Console::Console(std::function<void()> whileOpen, bool traced)
    : whileOpen_(std::move(whileOpen)),
      traced_(traced),
      file_(open(path_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC)) {
  if (traced_) setenv("DEVDB_TRACE", path_.c_str(), 1);
  stream_ =
      fopencookie(this, "w", {.read = nullptr, .write = &Write, .seek = nullptr, .close = nullptr});
  std::setvbuf(stream_, nullptr, _IONBF, 0);
  previous_ = std::exchange(stderr, stream_);
}

Console::~Console() {
  stderr = previous_;
  std::fclose(stream_);
  if (traced_) unsetenv("DEVDB_TRACE");
  close(file_);
}

std::string Console::Text() const {
  const std::lock_guard lock(mutex_);
  return dir_.Read("console");
}

ssize_t Console::Write(void* cookie, const char* bytes, std::size_t size) {
  auto& console = *static_cast<Console*>(cookie);
  std::function<void()> whileOpen;
  {
    const std::lock_guard lock(console.mutex_);
    // One appending write keeps a box whole among the statements.
    if (write(console.file_, bytes, size) != static_cast<ssize_t>(size)) return -1;
    whileOpen = std::exchange(console.whileOpen_, {});
  }
  if (whileOpen) whileOpen();
  return static_cast<ssize_t>(size);
}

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
  const Console console({}, traced);
  showMessages = 1;
  work();
  showMessages = 0;
  return console.Text();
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
