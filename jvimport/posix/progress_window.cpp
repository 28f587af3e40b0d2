/*
 * Shows the import's progress as one line on stderr that is rewritten in place, and stays silent
 * when stderr is no terminal. A new status appears only with the next count, and polling never
 * reports an abort.
 */
#include "jvimport/progress_window.h"

#include <unistd.h>

#include <cstdio>

#include "platform/encoding.h"

namespace kiv::jvimport {
namespace {

constexpr char kEraseLine[] = "\x1B[K";

}  // namespace

struct CImportProgressDlg::Window {
  bool onTerminal;
  std::string caption;
  std::string status;
};

CImportProgressDlg::CImportProgressDlg(const std::string& caption, const std::string&,
                                       const std::string&)
    : window_(std::make_unique<Window>(
          Window{isatty(STDERR_FILENO) != 0, platform::Cp932ToUtf8(caption), {}})) {}

CImportProgressDlg::~CImportProgressDlg() {
  // The last output left the cursor at the start of the line, so this clears the whole counter.
  if (window_->onTerminal) std::fputs(kEraseLine, stderr);
}

void CImportProgressDlg::ShowStatus(const std::string& text) {
  window_->status = platform::Cp932ToUtf8(text);
}

// The cursor goes back to the start of the line, so that a box overwrites the counter.
bool CImportProgressDlg::ShowCounterAndPoll() {
  if (window_->onTerminal) {
    std::fprintf(stderr, "%s %s %u%s\r", window_->caption.c_str(), window_->status.c_str(),
                 counter_, kEraseLine);
  }
  return true;
}

}  // namespace kiv::jvimport
