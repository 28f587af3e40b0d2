/*
 * Reads single rows of the master tables into record structs. Each public reader picks a record
 * set type, builds a key or condition and hands it to ReadFirstRow, ReadByKey or directly to
 * ReadRow. ReadRow does the shared work: it opens the set, copies the row out, and reports
 * failures through the caller's context. The line a reader passes down serves only error handling
 * and has no effect on which row is read.
 */
#include "CMN_FILE/records/master_readers.h"

#include <new>

#include "CMN_FILE/text/format.h"

namespace kiv {
namespace {

/// The readers without a line of their own record nothing.
constexpr int kNotRecorded = 0;

// The caller supplies only the open step, which differs between a full scan, a key and a
// condition. The record is assigned only after a successful open, so on any other outcome it keeps
// what the caller had in it.
template <typename Set, typename Open>
DbStatus ReadRow(typename Set::Record& record, int line, bool reportNotFound,
                 const ReadContext& context, Open open) {
  ReadReport report(context);
  DbStatus status = DbStatus::kOk;
  try {
    Set set(context.connection);
    set.Prepare(OpenOptions::kReadOnly, OpenType::kSnapshot, LockHint::kNoLock);
    status = open(set, report.DbError());
    if (status == DbStatus::kOk) record = set.GetRecordStruct();
  } catch (const std::bad_alloc&) {
    DbErrorFromMemoryException(report.DbError());
    // Running out of memory returns from here and does not reach the Fail call below. Which of the
    // two statuses comes back depends on whether the reader has a line.
    return line == kNotRecorded ? DbStatus::kNoMemoryForRecord : DbStatus::kReaderOutOfMemory;
  }
  // A missing row is an ordinary answer unless the caller wants it reported; every other failure
  // is reported regardless. The caller gets kNoRow either way.
  if (status != DbStatus::kOk && (status != DbStatus::kNoRow || reportNotFound)) {
    const ErrorSite site{kReaderSource, line, Set::kTable.name, Operation::kRead};
    report.Fail(status, line == kNotRecorded ? std::nullopt : std::optional(site));
  }
  return status;
}

// Passing true means that an empty table is reported even when the context does not ask for
// missing rows.
template <typename Set>
DbStatus ReadFirstRow(typename Set::Record& record, const ReadContext& context) {
  record = {};
  return ReadRow<Set>(record, kNotRecorded, true, context,
                      [](Set& set, CDbErrorInfo* dbError) { return set.OpenAll(dbError); });
}

template <typename Set>
DbStatus ReadByKey(const typename Set::Record& key, int keyKind, typename Set::Record& record,
                   int line, const ReadContext& context) {
  // The lambda holds the key by reference. That works because ReadRow calls it before returning,
  // while the caller's temporary key still exists.
  return ReadRow<Set>(
      record, line, context.reportNotFound, context,
      [&](Set& set, CDbErrorInfo* dbError) { return set.OpenByKey(key, keyKind, dbError); });
}

// The enum must not be cast to a key kind, because the numbers run the other way: kInternal is 1
// but its key is 0, and kUser is 0 but its key is 1.
int KeyKindOf(CodeKind kind) {
  return kind == CodeKind::kInternal ? kKeyInternalCode : kKeyUserCode;
}

/// The code goes into both members, and the key kind picks the one that counts.
template <typename Record, typename Internal, typename User>
Record CodeKey(std::string_view code, Internal Record::*internalCode, User Record::*userCode) {
  Record key;
  key.*internalCode = code;
  key.*userCode = code;
  return key;
}

}  // namespace

DbStatus GetHead1Record(Mhead1Record& record, const ReadContext& context) {
  return ReadFirstRow<CBMhead1>(record, context);
}

// This set has the data version as its only column, so the other members of the record carry no
// company data.
DbStatus GetHead1VexaRecord(Mhead1Record& record, const ReadContext& context) {
  return ReadFirstRow<CBMhead1VEXA>(record, context);
}

DbStatus GetInfsf1Record(Infsf1Record& record, const ReadContext& context) {
  return ReadFirstRow<CBInfsf1>(record, context);
}

DbStatus GetInfsf3Record(Infsf3Record& record, const ReadContext& context) {
  return ReadFirstRow<CBInfsf3>(record, context);
}

DbStatus GetSkm01Record(std::string_view code, Mskm01Record& record, CodeKind kind,
                        const ReadContext& context) {
  return ReadByKey<CBMskm01>(CodeKey(code, &Mskm01Record::sSnNcd, &Mskm01Record::sSnUcd),
                             KeyKindOf(kind), record, kNotRecorded, context);
}

DbStatus GetBnm01Record(std::string_view code, Mbnm01Record& record, CodeKind kind,
                        const ReadContext& context) {
  constexpr int kLine = 514;
  return ReadByKey<CBMbnm01>(CodeKey(code, &Mbnm01Record::sBnNcd, &Mbnm01Record::sBnUcd),
                             KeyKindOf(kind), record, kLine, context);
}

DbStatus GetKos10Record(std::string_view code, Mkos10Record& record, CodeKind kind,
                        const ReadContext& context) {
  constexpr int kLine = 3895;
  return ReadByKey<CBMkos10>(CodeKey(code, &Mkos10Record::sKnNcd, &Mkos10Record::sKnUcd),
                             KeyKindOf(kind), record, kLine, context);
}

DbStatus GetGys10Record(std::string_view code, Mgys10Record& record, CodeKind kind,
                        const ReadContext& context) {
  constexpr int kLine = 3992;
  return ReadByKey<CBMgys10>(CodeKey(code, &Mgys10Record::sLnNcd, &Mgys10Record::sLnUcd),
                             KeyKindOf(kind), record, kLine, context);
}

DbStatus GetHjm01Record(std::string_view account, std::string_view code, Mhjm01Record& record,
                        CodeKind kind, const ReadContext& context) {
  constexpr int kLine = 709;
  Mhjm01Record key = CodeKey(code, &Mhjm01Record::sHjNcd, &Mhjm01Record::sHjUcd);
  key.sSnNcd = account;
  // KeyKindOf does not fit here. For a user code it would give 1, which in this table is the key
  // of account and internal code; account and user code is 2.
  const int keyKind = kind == CodeKind::kInternal ? kKeyInternalCode : kKeyAccountAndUserCode;
  return ReadByKey<CBMhjm01>(key, keyKind, record, kLine, context);
}

DbStatus GetGnb10Record(std::string_view code, std::string_view branch, Mgnb10Record& record,
                        CodeKind kind, const ReadContext& context) {
  constexpr int kLine = 3699;
  // The user key spans two columns, so the code fills the first part and the branch the second.
  // The internal key looks at sGnNcd alone.
  Mgnb10Record key = CodeKey(code, &Mgnb10Record::sGnNcd, &Mgnb10Record::sFstGnUcd);
  key.sScdGnUcd = branch;
  return ReadByKey<CBMgnb10>(key, KeyKindOf(kind), record, kLine, context);
}

// Both values form the key, so a class can have several rows; pass 0 as siIsCng for the one in
// force.
DbStatus GetTax01Record(std::uint8_t tiZKbn, std::uint16_t siIsCng, Mtax01Record& record,
                        const ReadContext& context) {
  constexpr int kLine = 6502;
  Mtax01Record key;
  key.tiZKbn = tiZKbn;
  key.siIsCng = siIsCng;
  return ReadByKey<CBMtax01>(key, kKeyTaxClass, record, kLine, context);
}

DbStatus GetNininmRecord(ItemLabel label, NininmRecord& record, const ReadContext& context) {
  constexpr int kLine = 4463;
  record = {};
  return ReadRow<CBNininm>(record, kLine, true, context, [&](CBNininm& set, CDbErrorInfo* dbError) {
    // The condition is built from the label's number: a label of value 3 gives siNiniCd = 3. The
    // cast is needed because %d takes an int, not an enum.
    return set.OpenWhere(Format(" siNiniCd = %d ", static_cast<int>(label)), {}, dbError);
  });
}

}  // namespace kiv
