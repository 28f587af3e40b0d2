/*
 * Finds rows of the six code masters by user code or internal code, and goes to the database only
 * for a row not yet held. Each public look-up brings the code into the form its master uses, puts
 * it into a key record and passes that to Find, which tries the cache and then the table. Rows are
 * kept in a list that two maps point into, so a row read by one kind of code is afterwards found
 * by the other as well. Failures are reported through the shared error record and are not cached.
 */
#include "CMN_FILE/posting/master_caches.h"

#include "CMN_FILE/posting/table_use.h"
#include "CMN_FILE/text/numbers.h"

namespace kiv {
namespace {

constexpr char kCommonLongCode[] = "000000000";
constexpr char kCommonBranch[] = "000";

// Trailing blanks are cut so that padded and unpadded codes match. The zero character after each
// part keeps the parts apart: "1" with "23" and "12" with "3" would otherwise both give "123".
template <typename... Texts>
std::string IndexKey(const Texts&... codes) {
  std::string key;
  (key.append(TrimRight(codes.view())).append(1, '\0'), ...);
  return key;
}

std::string UserKey(const Mskm01Record& row) { return IndexKey(row.sSnUcd); }
// A sub-account's user code is unique only within its account, so the account's internal code
// belongs to the key.
std::string UserKey(const Mhjm01Record& row) { return IndexKey(row.sHjUcd, row.sSnNcd); }
std::string UserKey(const Mbnm01Record& row) { return IndexKey(row.sBnUcd); }
std::string UserKey(const Mgnb10Record& row) { return IndexKey(row.sFstGnUcd, row.sScdGnUcd); }
std::string UserKey(const Mkos10Record& row) { return IndexKey(row.sKnUcd); }
std::string UserKey(const Mgys10Record& row) { return IndexKey(row.sLnUcd); }

std::string InternalKey(const Mskm01Record& row) { return IndexKey(row.sSnNcd); }
std::string InternalKey(const Mhjm01Record& row) { return IndexKey(row.sHjNcd); }
std::string InternalKey(const Mbnm01Record& row) { return IndexKey(row.sBnNcd); }
std::string InternalKey(const Mgnb10Record& row) { return IndexKey(row.sGnNcd); }
std::string InternalKey(const Mkos10Record& row) { return IndexKey(row.sKnNcd); }
std::string InternalKey(const Mgys10Record& row) { return IndexKey(row.sLnNcd); }

bool IsRealCode(std::string_view code) { return CheckZeroCode(code) == ZeroCode::kRealCode; }

template <std::size_t N>
void StoreAsNumber(std::string_view code, FixedText<N>& field) {
  field = FormatDoubleN(ParseDoubleN(code, N), N);
}

/// For the masters whose codes are numbers, so that "0012" finds "    12".
void StoreNumericCode(CodeKind kind, std::string_view code, FixedText<6>& user,
                      FixedText<10>& internal) {
  // Only the field for the requested kind is filled, since Find uses no other. The common code
  // replaces a zero user code, never an internal one.
  if (kind != CodeKind::kUser) return StoreAsNumber(code, internal);
  StoreAsNumber(code, user);
  if (!IsRealCode(user.view())) user = kCommonCode;
}

}  // namespace

Mgnb10Record CommonSiteKey() {
  Mgnb10Record key;
  // Only the user code is set, so this key is meant for a look-up by user code.
  key.sFstGnUcd = kCommonLongCode;
  key.sScdGnUcd = kCommonBranch;
  return key;
}

template <typename Set>
int MasterCaches::Find(Cache<Set>& cache, CodeKind kind, const typename Set::Record& key,
                       typename Set::Record& found, CallSite site) {
  const bool byUser = kind == CodeKind::kUser;
  const auto& index = byUser ? cache.byUserCode : cache.byInternalCode;
  // A hit neither reads the table nor touches the error record, and answers 0 even if an earlier
  // error is still recorded.
  if (const auto hit = index.find(byUser ? UserKey(key) : InternalKey(key)); hit != index.end()) {
    found = *hit->second;
    return 0;
  }

  const TableUse table(cache.set);
  const DbStatus status =
      table->OpenByKey(key, byUser ? cache.userKeyKind : cache.internalKeyKind, &tables_.dbError);
  // Nothing is stored on failure: `found` keeps its old content, and the next look-up of the same
  // code asks the database again.
  if (status != DbStatus::kOk) {
    error_.SetError(status, {site.source, site.line, cache.dataName, Operation::kRead});
    return error_.code;
  }
  found = table->GetRecordStruct();

  // The maps hold pointers into this list, which is why it is a `forward_list`: its elements stay
  // where they are when others are added or removed.
  const auto* kept = &cache.records.emplace_front(found);
  // An entry already present is kept, so later look-ups go on seeing the row as first read. The
  // record must stay in the list if either map has taken its pointer.
  const bool newUserCode = cache.byUserCode.try_emplace(UserKey(found), kept).second;
  const bool newInternalCode = cache.byInternalCode.try_emplace(InternalKey(found), kept).second;
  // A server that ignores case finds a row again and again under another spelling of its code.
  if (!newUserCode && !newInternalCode) cache.records.pop_front();
  // This is the record's code and not a plain 0, so an error recorded earlier and not cleared
  // comes back even though this read succeeded.
  return error_.code;
}

int MasterCaches::FindAccount(CodeKind kind, std::string_view code, Mskm01Record& found,
                              CallSite site) {
  Mskm01Record key;
  // The code goes into both fields because Find picks the one that fits `kind`.
  key.sSnUcd = code;
  key.sSnNcd = code;
  return Find(accounts_, kind, key, found, site);
}

int MasterCaches::FindSubAccount(CodeKind kind, std::string_view code,
                                 std::string_view accountInternalCode, Mhjm01Record& found,
                                 CallSite site) {
  Mhjm01Record key;
  // Needed for both kinds, as both table keys of this master include the account.
  key.sSnNcd = accountInternalCode;
  StoreNumericCode(kind, code, key.sHjUcd, key.sHjNcd);
  return Find(subAccounts_, kind, key, found, site);
}

int MasterCaches::FindDepartment(CodeKind kind, std::string_view code, Mbnm01Record& found,
                                 CallSite site) {
  Mbnm01Record key;
  StoreNumericCode(kind, code, key.sBnUcd, key.sBnNcd);
  return Find(departments_, kind, key, found, site);
}

int MasterCaches::FindSite(CodeKind kind, std::string_view first, std::string_view second,
                           Mgnb10Record& found, CallSite site) {
  // Starting from the common site means that a user code with no real part finds the row for
  // "none".
  Mgnb10Record key = CommonSiteKey();
  if (kind != CodeKind::kUser) {
    StoreAsNumber(first, key.sGnNcd);
  } else if (IsRealCode(first) || IsRealCode(second)) {
    // One real part is enough for both to be taken as given. Each gets a blank in front, so "12"
    // is searched as " 12".
    key.sFstGnUcd = std::string(" ").append(first);
    key.sScdGnUcd = std::string(" ").append(second);
  }
  return Find(sites_, kind, key, found, site);
}

int MasterCaches::FindWorkType(CodeKind kind, std::string_view code, Mkos10Record& found,
                               CallSite site) {
  Mkos10Record key;
  // A user code that is not real finds the common row, while the internal code is passed on
  // unchanged, without the number formatting that departments get.
  key.sKnUcd = IsRealCode(code) ? code : kCommonCode;
  key.sKnNcd = code;
  return Find(workTypes_, kind, key, found, site);
}

int MasterCaches::FindVendor(CodeKind kind, std::string_view code, Mgys10Record& found,
                             CallSite site) {
  Mgys10Record key;
  key.sLnUcd = IsRealCode(code) ? code : kCommonLongCode;
  key.sLnNcd = code;
  return Find(vendors_, kind, key, found, site);
}

}  // namespace kiv
