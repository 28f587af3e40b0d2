#pragma once

#include <optional>
#include <string>

#include "CMN_FILE/app/error_info.h"
#include "jvimport/column_layout.h"
#include "jvimport/split_record.h"
#include "platform/text_file.h"

namespace kiv::jvimport {

enum class OpenStatus { kOk, kTooShort, kNoSeparator, kFileError };
enum class ReadStatus { kOk, kEndOfFile, kFileError };

/// One line of the import file.
struct Record {
  bool StartsVoucher() const { return fields.size() >= 2 && fields[0] == "*"; }

  std::string line;         ///< As read, without its line end.
  FieldTexts fields;        ///< Normalised when the line fits.
  bool fitsLayout = false;  ///< It has the layout's number of fields and holds no NUL.
};

/// Streams the import file, which nobody can write to meanwhile.
class CDenReader {
 public:
  /// Learns the delimiter and the layout from the start of the file.
  OpenStatus Open(const std::string& path, const ColumnLists& lists);

  /// Makes the next line pending, unless one is pending still.
  ReadStatus ReadRecord();
  const Record& Pending() const { return record_; }
  /// Ends the pending record and returns its line.
  std::string TakeLine();

  const ColumnLayout& Layout() const { return layout_; }
  /// The failure behind a kFileError.
  const CErrorInfo& Error() const { return error_; }

 private:
  OpenStatus OpenFile();
  LayoutForm ProbeOptionalColumn(std::size_t shortCount);
  ReadStatus ReadLine(std::string& line, const ErrorSite& site);
  bool Rewind(const ErrorSite& site);
  /// False once any file operation has failed.
  template <typename Work>
  bool Try(ErrorSite site, Work work);

  std::string path_;
  std::optional<platform::TextReader> file_;
  char delimiter_ = '\0';
  ColumnLayout layout_;
  Record record_;
  bool pending_ = false;
  CErrorInfo error_;
};

}  // namespace kiv::jvimport
