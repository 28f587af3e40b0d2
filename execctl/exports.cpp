// Turns the host's pointers and numbers into the arguments of the workers.

#include <cstring>

#include "execctl.h"
#include "execctl/export_frame.h"
#include "execctl/messages.h"
#include "execctl/text_utilities.h"

using kiv::CallOptions;
using kiv::CExecCtrlDlg;
using kiv::Outcome;
using kiv::RunExport;

namespace {

// Turns null into an empty text, which for a directory means that no file is wanted. The view
// points into the host's memory and holds only for the length of the call.
std::string_view Text(const char* text) { return text != nullptr ? text : ""; }

// Without a limit file directory no limit file is reserved, so those calls need room for the error
// log's name alone. The caption stays empty here; CheckUser fills in its own.
CallOptions FileOptions(int16_t showMessages, char* fileNames, const char* errorLogDirectory,
                        const char* limitFileDirectory = nullptr) {
  return {.showMessages = showMessages != 0,
          .errorLogDirectory = Text(errorLogDirectory),
          .limitFileDirectory = Text(limitFileDirectory),
          .fileNames = fileNames};
}

// `userName` is both the name to look up and the buffer for the stored one, so it must have room
// for EXECCTL_USER_NAME_SIZE bytes however short the name is.
uint16_t CheckUser(char* userName, std::optional<std::string_view> password, int16_t edition,
                   CallOptions options) {
  if (userName == nullptr) return EXECCTL_FAILED;
  options.caption = kiv::messages::kUserCheckCaption;
  // Any value but the single-machine one counts as network here, while VEXA_GetSelectedDb and
  // VEXA_GetProgressUser treat only EXECCTL_EDITION_NETWORK as network.
  const bool network = edition != EXECCTL_EDITION_SINGLE_MACHINE;
  return RunExport(options, [&](CExecCtrlDlg& dialog) {
    return dialog.CheckUser(userName, password,
                            network ? kiv::kNetworkEdition : kiv::kSingleMachineEdition,
                            {userName, EXECCTL_USER_NAME_SIZE});
  });
}

}  // namespace

uint16_t KIV_CALL Check_ExecZEVMenu(const char* databaseName, const char* userName,
                                    int16_t menuKind, int16_t* clientNumber, char* fileNames,
                                    int16_t showMessages, const char* errorLogDirectory,
                                    const char* limitFileDirectory) {
  // Answered before RunExport, so a null pointer takes no lock, reserves no file and shows
  // nothing. The worker writes through this pointer, and a refused start leaves the host's value
  // as it was.
  if (clientNumber == nullptr) return EXECCTL_FAILED;
  const auto options = FileOptions(showMessages, fileNames, errorLogDirectory, limitFileDirectory);
  return RunExport(options, [&](CExecCtrlDlg& dialog) {
    return dialog.CheckZevMenu(Text(databaseName), Text(userName), menuKind, *clientNumber);
  });
}

// `errorLogName` needs one slot of EXECCTL_FILE_NAME_SIZE bytes, not the two of a start, and may
// be null when no error log directory is given.
uint16_t KIV_CALL Delete_ExecZEVMenu(const char* databaseName, int16_t clientNumber,
                                     char* errorLogName, int16_t showMessages,
                                     const char* errorLogDirectory) {
  const auto options = FileOptions(showMessages, errorLogName, errorLogDirectory);
  return RunExport(options, [&](CExecCtrlDlg& dialog) {
    return dialog.DeleteZevMenu(Text(databaseName), clientNumber);
  });
}

uint16_t KIV_CALL Check_ExecAddMenu(const char* databaseName, const char* userName,
                                    const char* menuName, int16_t exclusiveKind,
                                    int16_t* clientNumber, char* fileNames, int16_t showMessages,
                                    const char* errorLogDirectory, const char* limitFileDirectory) {
  if (clientNumber == nullptr) return EXECCTL_FAILED;
  const auto options = FileOptions(showMessages, fileNames, errorLogDirectory, limitFileDirectory);
  return RunExport(options, [&](CExecCtrlDlg& dialog) {
    // Only EXECCTL_ADD_ON_EXCLUSIVE makes the add-on exclusive; any other number is taken as not
    // exclusive.
    return dialog.CheckAddMenu(Text(databaseName), Text(userName), Text(menuName),
                               exclusiveKind == EXECCTL_ADD_ON_EXCLUSIVE, *clientNumber);
  });
}

// Expects a number from Check_ExecAddMenu. Add-ons are registered in a table of their own, apart
// from the functions that Delete_ExecZEVMenu ends.
uint16_t KIV_CALL Delete_ExecAddMenu(const char* databaseName, int16_t clientNumber,
                                     char* errorLogName, int16_t showMessages,
                                     const char* errorLogDirectory) {
  const auto options = FileOptions(showMessages, errorLogName, errorLogDirectory);
  return RunExport(options, [&](CExecCtrlDlg& dialog) {
    return dialog.DeleteAddMenu(Text(databaseName), clientNumber);
  });
}

uint16_t KIV_CALL VEXA_GetSelectedDb(const char* userName, char* databaseName, int16_t showMessages,
                                     int16_t edition) {
  if (databaseName == nullptr) return EXECCTL_FAILED;
  // No directories are set, so the call reserves no files and keeps the log switch off. The host's
  // buffer must hold EXECCTL_DATABASE_NAME_SIZE bytes.
  const CallOptions options{kiv::messages::kSelectedDbCaption, showMessages != 0};
  return RunExport(options, [&](CExecCtrlDlg& dialog) {
    return dialog.GetSelectedDb(Text(userName), {databaseName, EXECCTL_DATABASE_NAME_SIZE},
                                edition == EXECCTL_EDITION_NETWORK);
  });
}

uint16_t KIV_CALL VEXA_GetProgressUser(char* userName, int16_t showMessages, int16_t edition) {
  if (userName == nullptr) return EXECCTL_FAILED;
  const CallOptions options{kiv::messages::kLogonUserCaption, showMessages != 0};
  // The worker is static and needs no dialog, but RunExport still supplies the module lock, the
  // fresh call state and the barrier that keeps exceptions from the host.
  return RunExport(options, [&](CExecCtrlDlg&) {
    return CExecCtrlDlg::GetLogonUser({userName, EXECCTL_USER_NAME_SIZE},
                                      edition == EXECCTL_EDITION_NETWORK);
  });
}

uint16_t KIV_CALL VEXA_Check_User(char* userName, int16_t showMessages,
                                  const char* errorLogDirectory, char* errorLogName,
                                  int16_t edition) {
  // nullopt means that no password is checked, which is not the same as an empty one.
  return CheckUser(userName, std::nullopt, edition,
                   FileOptions(showMessages, errorLogName, errorLogDirectory));
}

uint16_t KIV_CALL VEXA_Check_UserPassword(char* userName, const char* password,
                                          int16_t showMessages, const char* errorLogDirectory,
                                          char* errorLogName, int16_t edition) {
  // A null password becomes an empty text and is still checked; it does not turn the call into
  // VEXA_Check_User.
  return CheckUser(userName, Text(password), edition,
                   FileOptions(showMessages, errorLogName, errorLogDirectory));
}

// Cuts the text in place. There is no result to return, so what RunExport answers is dropped; if
// memory runs out before the copy, the text stays whole.
void KIV_CALL CutString(char* text, int16_t byteCount) {
  if (text == nullptr || byteCount < 1) return;
  RunExport({}, [&](CExecCtrlDlg&) {
    const std::string cut = kiv::CutStringAtBytes(text, static_cast<std::size_t>(byteCount));
    // The size of the host's buffer is not known, so only the bytes that the text already takes
    // up, with its terminator, are offered for writing. A text that needs no cut is not written at
    // all.
    if (cut != text) kiv::CopyToBuffer(cut, {text, std::strlen(text) + 1});
    return Outcome::kDone;
  });
}

// `code` must have room for width + 1 bytes, whatever its present length: a width of 4 needs 5,
// the last for the terminator.
void KIV_CALL VEXA_SetRmCode(char* code, int16_t width, int16_t mode) {
  if (code == nullptr || width < 1) return;
  RunExport({}, [&](CExecCtrlDlg&) {
    const auto size = static_cast<std::size_t>(width);
    const auto field = kiv::FormatCodeField(code, size, mode == EXECCTL_CODE_ZERO_FILLED);
    // Without a formatted field the host's text stays as it was, and the host is not told.
    if (field) kiv::CopyToBuffer(*field, {code, size + 1});
    return Outcome::kDone;
  });
}
