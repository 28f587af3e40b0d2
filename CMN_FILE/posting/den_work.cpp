/*
 * Runs the posting session behind WriteDen: opening builds the tables and the caches on them, a
 * write takes one voucher through a VoucherWriter inside a transaction, and closing drops the
 * state. The master and tax lookups need that state too and reach it through State(), which fails
 * without it. Failures travel as PostingFailure up to Guard, which turns them into a code in
 * error_. The master caches share that record, and an error left in it stops a later write.
 */
#include "CMN_FILE/posting/den_work.h"

#include <new>

#include "CMN_FILE/app/result_code.h"
#include "CMN_FILE/posting/line_groups.h"
#include "CMN_FILE/posting/show_error.h"
#include "CMN_FILE/posting/tax_masters.h"
#include "CMN_FILE/posting/voucher_writer.h"

namespace kiv {
namespace {

constexpr int kFailed = -1;

constexpr ErrorSite kBeginSite = WriterSite(204, "BEGIN_TRAN", Operation::kBegin);
constexpr ErrorSite kCommitSite = WriterSite(244, "COMMIT_TRAN", Operation::kCommit);
constexpr ErrorSite kMisuseSite = WriterSite(285);

// Applied for kOpen and kWrite alike, so that the mask check in Write compares like with like.
// With kOnlySecondary even a change becomes a new voucher for rdskf0j.
DenWriteRequest ApplyCopyOption(DenWriteRequest request) {
  if (request.copyOption == CopyOption::kOnlySecondary) {
    request.destination = Destination::kSecondaryJournal;
    request.kind = VoucherKind::kNew;
  }
  return request;
}

odbc::Transaction Begin(CCommonDatabase& connection) {
  try {
    return odbc::Transaction(connection);
  } catch (const odbc::Error&) {
    Fail(ResultCode::kTransactionNotBegun, kBeginSite);
  }
}

void Commit(odbc::Transaction& transaction) {
  try {
    transaction.Commit();
  } catch (const odbc::Error&) {
    Fail(ResultCode::kTransactionNotEnded, kCommitSite);
  }
}

}  // namespace

/// What lives from kOpen to kClose.
struct CDenWork::OpenState {
  OpenState(CDenWork& work, const DenWriteRequest& request)
      : tables(work.connection_, work.dbError_, request),
        masters(tables, work.error_),
        taxes(tables) {}

  // Declared first because both caches are built on it; it is also destroyed last.
  PostingTables tables;
  MasterCaches masters;
  TaxCaches taxes;
};

CDenWork::CDenWork(CCommonDatabase& connection) : connection_(connection) {}

// Defined here, where OpenState is complete, since the unique_ptr must be able to delete it.
CDenWork::~CDenWork() = default;

/// The result of the work, or the recorded code when it throws.
template <typename Work>
int CDenWork::Guard(Work work) {
  // Other exceptions pass through. After a failure the code answered may be an older one, since
  // the record keeps its first error.
  try {
    return work();
  } catch (const PostingFailure& failure) {
    error_.SetError(failure.error.code, failure.error.Site());
  } catch (const std::bad_alloc&) {
    error_.SetError(PostingError::kOutOfMemory, {});
  }
  return error_.code;
}

CDenWork::OpenState& CDenWork::State() {
  if (!state_) Fail(PostingError::kUnexpected, kMisuseSite);
  return *state_;
}

int CDenWork::WriteDen(WriteMode mode, DenImages& images, const DenWriteRequest& request,
                       bool showError, bool columnsDefined) {
  switch (mode) {
    case WriteMode::kOpen:
      error_.Clear();
      // The former state goes before its successor is built, so a failed opening leaves none and
      // later writes fail in State().
      state_.reset();
      Guard([&] {
        state_ = std::make_unique<OpenState>(*this, ApplyCopyOption(request));
        return 0;
      });
      break;
    case WriteMode::kWrite:
      Guard([&] {
        Write(images, ApplyCopyOption(request), columnsDefined);
        return 0;
      });
      break;
    case WriteMode::kClose: state_.reset(); break;
    default:
      // Cleared first so that the misuse is recorded even if the record held an older error.
      error_.Clear();
      error_.SetError(PostingError::kUnexpected, kMisuseSite);
      return error_.code;
  }
  if (!showError) return error_.code;
  const int code = ShowError();
  error_.Clear();
  return code;
}

void CDenWork::Write(DenImages& images, const DenWriteRequest& request, bool columnsDefined) {
  PostingTables& tables = State().tables;
  // A table that the opening request left out would be locked out of order.
  if (!tables.mask.Covers(BuildTableMask(request))) Fail(PostingError::kUnexpected, kMisuseSite);

  odbc::Transaction transaction = Begin(connection_);
  const ExtraColumnLists* undefined = columnsDefined ? nullptr : &extra_;
  tables.OpenTables(undefined);
  // An error still held from an earlier call ends the write here, before the writer starts and
  // without a commit.
  Check(error_);
  tables.OpenWriteTables(undefined);

  VoucherWriter writer(tables, extra_, images, request);
  const VoucherIdentity identity = writer.WriteVoucher();
  Commit(transaction);

  images.newVoucher.sDno = identity.sDno;
  images.newVoucher.sZevAtno = identity.sZevAtno;
  // The tax caches take the writer's rates only after the commit, so a failed write leaves them as
  // they were.
  state_->taxes.SetRates(writer.Settings().taxRates);
}

void CDenWork::SetExtraColumns(ExtraColumnList journal, ExtraColumnList taxLines) {
  extra_ = {journal, taxLines};
}

int CDenWork::BuildLineGroups(DenImage& image) {
  const int code = Guard([&] {
    const std::size_t count = CountUsedLines(image);
    // Whatever may throw comes before the first assignment, which keeps a failed call from
    // changing the image.
    image.groups = BuildBalancedGroups(std::span(image.lines).first(count));
    image.siZgyo = count;
    return 0;
  });
  return code == 0 ? 0 : kFailed;
}

int CDenWork::FindAccount(CodeKind kind, std::string_view code, Mskm01Record& found,
                          CallSite site) {
  // State() is called inside the guarded lambda, so that a lookup without kOpen ends as a recorded
  // code and not as an exception. The other lookups do the same.
  return Guard([&] { return State().masters.FindAccount(kind, code, found, site); });
}

int CDenWork::FindSubAccount(CodeKind kind, std::string_view code,
                             std::string_view accountInternalCode, Mhjm01Record& found,
                             CallSite site) {
  return Guard(
      [&] { return State().masters.FindSubAccount(kind, code, accountInternalCode, found, site); });
}

int CDenWork::FindDepartment(CodeKind kind, std::string_view code, Mbnm01Record& found,
                             CallSite site) {
  return Guard([&] { return State().masters.FindDepartment(kind, code, found, site); });
}

int CDenWork::FindSite(CodeKind kind, std::string_view first, std::string_view second,
                       Mgnb10Record& found, CallSite site) {
  return Guard([&] { return State().masters.FindSite(kind, first, second, found, site); });
}

int CDenWork::FindWorkType(CodeKind kind, std::string_view code, Mkos10Record& found,
                           CallSite site) {
  return Guard([&] { return State().masters.FindWorkType(kind, code, found, site); });
}

int CDenWork::FindVendor(CodeKind kind, std::string_view code, Mgys10Record& found, CallSite site) {
  return Guard([&] { return State().masters.FindVendor(kind, code, found, site); });
}

int CDenWork::FindTax01(std::uint8_t tiZKbn, Mtax01Record& found) {
  found = {};
  return Guard([&] {
    found = State().taxes.FindTax01(tiZKbn);
    // Answers the record's code and not 0, so an error from an earlier call shows even when this
    // row was found.
    return error_.code;
  });
}

int CDenWork::GetTaxInfo(TaxInfo& info, std::uint8_t tiZKbn, std::uint8_t tiJKbn,
                         const Date& date) {
  info = {};
  const int code = Guard([&] {
    // Refuses while an older error is held, unlike BuildLineGroups; info then stays empty.
    Check(error_);
    info = State().taxes.GetTaxInfo(tiZKbn, tiJKbn, date);
    return 0;
  });
  return code == 0 ? 0 : kFailed;
}

int CDenWork::ShowError() {
  ShowPostingError(error_, dbError_);
  // The changed code tells the caller that the lock message was already shown. It is assigned
  // directly because SetError would keep the first error.
  if (error_.code == static_cast<int>(PostingError::kLockedByAuthorisation)) {
    error_.code = static_cast<int>(PostingError::kLockedByAuthorisationShown);
  }
  return error_.code;
}

}  // namespace kiv
