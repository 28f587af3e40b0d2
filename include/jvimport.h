/* jvimport: imports journal vouchers from a text file into a company database.
 *
 * Texts are NUL-terminated and in code page 932; an absent (NULL) text counts as empty. The library
 * keeps no pointer after a call. It takes no lock: a process must run one import at a time. The
 * password of the database administrator is the environment variable KIV_DB_PASSWORD.
 *
 * A company, too, takes one import at a time, and the host's execution check is what ensures it:
 * before the import the host calls execctl's Check_ExecZEVMenu with EXECCTL_MENU_VOUCHER_IMPORT,
 * which refuses the start while an import into the same company runs (wprotectmenu pairs the
 * import, 52709, with itself), and after it Delete_ExecZEVMenu. Imports at once into one company
 * would number vouchers twice: see JVIMPORT_NUMBER_NEXT. */
#ifndef JVIMPORT_H
#define JVIMPORT_H

#include "kiv_host.h"

#ifdef __cplusplus
extern "C" {
#endif

/* What a call returns. Whatever it is, the lines counted as accepted stay written, and no voucher
 * is ever written in part. Every code but 0 comes with its message, shown when options->showBoxes
 * is not 0; the error boxes among them are also logged in errorLogDirectory. Only the
 * JVIMPORT_FAILED of a null options, numbering or result shows no message and logs nothing. */
enum {
  /* The file was read to its end: every line was accepted or rejected, perhaps all rejected. */
  JVIMPORT_OK = 0,
  /* errorLogDirectory was given, but no error log could be created in it. Nothing was imported. */
  JVIMPORT_ERROR_LOG_NOT_RESERVED = 1,
  /* The user pressed the abort button. The vouchers before it are written; the counts say how many
   * lines that is. */
  JVIMPORT_ABORTED = 3,
  /* A database or file failure stopped the import after the vouchers that the counts cover, or
   * options, numbering or result is null. A log file that cannot be written stops it after the
   * voucher that it was logging, which the counts include: an accepted one is written. */
  JVIMPORT_FAILED = 100,
  JVIMPORT_NOT_CONNECTED = 101, /* The company database cannot be opened. */
  /* A list of additional columns has other than one dimension, no data but a count above 0,
   * elements shorter than JvImportColumn, a data type outside 0 to 13 (also in the element with
   * the blank name that ends it), or lengths that add up to more than 65,535. */
  JVIMPORT_BAD_COLUMN_LIST = 102,
  JVIMPORT_COMPANY_UNREADABLE = 103, /* The company's header, settings or counters. */
  /* A log file has no valid path or cannot be created, or it is the import file itself. */
  JVIMPORT_LOG_FILE = 3102,
  JVIMPORT_IMPORT_FILE = 3103,   /* The import file has no valid path or cannot be read. */
  JVIMPORT_BAD_USER_NAME = 3202, /* The user name is empty or holds a backslash. */
  JVIMPORT_OUT_OF_MEMORY = 5001,
  JVIMPORT_DATA_VERSION = 5003,       /* The company's data version is not 31. */
  JVIMPORT_BAD_NUMBER_OPTION = 10013, /* numbering->mode is not one of JVIMPORT_NUMBER_. */
  /* The first line is shorter than 3 bytes or does not begin with a voucher's "*". */
  JVIMPORT_FILE_FORMAT = 10014
};

/* Which log files to create; any other value creates none. Existing files are emptied. */
enum {
  JVIMPORT_LOG_ERRORS = 0,              /* .001: rejected vouchers, each after its message. */
  JVIMPORT_LOG_ERRORS_AND_ACCEPTED = 1, /* Also .002: the lines of the accepted vouchers. */
  JVIMPORT_LOG_ERRORS_AND_REJECTED = 2, /* Also .003: the rejected lines, to correct and import. */
  JVIMPORT_LOG_ALL = 3
};

/* 4 bytes. */
typedef struct JvImportOptions {
  uint16_t logFiles;  /* A JVIMPORT_LOG_ value. */
  uint16_t showBoxes; /* 0: no message or error box is shown. */
} JvImportOptions;

/* How vouchers are numbered, unless the company has the writer assign every number. The writer
 * takes each of those from the company's counters inside the voucher's transaction, under a lock,
 * so they do not repeat, even between imports at once.
 *
 * Otherwise an import reads the counters when it begins and counts on from that copy. In every
 * mode, writing a voucher raises the counter of its series to its number when that is higher, or
 * when the counter stands at 999999, so the next import carries on after the highest number that
 * JVIMPORT_NUMBER_STARTING or the file has used, counting only those after a 999999. The import
 * that uses them does not: with JVIMPORT_NUMBER_FROM_FILE and counters at 0, the file's numbers
 * 50, blank, blank give 50, 1, 2, and 2, blank, blank give 2, 1, 2. A company that keeps no series
 * (rinfsf1.tiIsDnBn 2) has no counter raised, so every import numbers from the same one: two
 * imports of three vouchers give 1, 2, 3 and 1, 2, 3 again. */
enum {
  /* From the company's counters, as the import read them when it began: an import into the same
   * company at the same time reads the same counters and gives the same numbers to its vouchers. */
  JVIMPORT_NUMBER_NEXT = 0,
  /* Upwards from firstNumber, used or not, and from 999999 on to 1. firstNumber is read as the
   * file's numbers are: blanks, tabs and a sign before its digits are taken, and it ends at the
   * first non-digit after them, so " +5", "\t5" and "5x" start at 5, and an empty one, "-" or
   * "abc" numbers the first voucher 0. A number below 0 is written as 1, but the count goes on from
   * it: "-3" numbers the vouchers 1, 1, 1, 0, 1, 2. */
  JVIMPORT_NUMBER_STARTING = 1,
  JVIMPORT_NUMBER_NONE = 2, /* Number 0. */
  /* As the file says, even a number that is already used; as JVIMPORT_NUMBER_NEXT where the file
   * leaves it blank. A number is read as firstNumber is: " +5" is 5, "abc" is 0 and "-3" is 1. */
  JVIMPORT_NUMBER_FROM_FILE = 3
};

/* 10 bytes. */
typedef struct JvImportNumbering {
  int16_t mode;        /* A JVIMPORT_NUMBER_ value. */
  char firstNumber[8]; /* At most 6 digits and a NUL. */
} JvImportNumbering;

/* Which lists of additional columns are used; any other value uses neither. */
enum { JVIMPORT_LIST_A = 1, JVIMPORT_LIST_B = 2, JVIMPORT_BOTH_LISTS = 3 };

/* 262 bytes: the start of each element of a list, which may be longer. A blank name ends the list,
 * but its dataType must still be valid. The lengths of one list may add up to 65,535. */
typedef struct JvImportColumn {
  char name[258];   /* The column's name in the table; the first 128 bytes are used. */
  int16_t dataType; /* 0-2 integer, 3 single, 4 double, 5-6 timestamp, 7-12 text, 13 bit. */
  uint16_t length;  /* The field's width in the file, in bytes; 17 for a timestamp. */
} JvImportColumn;

/* 42 bytes, filled by every call. */
typedef struct JvImportResult {
  /* Lines, right-aligned in ten places and ended by a NUL; ten blanks when the call stopped before
   * the import began. */
  char acceptedLines[11];
  char rejectedLines[11];
  /* "ZQDHNYER.<number>" in errorLogDirectory when something was logged, otherwise all NUL. The
   * file is the caller's to delete. */
  char errorLogName[20];
} JvImportResult;

/* Imports a file into the journal; or, for a company whose vouchers need authorisation, among the
 * vouchers that await it. A progress window with an abort button is shown meanwhile, and other
 * input to the calling thread's windows is discarded. Each voucher is written in a transaction of
 * its own. The file's format is described in docs/import-file.md.
 *
 * database: "zqldt" (network edition) or "zqsdt" (single-machine edition) and four digits. Blanks
 * are removed from it in place.
 *
 * userName: recorded with the vouchers. Its first 36 bytes are used, blanks at the end do not
 * count, and it may not hold a backslash. On the single-machine edition an empty name is the
 * administrator's.
 *
 * importFile: the path of the voucher file, at least 4 bytes. Nobody may write to it meanwhile.
 *
 * logBasePath: the path of the log files without their extension, at least 4 bytes; unused when
 * options->logFiles chooses none. Existing files of those names are emptied.
 *
 * options, numbering: required.
 *
 * listMode: a JVIMPORT_LIST_ value; a list that it does not choose is ignored.
 *
 * listA, listB: one-dimensional arrays of JvImportColumn: the additional columns of the journal
 * rows (A) and of the tax lines (B). Their fields follow the fixed ones of each line, those of A
 * first. NULL, or a pointer to NULL, is no list.
 *
 * result: required; filled by every call that has it.
 *
 * errorLogDirectory: where the text of every error box and database message is logged, shown or
 * not, in a new file ZQDHNYER.<number>; NULL or empty for no log. The file is written as text, so
 * the lines of a box, which end in CR LF, end in CR CR LF there. A missing trailing backslash is
 * added in place, so the buffer needs room for one more byte. */
KIV_API uint16_t KIV_CALL R2_DEN_ZEV_HyWrt1(char* database, const char* userName,
                                            const char* importFile, const char* logBasePath,
                                            const JvImportOptions* options,
                                            const JvImportNumbering* numbering, int16_t listMode,
                                            KivSafeArray** listA, KivSafeArray** listB,
                                            JvImportResult* result, char* errorLogDirectory);

/* The same, but the vouchers always await authorisation. */
KIV_API uint16_t KIV_CALL R2_DEN_ZEV_HyWrt1K(char* database, const char* userName,
                                             const char* importFile, const char* logBasePath,
                                             const JvImportOptions* options,
                                             const JvImportNumbering* numbering, int16_t listMode,
                                             KivSafeArray** listA, KivSafeArray** listB,
                                             JvImportResult* result, char* errorLogDirectory);

#ifdef __cplusplus
}
#endif

#endif
