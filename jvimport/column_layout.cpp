/*
 * Builds the ordered table of columns by which a line of the import file is checked and converted.
 * Position alone links a field to its name: CDenReader compares its field count with the table's
 * size, and ConvertLine pairs fields[i] with layout[i]. Inserting an entry here shifts the ones
 * after it.
 */
#include "jvimport/column_layout.h"

namespace kiv::jvimport {

ColumnLayout BuildColumnLayout(LayoutForm form, const ColumnLists& lists) {
  using enum FieldKind;
  ColumnLayout layout{
      {Field::kSeparator, 1, kText},   {Field::kUsageKind, 1, kCode},
      {Field::kEntryForm, 1, kCode},   {Field::kRegistrationKind, 1, kCode},
      {Field::kClosingFlag, 1, kCode}, {Field::kDate, 6, kText},
      {Field::kNumber, 6, kCode},      {Field::kFixedDepartment, 1, kCode},
  };
  for (const Side side : kSides) {
    const SideFields& fields = kSideFields[side];
    layout.insert(layout.end(), {{fields.department, 4, kCode},
                                 {fields.account, 4, kCode},
                                 {fields.subAccount, 4, kCode},
                                 {fields.amount, 11, kAmount},
                                 {fields.tax, 10, kAmount},
                                 {fields.taxIncluded, 1, kCode},
                                 {fields.taxClass, 2, kCode},
                                 {fields.businessKind, 1, kCode}});
  }
  layout.insert(layout.end(), {{Field::kSite, 11, kText}, {Field::kWorkType, 4, kText}});
  // Must stay a single column: the reader's probe takes the long count as the short count plus
  // one.
  if (form == LayoutForm::kLong) layout.push_back({Field::kVendor, 8, kText});
  layout.insert(layout.end(), {{Field::kTag, 1, kCode}, {Field::kText, 40, kText}});

  // These share Field::kAdditional, which has no slot in ConvertedLine, so the kind alone tells
  // the lists apart.
  for (const ExtraColumn& column : lists.journal) {
    layout.push_back({Field::kAdditional, column.width, kJournalColumn});
  }
  for (const ExtraColumn& column : lists.taxLines) {
    layout.push_back({Field::kAdditional, column.width, kTaxLineColumn});
  }
  return layout;
}

}  // namespace kiv::jvimport
