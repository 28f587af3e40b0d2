#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace kiv::jvimport {

/// The modeless window that counts the vouchers and offers the abort button; off Windows, a counter
/// line on a terminal. It is shown for as long as the object lives.
class CImportProgressDlg {
 public:
  CImportProgressDlg(const std::string& caption, const std::string& waitingText,
                     const std::string& buttonText);
  ~CImportProgressDlg();

  void SetStatus(const std::string& text, bool resetCounter) {
    if (resetCounter) counter_ = 0;
    ShowStatus(text);
  }

  /// Counts one voucher and handles the waiting input. False once the user has aborted.
  bool Step() {
    counter_ = counter_ < kHighestCount ? counter_ + 1 : 0;
    return ShowCounterAndPoll();
  }

 private:
  static constexpr std::uint32_t kHighestCount = 9'999'999;
  struct Window;

  void ShowStatus(const std::string& text);
  bool ShowCounterAndPoll();

  std::unique_ptr<Window> window_;
  std::uint32_t counter_ = 0;
};

}  // namespace kiv::jvimport
