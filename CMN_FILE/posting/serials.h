#pragma once

#include <cstdint>

#include "CMN_FILE/posting/den_write_request.h"
#include "CMN_FILE/records/infsf0.h"
#include "CMN_FILE/text/numbers.h"

// Stored serials may be padded with zeros or with blanks, so they are only compared as numbers.
namespace kiv {

using Serial = FixedText<10>;

inline std::int64_t ParseSerial(const Serial& serial) { return ParseInt(serial.view()); }
inline Serial FormatSerial(std::int64_t value) { return Serial(FormatIntN(value, Serial::kWidth)); }

/// The member that holds the highest row serial of a destination's table.
constexpr Serial Infsf0Record::*LastRowSerial(Destination destination) {
  if (destination == Destination::kJournal) return &Infsf0Record::sAtno;
  return destination == Destination::kAwaitingAuthorisation ? &Infsf0Record::sAtnoK
                                                            : &Infsf0Record::sAtnoJ;
}

}  // namespace kiv
