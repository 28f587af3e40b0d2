#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "CMN_FILE/app/common_database.h"
#include "CMN_FILE/app/db_error_info.h"
#include "CMN_FILE/app/error_info.h"
#include "CMN_FILE/posting/den_image.h"
#include "CMN_FILE/posting/extra_column_list.h"
#include "CMN_FILE/posting/master_caches.h"

namespace kiv {

/// The entry to the posting engine. Its operations report through the error record, which keeps the
/// first error until it is cleared; while it holds one, no voucher is written.
class CDenWork {
 public:
  explicit CDenWork(CCommonDatabase& connection);
  CDenWork(const CDenWork&) = delete;
  CDenWork& operator=(const CDenWork&) = delete;
  ~CDenWork();

  /// kOpen once, kWrite for each voucher, kClose once; the first request decides which tables the
  /// later ones may touch. A write is one transaction, and only after its commit does the new image
  /// get its number and serial. `columnsDefined` is false until a voucher has been written.
  /// Answers 0 or the error code; `showError` also shows the error and clears the record.
  int WriteDen(WriteMode mode, DenImages& images, const DenWriteRequest& request, bool showError,
               bool columnsDefined);

  /// The caller keeps both lists alive while it writes.
  void SetExtraColumns(ExtraColumnList journal, ExtraColumnList taxLines);

  /// Sets the image's `siZgyo` and groups. 0, or -1 with the image unchanged.
  int BuildLineGroups(DenImage& image);

  // For a caller's checks between kOpen and kClose. A row is read once and then kept. Each answers
  // 0 or the code in the error record, which is 4 when there is no such row.
  int FindAccount(CodeKind kind, std::string_view code, Mskm01Record& found, CallSite site);
  int FindSubAccount(CodeKind kind, std::string_view code, std::string_view accountInternalCode,
                     Mhjm01Record& found, CallSite site);
  int FindDepartment(CodeKind kind, std::string_view code, Mbnm01Record& found, CallSite site);
  int FindSite(CodeKind kind, std::string_view first, std::string_view second, Mgnb10Record& found,
               CallSite site);
  int FindWorkType(CodeKind kind, std::string_view code, Mkos10Record& found, CallSite site);
  int FindVendor(CodeKind kind, std::string_view code, Mgys10Record& found, CallSite site);
  int FindTax01(std::uint8_t tiZKbn, Mtax01Record& found);

  /// 0, or -1 when the error record holds an error.
  int GetTaxInfo(TaxInfo& info, std::uint8_t tiZKbn, std::uint8_t tiJKbn, const Date& date);

  /// Shows the recorded error and answers its code. The record is not cleared.
  int ShowError();
  CErrorInfo& Error() { return error_; }

 private:
  struct OpenState;

  template <typename Work>
  int Guard(Work work);
  OpenState& State();
  void Write(DenImages& images, const DenWriteRequest& request, bool columnsDefined);

  CCommonDatabase& connection_;
  CErrorInfo error_;
  CDbErrorInfo dbError_;
  ExtraColumnLists extra_;
  std::unique_ptr<OpenState> state_;
};

}  // namespace kiv
