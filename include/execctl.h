/* execctl: decides which of the host's functions may run at the same time on the machines that
 * share a database server, and answers questions about users and the host's settings.
 *
 * Texts are NUL-terminated and in code page 932, and their sizes count bytes. A null input text is
 * an empty one. A null output gives EXECCTL_FAILED, and nothing is done. Every buffer stays the
 * caller's. The calls of one process run one after the other, including the time that a call spends
 * showing a box or a dialog.
 *
 * The database login's password is read from the environment variable KIV_DB_PASSWORD. Without the
 * right one, Check_ExecZEVMenu and Check_ExecAddMenu give EXECCTL_FAILED, because they read the
 * company database's item labels first, and the other calls that connect EXECCTL_NOT_CONNECTED.
 *
 * Arguments that several functions have:
 *
 *   databaseName        A company database of at most 9 bytes, such as "zqldt0001". Its third
 *                       character is "l" on the network edition and "s" on the single-machine one.
 *                       Only the length and that byte are checked: a start on "xxl" passes them
 *                       and then fails with EXECCTL_FAILED, as it reaches no company database.
 *   userName            At most 36 bytes, blanks at either end included, and without a backslash.
 *                       Those blanks are removed before the name is used, except by
 *                       VEXA_GetSelectedDb. On the single-machine edition an empty name is the
 *                       administrator's.
 *   showMessages        0: the call shows nothing and never waits for the user.
 *   errorLogDirectory   Where the call logs its errors, in a new file ZQDCREER.<number>. Null or
 *                       empty: no log.
 *   limitFileDirectory  Where a refused start lists what blocks it, in a new file
 *                       ZQDREJOB.<number>. Null or empty: no file. A record is the user (only when
 *                       any user is registered), the client number, the function and the database,
 *                       separated by tabs and ended by CR CR LF CR LF. Each name is trimmed of
 *                       blanks. A tab, CR, LF or 0x1A inside it is written as a blank, and at its
 *                       ends is trimmed with the blanks. A first byte of a two-byte character that
 *                       ends a name without its second byte is left out.
 *   errorLogName        EXECCTL_FILE_NAME_SIZE bytes for the name of the error log.
 *   fileNames           EXECCTL_FILE_NAMES_SIZE bytes: the name of the error log at offset 0, that
 *                       of the limit file at offset EXECCTL_FILE_NAME_SIZE.
 *
 * A file's name, without its directory, is written only when the file has content, and the file is
 * then the host's to delete. An empty file is deleted and its slot left as it was. The name buffer
 * may be null when no directory is given.
 */
#ifndef KIV_EXECCTL_H
#define KIV_EXECCTL_H

#include "kiv_host.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Buffer sizes, with the NUL. */
enum {
  EXECCTL_FILE_NAME_SIZE = 20,
  EXECCTL_FILE_NAMES_SIZE = 40,
  EXECCTL_USER_NAME_SIZE = 37,
  EXECCTL_DATABASE_NAME_SIZE = 11
};

/* Results. From 100 on they are errors, after which nothing has been registered or removed. */
enum {
  EXECCTL_OK = 0,
  EXECCTL_NOT_RECORDED = 1,    /* The host's settings do not hold the value. */
  EXECCTL_REFUSED = 2,         /* The start is blocked, or the user or password is not known. */
  EXECCTL_FAILED = 100,        /* Any failure without a code of its own. */
  EXECCTL_NOT_CONNECTED = 101, /* To the system-information database. */
  EXECCTL_TRANSACTION_NOT_BEGUN = 104,
  EXECCTL_TRANSACTION_NOT_ENDED = 105,
  EXECCTL_BAD_DATABASE_NAME = 106, /* Longer than 9 bytes, or a third byte not "l" or "s". */
  EXECCTL_NO_ERROR_LOG = 3102,     /* The file could not be created in its directory. */
  EXECCTL_NO_LIMIT_FILE = 3104,    /* Likewise. */
  EXECCTL_BAD_PASSWORD = 3201,     /* Longer than 30 bytes, blanks included. */
  EXECCTL_BAD_USER_NAME = 3202,    /* Longer than 36 bytes, blanks included, or empty, or with a
                                      backslash. */
  EXECCTL_OUT_OF_MEMORY = 5001,
  EXECCTL_BAD_MENU_KIND = 10201,    /* Not one of EXECCTL_MENU_... */
  EXECCTL_BAD_CLIENT_NUMBER = 10202 /* Below 1. */
};

/* The standard functions. Any running add-on blocks the two imports; only an exclusive one blocks
 * the others. Which of them block which is the table wprotectmenu. */
enum {
  EXECCTL_MENU_JOURNAL_ENTRY = 0,
  EXECCTL_MENU_SITE_IMPORT = 1,
  EXECCTL_MENU_VOUCHER_IMPORT = 2,
  EXECCTL_MENU_LEDGER_INQUIRY = 3,
  EXECCTL_MENU_SITES = 4,
  EXECCTL_MENU_CASH_FLOW_STATEMENT = 5,
  EXECCTL_MENU_TRIAL_BALANCE = 6,
  EXECCTL_MENU_WORK_REPORTS = 7,
  EXECCTL_MENU_DEPARTMENTS = 8,
  EXECCTL_MENU_SUB_ACCOUNTS = 9,
  EXECCTL_MENU_VENDORS = 10,
  EXECCTL_MENU_CATEGORIES = 11
};

enum { EXECCTL_ADD_ON_SHARED = 0, EXECCTL_ADD_ON_EXCLUSIVE = 1 };
enum { EXECCTL_EDITION_SINGLE_MACHINE = 0, EXECCTL_EDITION_NETWORK = 1 };
enum { EXECCTL_CODE_LEFT_ALIGNED = 0, EXECCTL_CODE_ZERO_FILLED = 1 };

/* Registers the start of a standard function (EXECCTL_MENU_...) unless a running one blocks it.
 *
 * EXECCTL_OK: *clientNumber is written, and the registration stays until Delete_ExecZEVMenu is
 * called with it, even when the process ends. EXECCTL_REFUSED: the user has been told what is
 * running, and the limit file lists it; *clientNumber is left as it was. Anything else is an error:
 * EXECCTL_FAILED (also for a company database whose item labels cannot be read: they are read
 * after the database name is checked and before the user name and the menu kind are, so with a
 * wrong password, or without the labels in rnininm, a menu kind of 55 gives EXECCTL_FAILED),
 * EXECCTL_NOT_CONNECTED, EXECCTL_TRANSACTION_NOT_BEGUN, EXECCTL_TRANSACTION_NOT_ENDED,
 * EXECCTL_BAD_DATABASE_NAME, EXECCTL_NO_ERROR_LOG, EXECCTL_NO_LIMIT_FILE, EXECCTL_BAD_USER_NAME,
 * EXECCTL_OUT_OF_MEMORY or EXECCTL_BAD_MENU_KIND. */
KIV_API uint16_t KIV_CALL Check_ExecZEVMenu(const char* databaseName, const char* userName,
                                            int16_t menuKind, int16_t* clientNumber,
                                            char* fileNames, int16_t showMessages,
                                            const char* errorLogDirectory,
                                            const char* limitFileDirectory);

/* Removes a registration of Check_ExecZEVMenu, with the client number that it gave. Client numbers
 * belong to the server, not to a database: the number's registration is removed whatever database
 * it is on, and databaseName only chooses the edition. errorLogName is EXECCTL_FILE_NAME_SIZE
 * bytes. EXECCTL_OK, also for a number that is not registered, or an error: EXECCTL_FAILED,
 * EXECCTL_NOT_CONNECTED, EXECCTL_TRANSACTION_NOT_BEGUN, EXECCTL_TRANSACTION_NOT_ENDED,
 * EXECCTL_BAD_DATABASE_NAME, EXECCTL_NO_ERROR_LOG, EXECCTL_OUT_OF_MEMORY or
 * EXECCTL_BAD_CLIENT_NUMBER. */
KIV_API uint16_t KIV_CALL Delete_ExecZEVMenu(const char* databaseName, int16_t clientNumber,
                                             char* errorLogName, int16_t showMessages,
                                             const char* errorLogDirectory);

/* As Check_ExecZEVMenu, for an add-on, of whose name 30 bytes are kept; a null name is empty.
 * EXECCTL_ADD_ON_EXCLUSIVE runs beside no other add-on and blocks every start on its database; any
 * other kind is shared. Against the standard functions, wprotectmenu counts a shared add-on as
 * journal entry (52201) and an exclusive one as data copy (52701). With the pairs of the sample
 * company (devdb/README.md), an exclusive add-on is refused while journal entry, data copy or the
 * voucher import runs, and a shared one while data copy or the voucher import runs. Add-ons have
 * client numbers of their own, which go to Delete_ExecAddMenu. The results are those of
 * Check_ExecZEVMenu but EXECCTL_BAD_MENU_KIND. */
KIV_API uint16_t KIV_CALL Check_ExecAddMenu(const char* databaseName, const char* userName,
                                            const char* menuName, int16_t exclusiveKind,
                                            int16_t* clientNumber, char* fileNames,
                                            int16_t showMessages, const char* errorLogDirectory,
                                            const char* limitFileDirectory);

/* As Delete_ExecZEVMenu, for a registration of Check_ExecAddMenu. */
KIV_API uint16_t KIV_CALL Delete_ExecAddMenu(const char* databaseName, int16_t clientNumber,
                                             char* errorLogName, int16_t showMessages,
                                             const char* errorLogDirectory);

/* Writes the company database that the user last selected in the host's menu into databaseName
 * (EXECCTL_DATABASE_NAME_SIZE bytes). The user name must not be empty on either edition, and it
 * names the registry key as given, so " Suzuki" is not "Suzuki". Any edition but
 * EXECCTL_EDITION_NETWORK is the single-machine one. EXECCTL_OK, EXECCTL_NOT_RECORDED with the
 * buffer unchanged, or an error: EXECCTL_BAD_USER_NAME, EXECCTL_OUT_OF_MEMORY, or EXECCTL_FAILED
 * for a null buffer. Nothing is logged. */
KIV_API uint16_t KIV_CALL VEXA_GetSelectedDb(const char* userName, char* databaseName,
                                             int16_t showMessages, int16_t edition);

/* Writes the user who is logged on to the host's menu into userName (EXECCTL_USER_NAME_SIZE bytes),
 * without white space at either end and cut to 36 bytes. The edition is read as by
 * VEXA_GetSelectedDb. EXECCTL_OK, EXECCTL_NOT_RECORDED with an empty name, or an error:
 * EXECCTL_OUT_OF_MEMORY, or EXECCTL_FAILED for a null buffer. Nothing is logged. */
KIV_API uint16_t KIV_CALL VEXA_GetProgressUser(char* userName, int16_t showMessages,
                                               int16_t edition);

/* Looks a user up without regard to letter case. Any edition but 0 is the network one. EXECCTL_OK:
 * userName (EXECCTL_USER_NAME_SIZE bytes) now holds the name as it is registered. EXECCTL_REFUSED:
 * there is no such user. Anything else is an error: EXECCTL_FAILED (also when the users cannot be
 * read), EXECCTL_NOT_CONNECTED, EXECCTL_NO_ERROR_LOG, EXECCTL_BAD_USER_NAME or
 * EXECCTL_OUT_OF_MEMORY. errorLogName is EXECCTL_FILE_NAME_SIZE bytes. */
KIV_API uint16_t KIV_CALL VEXA_Check_User(char* userName, int16_t showMessages,
                                          const char* errorLogDirectory, char* errorLogName,
                                          int16_t edition);

/* As VEXA_Check_User, but the password must match too, by the server's collation. It has at most 30
 * bytes, blanks at either end included, which are then removed; a null password is a blank one. A
 * longer one gives EXECCTL_BAD_PASSWORD. */
KIV_API uint16_t KIV_CALL VEXA_Check_UserPassword(char* userName, const char* password,
                                                  int16_t showMessages,
                                                  const char* errorLogDirectory, char* errorLogName,
                                                  int16_t edition);

/* Cuts a text that is longer than byteCount, in place. Half a character at the cut becomes a blank,
 * and an invalid byte before the cut ends the text. A count below 1 changes nothing. */
KIV_API void KIV_CALL CutString(char* text, int16_t byteCount);

/* Rewrites a code, in a buffer of at least width + 1 bytes, as exactly width bytes: left-aligned
 * and padded with blanks, or, when it is a number and the mode is EXECCTL_CODE_ZERO_FILLED,
 * right-aligned behind zeros. An empty or blank code counts as a number with no digits, so it
 * becomes zeros only: "000" for a width of 3. Such a number with more digits than the width is left
 * unchanged, and so is any code when the width is below 1. */
KIV_API void KIV_CALL VEXA_SetRmCode(char* code, int16_t width, int16_t mode);

#ifdef __cplusplus
}
#endif

#endif
