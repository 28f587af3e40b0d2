#include "jvimport/den_reader.h"

#include <utility>

namespace kiv::jvimport {
namespace {

constexpr char kSource[] = "jvimport\\RDNREAD";
constexpr ErrorSite kOpening{kSource, 182, {}, Operation::kFileRead};
constexpr ErrorSite kRewindingAfterProbe{kSource, 195, {}, Operation::kFileSeek};
constexpr ErrorSite kReadingFirstLine{kSource, 208, {}, Operation::kFileRead};
constexpr ErrorSite kRewindingAfterFirstLine{kSource, 250, {}, Operation::kFileSeek};
constexpr ErrorSite kReadingRecord{kSource, 299, {}, Operation::kFileRead};

constexpr std::size_t kShortestFirstLine = 3;

}  // namespace

template <typename Work>
bool CDenReader::Try(ErrorSite site, Work work) {
  try {
    work();
  } catch (const platform::FileError& failure) {
    site.dataName = path_;
    error_.SetError(failure.cause(), site);
  }
  return !error_.HasError();
}

OpenStatus CDenReader::Open(const std::string& path, const ColumnLists& lists) {
  path_ = path;
  if (const OpenStatus status = OpenFile(); status != OpenStatus::kOk) return status;
  const std::size_t shortCount = BuildColumnLayout(LayoutForm::kShort, lists).size();
  layout_ = BuildColumnLayout(ProbeOptionalColumn(shortCount), lists);
  return Rewind(kRewindingAfterProbe) ? OpenStatus::kOk : OpenStatus::kFileError;
}

OpenStatus CDenReader::OpenFile() {
  using namespace platform;
  const auto open = [&] { file_.emplace(File(path_, FileMode::kRead, FileShare::kDenyWrite)); };
  std::string first;
  if (!Try(kOpening, open) || ReadLine(first, kReadingFirstLine) == ReadStatus::kFileError) {
    return OpenStatus::kFileError;
  }
  if (first.size() < kShortestFirstLine) return OpenStatus::kTooShort;
  if (first.starts_with('*')) {
    delimiter_ = first[1];
  } else if (first.starts_with("\"*")) {
    delimiter_ = first[3];
  } else {
    return OpenStatus::kNoSeparator;
  }
  return Rewind(kRewindingAfterFirstLine) ? OpenStatus::kOk : OpenStatus::kFileError;
}

// Only the count of fields decides: a NUL rejects its own voucher, not the layout of the file. A
// line that fits neither layout is rejected under both, so it decides nothing: the first line
// that fits one decides, and where that line could be of either, the first clear line after it.
LayoutForm CDenReader::ProbeOptionalColumn(std::size_t shortCount) {
  const std::size_t longCount = shortCount + 1;  // With the vendor's code.
  const auto fitsEither = [&](std::size_t countAsRead) {
    return FitsFieldCount(countAsRead, shortCount) || FitsFieldCount(countAsRead, longCount);
  };
  std::string first;
  std::size_t countAsRead = 0;
  do {
    if (ReadLine(first, kReadingRecord) != ReadStatus::kOk) return LayoutForm::kLong;
    countAsRead = SplitRecord(first, delimiter_).size();
  } while (!fitsEither(countAsRead));
  if (!FitsFieldCount(countAsRead, shortCount)) return LayoutForm::kLong;
  if (countAsRead != shortCount || !EndsInDelimiter(first, delimiter_)) return LayoutForm::kShort;
  // This could as well be a long line whose last field is empty, so a clearer line decides.
  for (std::string line; ReadLine(line, kReadingRecord) == ReadStatus::kOk;) {
    if (EndsInDelimiter(line, delimiter_)) continue;
    countAsRead = SplitRecord(line, delimiter_).size();
    if (!fitsEither(countAsRead)) continue;
    return countAsRead == longCount ? LayoutForm::kLong : LayoutForm::kShort;
  }
  return LayoutForm::kShort;
}

ReadStatus CDenReader::ReadRecord() {
  if (pending_) return ReadStatus::kOk;
  const ReadStatus status = ReadLine(record_.line, kReadingRecord);
  if (status != ReadStatus::kOk) return status;
  record_.fields = SplitRecord(record_.line, delimiter_);
  record_.fitsLayout = record_.line.find('\0') == std::string::npos &&
                       CheckFieldCount(record_.fields, layout_.size());
  if (record_.fitsLayout) NormalizeFields(record_.fields, layout_);
  pending_ = true;
  return ReadStatus::kOk;
}

std::string CDenReader::TakeLine() {
  pending_ = false;
  return std::exchange(record_.line, {});
}

ReadStatus CDenReader::ReadLine(std::string& line, const ErrorSite& site) {
  bool read = false;
  if (!Try(site, [&] { read = file_->ReadLine(line); })) return ReadStatus::kFileError;
  return read ? ReadStatus::kOk : ReadStatus::kEndOfFile;
}

bool CDenReader::Rewind(const ErrorSite& site) {
  return Try(site, [&] { file_->Rewind(); });
}

}  // namespace kiv::jvimport
