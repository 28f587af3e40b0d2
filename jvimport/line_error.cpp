/*
 * Turns a rejection into the text for the error log. FormatLineError finds the wording for the
 * error, puts the position in front and inserts the field's name, which GetFieldName takes from
 * the company's labels for site, work type and vendor and from a fixed table otherwise.
 */
#include "jvimport/line_error.h"

#include <algorithm>
#include <array>

#include "CMN_FILE/posting/show_error.h"
#include "CMN_FILE/records/master_readers.h"
#include "CMN_FILE/text/format.h"
#include "jvimport/messages.h"

namespace kiv::jvimport {
namespace {

// The prefix takes the position and the reason the field's name, so the two are formatted
// separately and then joined.
struct Wording {
  LineError error;
  const char* prefix;
  const char* reason;
};

using namespace messages;

// The engine shows no box for these, since the import writes them into its log files.
static_assert(static_cast<int>(LineError::kNotRegistered) ==
                  static_cast<int>(CallerReported::kNotRegistered) &&
              static_cast<int>(LineError::kInvalid) == static_cast<int>(CallerReported::kInvalid));

// Holds every LineError except kDatabaseFailure, which is no fault of the voucher's. A new error
// needs a row here, or its message comes out empty.
constexpr auto kWordings = std::to_array<Wording>({
    {LineError::kFieldCount, kInLine, kWrongFieldCount},
    {LineError::kTooLong, kInLine, kFieldTooLong},
    {LineError::kNoSuchKind, kInLine, kNoSuchKind},
    {LineError::kNotRegistered, kInLine, kNotRegistered},
    {LineError::kInvalid, kInLine, kFieldInvalid},
    {LineError::kContradictsRegistration, kInLine, kContradictsRegistration},
    {LineError::kContradictsEntryForm, kInVoucher, kContradictsEntryForm},
    {LineError::kMalformed, kInLine, kFieldMalformed},
    {LineError::kUnbalanced, kInVoucher, kUnbalanced},
    {LineError::kFifthBusinessKindTooEarly, kInLine, kFifthBusinessKindTooEarly},
    {LineError::kTooManyLines, kInVoucher, kTooManyLines},
    {LineError::kSideWithoutAccount, kInVoucher, kSideWithoutAccount},
});

/// A label that cannot be read is left out.
std::string LabelledName(ItemLabel label, CCommonDatabase& connection) {
  NininmRecord record;
  GetNininmRecord(label, record, {connection});
  return Format(kLabelledCode, TrimRightCopy(record.sNiniNm.view()).c_str());
}

}  // namespace

std::string GetFieldName(Field field, CCommonDatabase& connection) {
  switch (field) {
    case Field::kSite: return LabelledName(ItemLabel::kSite, connection);
    case Field::kWorkType: return LabelledName(ItemLabel::kWorkType, connection);
    case Field::kVendor: return LabelledName(ItemLabel::kVendor, connection);
    // Needs no database access, so the connection is used for the three labelled fields only.
    default: return FixedFieldName(field);
  }
}

std::string FormatLineError(const Rejection& rejection, const FilePosition& position,
                            CCommonDatabase& connection) {
  const auto wording = std::ranges::find(kWordings, rejection.error, &Wording::error);
  if (wording == kWordings.end()) return {};
  // Both numbers go to either prefix. The casts give them one fixed type, because a printf-style
  // format cannot check its arguments and std::size_t differs between platforms.
  return Format(wording->prefix, static_cast<unsigned long>(position.voucher),
                static_cast<unsigned long>(position.line)) +
         Format(wording->reason, GetFieldName(rejection.field, connection).c_str());
}

}  // namespace kiv::jvimport
