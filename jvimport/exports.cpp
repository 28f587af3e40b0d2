/*
 * Carries the library's two exported functions, which differ only in the destination they pass to
 * Import. Import copies the host's arguments into strings, runs ImportVouchers, writes changed
 * texts back and turns exceptions into result codes. Calls share the one global theApp, which also
 * holds the errors and the main connection, so they must not overlap.
 */
#include <cstddef>
#include <cstring>
#include <new>

#include "CMN_FILE/app/common_app.h"
#include "jvimport.h"
#include "jvimport/import_driver.h"

// Hosts declare these layouts themselves.
static_assert(sizeof(JvImportOptions) == 4 && offsetof(JvImportOptions, showBoxes) == 2);
static_assert(sizeof(JvImportNumbering) == 10 && offsetof(JvImportNumbering, firstNumber) == 2);
static_assert(sizeof(JvImportColumn) == 262 && offsetof(JvImportColumn, dataType) == 258 &&
              offsetof(JvImportColumn, length) == 260);
// errorLogName starts at 22 of 42 bytes and so has at most 20. A change of packing or of a
// member's size that moves a checked offset stops the build.
static_assert(sizeof(JvImportResult) == 42 && offsetof(JvImportResult, rejectedLines) == 11 &&
              offsetof(JvImportResult, errorLogName) == 22);

namespace kiv {
namespace {

class CJvimportApp : public CCommonApp {
 public:
  CJvimportApp() : CCommonApp("jvimport") {}
};

CJvimportApp theApp;

// A null pointer must not reach std::string's constructor, so it becomes an empty text.
std::string TextOf(const char* text) { return text != nullptr ? text : ""; }

/// Only a text that has changed is written, so a host may pass a constant that needs no change.
void WriteBack(const std::string& text, char* buffer) {
  // Copies the terminator too: "C:\LOG" takes 7 bytes. The host's buffer must have room for the
  // new text, as its size is not known here.
  if (buffer != nullptr && text != buffer) std::memcpy(buffer, text.c_str(), text.size() + 1);
}

KivSafeArray* ChosenList(KivSafeArray** list, int mode, int modeOfList) {
  // With mode JVIMPORT_LIST_A, list B comes out null even when the host passes one.
  return list != nullptr && (mode == modeOfList || mode == JVIMPORT_BOTH_LISTS) ? *list : nullptr;
}

/// The frame of both exports. No exception passes it, and no state of the call survives it.
std::uint16_t Import(Destination destination, char* database, const char* userName,
                     const char* importFile, const char* logBasePath,
                     const JvImportOptions* options, const JvImportNumbering* numbering,
                     int listMode, KivSafeArray** listA, KivSafeArray** listB,
                     JvImportResult* result, char* errorLogDirectory) noexcept {
  // Comes before the null checks, so that a call refused for another argument still leaves a reset
  // result.
  if (result != nullptr) jvimport::ResetResult(*result);
  if (options == nullptr || numbering == nullptr || result == nullptr) return JVIMPORT_FAILED;

  // Clears what the previous call left, since theApp outlives it.
  theApp.lastError = ResultCode::kOk;
  std::uint16_t code = JVIMPORT_FAILED;
  try {
    jvimport::ImportArguments arguments{TextOf(database),
                                        TextOf(userName),
                                        TextOf(importFile),
                                        TextOf(logBasePath),
                                        *options,
                                        *numbering,
                                        destination,
                                        {ChosenList(listA, listMode, JVIMPORT_LIST_A),
                                         ChosenList(listB, listMode, JVIMPORT_LIST_B)},
                                        TextOf(errorLogDirectory)};
    code = jvimport::ImportVouchers(arguments, *result);
    // Reached whatever code came back, but not after an exception: the host's texts then stay as
    // they were.
    WriteBack(arguments.database, database);
    WriteBack(arguments.errorLogDirectory, errorLogDirectory);
  } catch (const std::bad_alloc&) {
    code = JVIMPORT_OUT_OF_MEMORY;
  } catch (...) {
    code = JVIMPORT_FAILED;
  }
  // Also runs after a caught exception, which may have skipped CDenImport::Finish.
  CloseAppDatabase();
  theApp.ClearError();
  theApp.errorLog = {};
  return code;
}

}  // namespace

CCommonApp& GetCommonApp() { return theApp; }

}  // namespace kiv

uint16_t KIV_CALL R2_DEN_ZEV_HyWrt1(char* database, const char* userName, const char* importFile,
                                    const char* logBasePath, const JvImportOptions* options,
                                    const JvImportNumbering* numbering, int16_t listMode,
                                    KivSafeArray** listA, KivSafeArray** listB,
                                    JvImportResult* result, char* errorLogDirectory) {
  // InitRequest can still change this to kAwaitingAuthorisation, when the company's tiIsProof is
  // 1.
  return kiv::Import(kiv::Destination::kJournal, database, userName, importFile, logBasePath,
                     options, numbering, listMode, listA, listB, result, errorLogDirectory);
}

uint16_t KIV_CALL R2_DEN_ZEV_HyWrt1K(char* database, const char* userName, const char* importFile,
                                     const char* logBasePath, const JvImportOptions* options,
                                     const JvImportNumbering* numbering, int16_t listMode,
                                     KivSafeArray** listA, KivSafeArray** listB,
                                     JvImportResult* result, char* errorLogDirectory) {
  return kiv::Import(kiv::Destination::kAwaitingAuthorisation, database, userName, importFile,
                     logBasePath, options, numbering, listMode, listA, listB, result,
                     errorLogDirectory);
}
