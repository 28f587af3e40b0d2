#pragma once

#include <cstdint>
#include <mutex>
#include <new>
#include <string_view>

#include "execctl.h"
#include "execctl/exec_ctrl_dlg.h"

namespace kiv {

/// The arguments that say how a call reports.
struct CallOptions {
  const char* caption = "";
  bool showMessages = false;
  std::string_view errorLogDirectory{};
  std::string_view limitFileDirectory{};
  char* fileNames = nullptr;
};

/// Holds the module lock for one call, and sets up and takes down what the call uses of the
/// application object.
class ExportFrame {
 public:
  explicit ExportFrame(const CallOptions& options);
  ExportFrame(const ExportFrame&) = delete;
  ExportFrame& operator=(const ExportFrame&) = delete;
  /// Hands the files back.
  ~ExportFrame();

  CExecCtrlDlg& dialog() { return dialog_; }

  /// Reserves the files. When it answers false, the work must not be done.
  bool Begin();
  /// Shows what is left to show, and returns the export's result.
  std::uint16_t Finish(Outcome outcome);
  std::uint16_t FinishOutOfMemory();

 private:
  struct CallState {
    ResultCode lastError = ResultCode::kOk;
    bool displaySwitch = false;
    bool logSwitch = false;
    CErrorInfo error;
    PerCallFile errorLog;
    PerCallFile limitFile;
  };

  void SwapCallState();

  const CallOptions options_;
  CCommonApp& app_ = GetCommonApp();
  const std::lock_guard<std::recursive_mutex> lock_{app_.moduleLock};
  /// While a box is open the host can call again on the same thread. The interrupted call's state
  /// waits here, and otherwise the empty one, so no call sees what another left.
  CallState outerState_;
  CExecCtrlDlg dialog_;
};

/// Runs `work`, which takes the call's CExecCtrlDlg and returns an Outcome. No exception gets out.
template <typename Work>
std::uint16_t RunExport(const CallOptions& options, const Work& work) noexcept {
  try {
    ExportFrame frame(options);
    try {
      return frame.Finish(frame.Begin() ? work(frame.dialog()) : Outcome::kError);
    } catch (const std::bad_alloc&) {
      return frame.FinishOutOfMemory();
    }
  } catch (const std::bad_alloc&) {
    return EXECCTL_OUT_OF_MEMORY;
  } catch (...) {
    return EXECCTL_FAILED;
  }
}

}  // namespace kiv
