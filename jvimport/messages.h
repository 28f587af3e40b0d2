#pragma once

#include "jvimport/fields.h"

// The texts of the import, in code page 932. Those with a "%" are formats.
namespace kiv::messages {

extern const char kImportTitle[];
extern const char kPleaseWait[];
extern const char kAbort[];
extern const char kImporting[];

extern const char kCompanyUnreadable[];
extern const char kDataVersionDiffers[];
extern const char kImportFileMissing[];
extern const char kImportFileNameTooShort[];
extern const char kLogPathMissing[];
extern const char kLogPathTooShort[];
extern const char kBadNumberMode[];
extern const char kImportFileNotOpened[];
extern const char kFirstLineStartsNoVoucher[];
extern const char kFileTooShort[];
extern const char kBadColumnType[];
extern const char kImportLogNotOpened[];

extern const char kAcceptedFileNotCreated[];
extern const char kReimportFileNotCreated[];
extern const char kErrorFileNotClosed[];
extern const char kAcceptedFileNotClosed[];
extern const char kReimportFileNotClosed[];

// A rejection is one of the two prefixes and a reason; a "%s" in the reason is the field's name.
extern const char kInLine[];
extern const char kInVoucher[];
extern const char kWrongFieldCount[];
extern const char kFieldTooLong[];
extern const char kNoSuchKind[];
extern const char kNotRegistered[];
extern const char kFieldInvalid[];
extern const char kContradictsRegistration[];
extern const char kContradictsEntryForm[];
extern const char kFieldMalformed[];
extern const char kUnbalanced[];
extern const char kFifthBusinessKindTooEarly[];
extern const char kTooManyLines[];
extern const char kSideWithoutAccount[];

extern const char kLabelledCode[];
/// For the fields that are not named after one of the company's labels.
const char* FixedFieldName(jvimport::Field field);

}  // namespace kiv::messages
