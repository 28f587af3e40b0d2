/*
 * Works out which tables a request touches, points the record sets at them and locks them. The
 * constructor fixes the mask from the request, and both open functions go by it, passing their
 * tables to Lock as a list whose order is the order of locking. An entry outside the mask is
 * neither defined nor opened, so the mask must cover whatever later steps write.
 */
#include "CMN_FILE/posting/posting_tables.h"

#include <initializer_list>

#include "CMN_FILE/posting/table_use.h"

namespace kiv {
namespace {

struct LockedTable {
  CDbAccessSQL& set;
  std::string_view dataName;
  int line;
  bool wanted = true;
  const ExtraColumnList* columnsToDefine = nullptr;
};

// Two writers that took the same tables in different orders could each wait for the other, so the
// entries must not be rearranged.
void Lock(std::initializer_list<LockedTable> tables, std::string_view source,
          CDbErrorInfo& dbError) {
  for (const auto& [set, dataName, line, wanted, columnsToDefine] : tables) {
    if (!wanted) continue;
    const ErrorSite site{source, line, dataName, Operation::kOpen};
    // The additional columns go in ahead of the opening; a null or empty list leaves the set as it
    // is.
    if (columnsToDefine != nullptr && !columnsToDefine->columns.empty()) {
      Check(set.DefineColumns(columnsToDefine->columns), site);
    }
    // The temporary TableUse ends with this statement, while the lock lasts until the transaction
    // does.
    Check(TableUse(set)->OpenInsertOnly(&dbError), site);
  }
}

}  // namespace

// A privileged request for the journal covers the journal and the awaiting table; without
// privilege, and with no move, it covers the journal alone. The copy option adds the secondary
// journal to either.
TableMask BuildTableMask(const DenWriteRequest& request) {
  const bool toJournal = request.destination == Destination::kJournal;
  const bool moves = request.MovesIntoJournal();
  return {.journal = toJournal || moves,
          .awaiting = request.destination == Destination::kAwaitingAuthorisation || moves ||
                      (toJournal && request.IsPrivileged()),
          .secondary = request.destination == Destination::kSecondaryJournal ||
                       request.copyOption == CopyOption::kAlsoSecondary};
}

PostingTables::PostingTables(CCommonDatabase& database, CDbErrorInfo& errorRecord,
                             const DenWriteRequest& request)
    : connection(database),
      dbError(errorRecord),
      mask(BuildTableMask(request)),
      intoLogTable(request.intoLogTable) {
  // One record class serves several tables, so the name has to be given here. With intoLogTable,
  // journal and journalHistory both stand for rlog01d.
  journal.SetTableName(intoLogTable ? "rlog01d" : "rdskf01");
  journalHistory.SetTableName("rlog01d");
  awaiting.SetTableName("rdskf0k");
  secondary.SetTableName("rdskf0j");
  taxLines.SetTableName("rdskz01");
  taxLineHistory.SetTableName("rlog01z");
  zan01t.SetTableName("rzan01t");
}

void PostingTables::OpenTables(const ExtraColumnLists* undefined) {
  // The awaiting table shares the journal's additional columns; the secondary journal is opened
  // without them.
  const ExtraColumnList* journalColumns = undefined != nullptr ? &undefined->journal : nullptr;
  Lock({{tran01, "RTRAN01", 804},
        {mhead1, "RMHEAD1", 817},
        {infsf0, "RINFSF0", 830},
        {infsf1, "RINFSF1", 843},
        {infsf4, "RINFSF4", 856},
        {infsf5, "rinfsf5", 869},
        {mskm01, "RMSKM01", 883},
        {mhjm01, "RMHJM01", 896},
        {mbnm01, "RMBNM01", 909},
        {mgnb10, "RMGNB10", 922},
        {mkos10, "RMKOS10", 935},
        {mgys10, "RMGYS10", 948},
        {msgm02, "RMSGM02", 961, mask.journal},
        {zan01t, "RZAN01T", 974, mask.journal},
        {zan040, "RZAN040", 988, mask.journal},
        {awaiting, "RDSKF0K", 1031, mask.awaiting, journalColumns},
        {secondary, "RDSKF0J", 1044, mask.secondary},
        {mtax01, "RMTAX01", 1057},
        {mtax02, "RMTAX02", 1070},
        {mtax03, "RMTAX03", 1083},
        {mtax11, "rmtax11", 1097, mask.journal},
        {mtax12, "rmtax12", 1110, mask.journal}},
       kPrepareSource, dbError);
}

void PostingTables::OpenWriteTables(const ExtraColumnLists* undefined) {
  const ExtraColumnList* journalColumns = undefined != nullptr ? &undefined->journal : nullptr;
  const ExtraColumnList* taxColumns = undefined != nullptr ? &undefined->taxLines : nullptr;
  Lock({{journal, intoLogTable ? "RLOG01D" : "RDSKF01", 524, mask.journal, journalColumns},
        {journalHistory, "RLOG01D", 547, mask.journal, journalColumns},
        {taxLines, "RDSKZ01", 585, mask.journal, taxColumns},
        {taxLineHistory, "RLOG01Z", 618, mask.journal, taxColumns}},
       kWriterSource, dbError);
}

}  // namespace kiv
