#pragma once

#include <forward_list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "CMN_FILE/app/error_info.h"
#include "CMN_FILE/posting/posting_tables.h"

namespace kiv {

/// The caller's place, recorded when its look-up fails.
struct CallSite {
  std::string_view source;
  int line;
};

/// The six code masters. A row is read once, and from then on found as it was first read.
///
/// A look-up answers 0 from the cache, and otherwise the code in the error record.
class MasterCaches {
 public:
  MasterCaches(PostingTables& tables, CErrorInfo& error) : tables_(tables), error_(error) {}

  int FindAccount(CodeKind kind, std::string_view code, Mskm01Record& found, CallSite site);
  int FindSubAccount(CodeKind kind, std::string_view code, std::string_view accountInternalCode,
                     Mhjm01Record& found, CallSite site);
  int FindDepartment(CodeKind kind, std::string_view code, Mbnm01Record& found, CallSite site);
  /// An internal code is given in `first` alone.
  int FindSite(CodeKind kind, std::string_view first, std::string_view second, Mgnb10Record& found,
               CallSite site);
  int FindWorkType(CodeKind kind, std::string_view code, Mkos10Record& found, CallSite site);
  int FindVendor(CodeKind kind, std::string_view code, Mgys10Record& found, CallSite site);

 private:
  template <typename Set>
  struct Cache {
    using Record = typename Set::Record;

    Set& set;
    std::string_view dataName;
    int userKeyKind = kKeyUserCode;
    int internalKeyKind = kKeyInternalCode;
    std::forward_list<Record> records{};
    std::unordered_map<std::string, const Record*> byUserCode{};
    std::unordered_map<std::string, const Record*> byInternalCode{};
  };

  template <typename Set>
  int Find(Cache<Set>& cache, CodeKind kind, const typename Set::Record& key,
           typename Set::Record& found, CallSite site);

  PostingTables& tables_;
  CErrorInfo& error_;
  Cache<CBMskm01> accounts_{tables_.mskm01, "RMSKM01"};
  Cache<CBMhjm01> subAccounts_{tables_.mhjm01, "RMHJM01", kKeyAccountAndUserCode,
                               kKeyAccountAndInternalCode};
  Cache<CBMbnm01> departments_{tables_.mbnm01, "RMBNM01"};
  Cache<CBMgnb10> sites_{tables_.mgnb10, "RMGNB10"};
  Cache<CBMkos10> workTypes_{tables_.mkos10, "RMKOS10"};
  Cache<CBMgys10> vendors_{tables_.mgys10, "RMGYS10"};
};

/// The key of the common job site, which stands for "none".
Mgnb10Record CommonSiteKey();

}  // namespace kiv
