/*
 * Declares the posting messages and the names of the fields that a master change can report; the
 * array sizes are left open, so sizeof cannot be used on them outside the defining source.
 */
#pragma once

// The texts of the posting engine, in code page 932.
namespace kiv::posting_messages {

extern const char kUnexpected[];
extern const char kMasterChanged[];
extern const char kAlreadyAuthorised[];
extern const char kVoucherGone[];
extern const char kTimingNote[];

extern const char kChangedFieldLabel[];
extern const char kInternalCode[];
extern const char kUserCode[];
extern const char kTotalAccount[];
extern const char kBalanceSide[];
extern const char kUsable[];
extern const char kFundsFlag[];
extern const char kFundKind[];
extern const char kFundSign[];
extern const char kOwningAccount[];
extern const char kOtherField[];

}  // namespace kiv::posting_messages
