#pragma once

// The texts of execctl, in code page 932. Those with a "%" are formats.
namespace kiv::messages {

extern const char kDefaultCaption[];
extern const char kUserCheckCaption[];
extern const char kSelectedDbCaption[];
extern const char kLogonUserCaption[];

extern const char kBadDatabaseName[];
extern const char kBadMenuKind[];
extern const char kBadClientNumber[];
extern const char kUserNameTooLong[];
extern const char kBadPassword[];

extern const char kTransactionNotBegun[];
extern const char kTransactionNotCommitted[];
extern const char kTransactionNotRolledBack[];
extern const char kCallAbandoned[];
extern const char kNoClientNumber[];
extern const char kNoUserNameFormat[];

extern const char kRightsBeingRegistered[];
extern const char kFunctionSelectedElsewhere[];
extern const char kStartBlocked[];
extern const char kUserHeading[];
extern const char kClientNumberHeading[];
extern const char kMenuHeading[];
extern const char kUnknownMenu[];

extern const char kLogNotHandedBack[];
extern const char kLimitFileNotCreated[];
extern const char kLimitFileNumbersUsedUp[];
extern const char kLimitFileNotNumbered[];
extern const char kLimitFileNotHandedBack[];
extern const char kLimitFileNotOpenedForWriting[];
extern const char kLimitFileNoMemoryForWriting[];
extern const char kLimitFileNotWritten[];
extern const char kLimitFileNotFlushed[];

// The names of the host's registry keys.
extern const char kNetworkProductKey[];
extern const char kSingleMachineProductKey[];

}  // namespace kiv::messages
