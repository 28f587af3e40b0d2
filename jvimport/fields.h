/*
 * Numbers the fields of an import line and groups those that exist once per side, so that a check
 * can be written once and pick its debit or credit field through kSideFields[side].
 */
#pragma once

#include "CMN_FILE/posting/side.h"

namespace kiv::jvimport {

/// The fields of a line of the import file.
enum class Field {
  kNone = 0,
  kSeparator = 1,
  kUsageKind = 2,
  kEntryForm = 3,
  kRegistrationKind = 4,
  kClosingFlag = 5,
  kDate = 6,
  kNumber = 7,
  // Names the department that holds for a whole voucher in messages; the file's own columns are
  // the two side departments.
  kFixedDepartment = 8,
  kDebitDepartment = 9,
  kDebitAccount = 11,
  kDebitSubAccount = 13,
  kDebitAmount = 15,
  kDebitTax = 16,
  kDebitTaxIncluded = 17,
  kDebitTaxClass = 18,
  kDebitBusinessKind = 19,
  kCreditDepartment = 20,
  kCreditAccount = 22,
  kCreditSubAccount = 24,
  kCreditAmount = 26,
  kCreditTax = 27,
  kCreditTaxIncluded = 28,
  kCreditTaxClass = 29,
  kCreditBusinessKind = 30,
  kSite = 31,
  kWorkType = 34,
  kVendor = 36,
  kTag = 38,
  kText = 39,
  kAdditional = 43,  ///< Any additional column.
};

struct SideFields {
  Field department;
  Field account;
  Field subAccount;
  Field amount;
  Field tax;
  Field taxIncluded;
  Field taxClass;
  Field businessKind;
};

// Filled by position in the order of SideFields, debit first. All members share one type, so two
// swapped entries would still compile.
inline constexpr BySide<SideFields> kSideFields{
    {Field::kDebitDepartment, Field::kDebitAccount, Field::kDebitSubAccount, Field::kDebitAmount,
     Field::kDebitTax, Field::kDebitTaxIncluded, Field::kDebitTaxClass, Field::kDebitBusinessKind},
    {Field::kCreditDepartment, Field::kCreditAccount, Field::kCreditSubAccount,
     Field::kCreditAmount, Field::kCreditTax, Field::kCreditTaxIncluded, Field::kCreditTaxClass,
     Field::kCreditBusinessKind}};

}  // namespace kiv::jvimport
