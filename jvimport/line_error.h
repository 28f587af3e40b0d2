#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "CMN_FILE/app/common_database.h"
#include "jvimport/fields.h"

namespace kiv::jvimport {

/// Why a voucher is rejected.
enum class LineError {
  kFieldCount = -1,
  kTooLong = -2,
  kNoSuchKind = -3,
  kNotRegistered = -4,
  kInvalid = -5,
  kContradictsRegistration = -6,
  kContradictsEntryForm = -7,
  kMalformed = -9,
  kUnbalanced = -10,
  kFifthBusinessKindTooEarly = -11,
  kTooManyLines = -12,
  kSideWithoutAccount = -13,
  kDatabaseFailure = -100,  ///< No fault of the voucher's: it is recorded and ends the import.
};

struct Rejection {
  LineError error;
  Field field = Field::kNone;
};

/// What a check answers: nothing when it passes.
using Verdict = std::optional<Rejection>;

/// Both count from 1; the line within its voucher.
struct FilePosition {
  std::uint32_t voucher;
  std::size_t line;
};

/// Three fields are named after the company's labels, which are read on the connection.
std::string GetFieldName(Field field, CCommonDatabase& connection);

/// The message for the error log, with its line feed.
std::string FormatLineError(const Rejection& rejection, const FilePosition& position,
                            CCommonDatabase& connection);

}  // namespace kiv::jvimport
