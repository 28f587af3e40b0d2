#pragma once

// The texts of the shared code, in code page 932. Those with a "%" are formats.
namespace kiv::messages {

extern const char kOutOfMemory[];
extern const char kDatabaseOutOfMemory[];

extern const char kErrorCaption[];
extern const char kAdviceDeleted[];
extern const char kAdviceAlreadyExists[];
extern const char kAdviceInUse[];
extern const char kAdviceMissingLibrary[];
extern const char kAdviceDiskFull[];
extern const char kAdviceDiskDamaged[];
extern const char kAdviceQuit[];
extern const char kErrorNumberLabel[];
extern const char kSourceFileLabel[];
extern const char kSourceLineLabel[];
extern const char kDataNameLabel[];
extern const char kOperationLabel[];
extern const char kChooseCancel[];

extern const char kConnectionErrorCaption[];
extern const char kDatabaseErrorCaption[];
extern const char kDataSourceNotConnected[];
extern const char kDatabaseNotConnected[];
extern const char kDatabaseNotConfigured[];
extern const char kNoDetails[];
/// What a call says when it gives up for lack of a connection, after the reason has been reported.
extern const char kCallNotConnected[];

extern const char kLogNotCreated[];
extern const char kLogNumbersUsedUp[];
extern const char kLogNotNumbered[];
extern const char kLogNotOpenedForWriting[];
extern const char kLogNoMemoryForWriting[];
extern const char kLogNotWritten[];
extern const char kLogNotFlushed[];

extern const char kAdministratorName[];
extern const char kUserNameEmpty[];
extern const char kUserNameHasBackslash[];

}  // namespace kiv::messages
