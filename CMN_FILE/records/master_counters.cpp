/*
 * Counts the rows of master tables, each public counter adding its table name and, for some, a
 * fixed error site. They all go through Count, which zeroes the result, runs the query on the
 * context's connection and reports a failure before it returns the status. The counters of a named
 * master reduce that status to a bool. The two Multiple checks build on them and keep a failed
 * count apart from a plain no.
 */
#include "CMN_FILE/records/master_counters.h"

#include "CMN_FILE/db/db_get_stat.h"
#include "CMN_FILE/db/sql_text.h"
#include "CMN_FILE/records/master_keys.h"

namespace kiv {
namespace {

constexpr ErrorSite CountSite(int line, std::string_view dataName) {
  return {kReaderSource, line, dataName, Operation::kCount};
}

// These numbers go into the error record as they stand. They are not positions in this source, so
// moving code does not change them.
constexpr int kTableLine = 2958;
constexpr int kNamedTableLine = 7329;
constexpr ErrorSite kSitesSite = CountSite(4539, "rmgnb10");
constexpr ErrorSite kWorkTypesSite = CountSite(4614, "rmkos10");
constexpr ErrorSite kVendorsSite = CountSite(4689, "rmgys10");
constexpr ErrorSite kUsersSite = CountSite(7239, "WUSERS");

// A failure is reported even without a site; the report then only lacks the place. The status goes
// back unchanged, so callers can still tell failures apart.
DbStatus Count(std::string_view table, int& count, std::string_view filter,
               const std::optional<ErrorSite>& site, const ReadContext& context) {
  count = 0;
  ReadReport report(context);
  const DbStatus status =
      CDbGetStat(context.connection).CountRows(count, table, filter, report.DbError());
  if (status != DbStatus::kOk) report.Fail(status, site);
  return status;
}

// No account and an empty account differ. With none, an account holding only 000000 adds 0 rows,
// while one holding 000000 and 000001 adds 2, because its common row counts too. An empty one
// gives no condition at all.
std::string SubAccountFilter(std::optional<std::string_view> account) {
  if (!account) {
    return "sSnNcd IN ( SELECT DISTINCT sSnNcd FROM rmhjm01 WHERE sHjUcd != " +
           SqlLiteral(kCommonCode) + " )";
  }
  return account->empty() ? "" : "sSnNcd = " + SqlLiteral(*account);
}

}  // namespace

DbStatus CountTableRows(std::string_view table, int& count, std::string_view filter,
                        const ReadContext& context) {
  return Count(table, count, filter, CountSite(kTableLine, table), context);
}

DbStatus CountNamedTableRows(std::string_view table, int& count, std::string_view filter,
                             const ReadContext& context) {
  return Count(table, count, filter, CountSite(kNamedTableLine, table), context);
}

bool CountBnm01Rows(int& count, std::string_view filter, const ReadContext& context) {
  return Count("rmbnm01", count, filter, std::nullopt, context) == DbStatus::kOk;
}

bool CountGnb10Rows(int& count, std::string_view filter, const ReadContext& context) {
  return Count("rmgnb10", count, filter, kSitesSite, context) == DbStatus::kOk;
}

bool CountKos10Rows(int& count, std::string_view filter, const ReadContext& context) {
  return Count("rmkos10", count, filter, kWorkTypesSite, context) == DbStatus::kOk;
}

bool CountGys10Rows(int& count, std::string_view filter, const ReadContext& context) {
  return Count("rmgys10", count, filter, kVendorsSite, context) == DbStatus::kOk;
}

bool CountUsersRows(int& count, std::string_view filter, const ReadContext& context) {
  return Count("wusers", count, filter, kUsersSite, context) == DbStatus::kOk;
}

bool CountHjm01Rows(std::optional<std::string_view> account, int& count, std::string_view filter,
                    const ReadContext& context) {
  // A given filter replaces the account's condition instead of adding to it, so the account is
  // then ignored.
  const std::string chosen = filter.empty() ? SubAccountFilter(account) : std::string(filter);
  return Count("rmhjm01", count, chosen, std::nullopt, context) == DbStatus::kOk;
}

// Zero rows and one row both give false; two give true. Callers must look at the contained value,
// since an optional holding false still tests as true.
std::optional<bool> IsBnm01Multiple(const ReadContext& context) {
  int count = 0;
  if (!CountBnm01Rows(count, {}, context)) return std::nullopt;
  return count > 1;
}

// With an empty account the rows of all accounts are added up, so two accounts with one row each
// already give true.
std::optional<bool> IsHjm01Multiple(std::optional<std::string_view> account,
                                    const ReadContext& context) {
  int count = 0;
  if (!CountHjm01Rows(account, count, {}, context)) return std::nullopt;
  return count > 1;
}

}  // namespace kiv
