/*
 * Fails chosen statements of a voucher request one at a time, and checks that the error record
 * names the right step and that the company is left as it was. A first, undisturbed run records
 * the statements in order; each case then finds its statement in that trace, and its position
 * there becomes the number at which the sample databases are told to fail. The three tests supply
 * the request, the starting state and the table of cases.
 */
#include <algorithm>
#include <functional>
#include <optional>
#include <span>

#include "tests/posting/posting_test.h"

namespace kiv::test {
namespace {

using enum VoucherKind;

/// A statement of a request, found by a piece of its text and a step from there, and what the
/// error record says when that statement fails.
struct FailedStatement {
  // The first statement in the trace that contains this text is the one meant, so the text must
  // not also occur in an earlier statement.
  const char* text;
  int step;  ///< -1 for the statement sent just before the one with `text`, and so on.
  // Error code, source name, source line, data name and operation number, joined by bars. The
  // cases with step 0 show the operations: 2 for an INSERT, 3 for an UPDATE and 4 for a DELETE.
  const char* recorded;
};

class FailedStatementTest : public PostingTest {
 protected:
  /// Sends the request once to see its statements, on a company where `setUp` has run; then fails
  /// each statement of `cases` in turn on an untouched copy of that company.
  void FailEach(VoucherKind kind, const std::function<DenImages()>& setUp,
                std::span<const FailedStatement> cases) {
    std::optional<SampleDatabases> copy;
    DenImages given;
    // The order matters: the connection is closed before emplace destroys the databases it was
    // using, and setUp runs last because it may write vouchers over the new connection.
    const auto startOver = [&] {
      connection.Close();
      company = copy.emplace().Company();
      Connect();
      given = setUp();
    };
    startOver();
    copy->StartTrace();
    Connect();
    // Failures are counted from the moment of connecting, so the statements that connecting itself
    // sends are measured here and added to every position below.
    const int connecting = static_cast<int>(copy->TakeTrace().size());
    ASSERT_EQ(Write(kind, given.newVoucher, given.oldVoucher), 0) << Recorded();
    const Rows trace = copy->TakeTrace();  // BEGIN first, which is not counted.
    // The traced run has changed the company, so the state to compare with is taken from a new
    // copy after setUp.
    startOver();
    const Rows before = company.Dump();

    for (const FailedStatement& each : cases) {
      SCOPED_TRACE(each.text);
      const auto sent = std::ranges::find_if(
          trace, [&](const std::string& sql) { return sql.find(each.text) != std::string::npos; });
      ASSERT_NE(sent, trace.end());
      // BEGIN is at index 0 and does not count, so an index equals the statement's number within
      // the request. With one connecting statement, a text found at index 5 and a step of -1,
      // statement 1 + 5 - 1 = 5 fails.
      SampleDatabases::FailAt(connecting + static_cast<int>(sent - trace.begin()) + each.step);
      Connect();
      EXPECT_NE(Write(kind, given.newVoucher, given.oldVoucher), 0);
      EXPECT_EQ(Recorded(), each.recorded);
      // This also lets the loop go on with the same copy: a failed request leaves nothing behind
      // that the next case could meet.
      EXPECT_TRUE(company.Dump() == before);
    }
    // The setting is static and would outlive this copy, so it is taken back; then the connection
    // is closed before the copy is destroyed on return.
    SampleDatabases::FailAt(0);
    connection.Close();
  }
};

TEST_F(FailedStatementTest, WritingAVoucherNamesTheStepThatFailed) {
  // A step below 0 reaches the statements sent ahead of a write. For rmtax12 the steps -3, -2 and
  // -1 are recorded with operation 5 on rmtax01, rmtax02 and rmtax12, and step 0 is the INSERT
  // itself.
  constexpr FailedStatement kCases[]{
      // The counters are read for every voucher; one that needs its counter misses it.
      {"ORDER BY tiIsDnBn", 0, "4|_4RDNWRT|2899|rinfsf5|5"},
      {"INSERT INTO [dbo].[rdskf01]", -1, "100|_4RDNWRT|2623|rdskf01|2"},
      {"INSERT INTO [dbo].[rdskf01]", 0, "100|_4RDNWRT|2642|rdskf01|2"},
      {"UPDATE [dbo].[rinfsf0]", -1, "100|_4RDNWRT|2941|RINFSF0|3"},
      {"UPDATE [dbo].[rinfsf0]", 0, "100|_4RDNWRT|2948|RINFSF0|3"},
      {"UPDATE [dbo].[rinfsf1]", -1, "100|_4RDNWRT|2957|RINFSF1|3"},
      {"UPDATE [dbo].[rinfsf1]", 0, "100|_4RDNWRT|2964|RINFSF1|3"},
      {"UPDATE [dbo].[rinfsf4]", -1, "100|_4RDNWRT|2975|RINFSF4|3"},
      {"UPDATE [dbo].[rinfsf4]", 0, "100|_4RDNWRT|2982|RINFSF4|3"},
      {"INSERT INTO [dbo].[rdskz01]", -1, "100|_4RDNWRT|4805|rdskz01|2"},
      {"INSERT INTO [dbo].[rdskz01]", 0, "100|_4RDNWRT|4813|rdskz01|2"},
      {"INSERT INTO [dbo].[rzan01t]", -1, "100|_4RDNWRT|5391|rzan01t|5"},
      {"INSERT INTO [dbo].[rzan01t]", 0, "100|_4RDNWRT|5520|rzan01t|2"},
      {"INSERT INTO [dbo].[rmsgm02]", -1, "100|_4RDNWRT|6270|rmsgm02|5"},
      {"INSERT INTO [dbo].[rmsgm02]", 0, "100|_4RDNWRT|6389|rmsgm02|2"},
      {"INSERT INTO [dbo].[rmtax11]", -2, "100|_4RDNWRT|6751|rmtax01|5"},
      {"INSERT INTO [dbo].[rmtax11]", -1, "100|_4RDNWRT|6796|rmtax11|5"},
      {"INSERT INTO [dbo].[rmtax11]", 0, "100|_4RDNWRT|6866|rmtax11|2"},
      {"INSERT INTO [dbo].[rmtax12]", -3, "100|_4RDNWRT|7283|rmtax01|5"},
      {"INSERT INTO [dbo].[rmtax12]", -2, "100|_4RDNWRT|7312|rmtax02|5"},
      {"INSERT INTO [dbo].[rmtax12]", -1, "100|_4RDNWRT|7352|rmtax12|5"},
      {"INSERT INTO [dbo].[rmtax12]", 0, "100|_4RDNWRT|7430|rmtax12|2"},
      {"INSERT INTO [dbo].[rzan040]", -1, "100|_4RDNWRT|8406|rzan040|5"},
      {"INSERT INTO [dbo].[rzan040]", 0, "100|_4RDNWRT|8470|rzan040|2"},
  };
  FailEach(
      kNew,
      [&] {
        DenImage receipt = Sale();
        receipt.tiIsDk = 1;
        return DenImages{receipt, {}};
      },
      kCases);
}

TEST_F(FailedStatementTest, RemovingAVoucherNamesTheStepThatFailed) {
  // Both tables follow one pattern: a step recorded with operation 5, two inserts into a log
  // table, then the DELETE. A row is thus logged before it is removed.
  constexpr FailedStatement kCases[]{
      {"ORDER BY sSatno , sDgyo", 0, "-444|_4RDNWRT|3421|rdskf01|6"},
      {"DELETE FROM [dbo].[rdskz01]", -3, "100|_4RDNWRT|3695|rdskz01|5"},
      {"DELETE FROM [dbo].[rdskz01]", -2, "100|_4RDNWRT|3707|rlog01z|2"},
      {"DELETE FROM [dbo].[rdskz01]", -1, "100|_4RDNWRT|3719|rlog01z|2"},
      {"DELETE FROM [dbo].[rdskz01]", 0, "100|_4RDNWRT|3731|rdskz01|4"},
      {"DELETE FROM [dbo].[rdskf01]", -3, "100|_4RDNWRT|3832|rdskf01|5"},
      {"DELETE FROM [dbo].[rdskf01]", -2, "100|_4RDNWRT|3853|rlog01d|2"},
      {"DELETE FROM [dbo].[rdskf01]", -1, "100|_4RDNWRT|3873|rlog01d|2"},
      {"DELETE FROM [dbo].[rdskf01]", 0, "100|_4RDNWRT|3886|rdskf01|4"},
      {"UPDATE [dbo].[rzan01t]", 0, "100|_4RDNWRT|5440|rzan01t|3"},
      {"UPDATE [dbo].[rmsgm02]", 0, "100|_4RDNWRT|6321|rmsgm02|3"},
      {"UPDATE [dbo].[rmtax11]", 0, "100|_4RDNWRT|6826|rmtax11|3"},
      {"UPDATE [dbo].[rmtax12]", 0, "100|_4RDNWRT|7385|rmtax12|3"},
      {"UPDATE [dbo].[rzan040]", 0, "100|_4RDNWRT|8428|rzan040|3"},
  };
  FailEach(
      kDelete,
      [&] {
        // This runs again for each new copy, so the voucher that the old image describes is stored
        // there before the request removes it.
        EXPECT_EQ(WriteNew(Sale()), 0);
        return DenImages{{}, Stored(Sale(), 1)};
      },
      kCases);
}

TEST_F(FailedStatementTest, MarkingAnAuthorisationNamesTheStepThatFailed) {
  constexpr FailedStatement kCases[]{
      {"ORDER BY sSatno , sAtno", 0, "100|_4RDNWRT|4691|rdskf0k|0"},
      {"UPDATE [dbo].[rdskf0k]", 0, "100|_4RDNWRT|4743|rdskf0k|3"},
  };
  FailEach(
      kAuthorise,
      [&] {
        company.Execute("UPDATE rmhead1 SET tiIsProof = 1");
        // The destination stays set in the request, so the authorisation that FailEach sends
        // afterwards looks for the voucher where this one was written.
        request.destination = Destination::kAwaitingAuthorisation;
        EXPECT_EQ(WriteNew(Purchase()), 0);
        return DenImages{Stored(images.newVoucher, 1), {}};
      },
      kCases);
}

}  // namespace
}  // namespace kiv::test
