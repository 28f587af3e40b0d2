/*
 * Checks every row a voucher leaves in the journal, the tax lines and the total tables, and that a
 * change or deletion takes the same amounts off again. Tests build images with the fixture, write
 * them through the engine and read the tables back with SQL. The worked vouchers list just the
 * columns that matter to each case, and their fixture fills in the others from one shared map. The
 * random test keeps its own list of stored vouchers instead and checks sums that must hold after
 * each write. An old image is matched to its rows by serial, so it has to carry the serials under
 * which it was stored.
 */
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "CMN_FILE/text/format.h"
#include "tests/posting/posting_test.h"

namespace kiv::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// Job site 00001234 with branch 05, whose internal code is 403. With kSite401 it gives two sites
// that are both different from the common site 400.
constexpr char kSite403[] = "0000123405";

using RowsTest = PostingTest;

// The tables are read with all their columns, so a value that lands in the wrong column fails here
// even if no other test names that column.
TEST_F(RowsTest, APaymentWithTaxIncludedFillsEveryColumn) {
  DenImage voucher = Voucher(
      {{{5110, 11000, 1000, 10, 1}, {1120, 11000, 0, 0, 2}, kSite401, "  0012", " 00000001"}});
  // The header marks, the line's tag and the request's mark reach the row side by side as
  // 2|5|3|11|2|1, so most mix-ups between neighbours would show.
  voucher.tiIsDk = 2;
  voucher.tiIsEk = 5;
  voucher.tiIsYt = 3;
  voucher.tiIsMk = 11;
  voucher.lines[0].tiIsFsn = 2;
  // Stored as ten places filled with zeros: 0000000077.
  voucher.lines[0].sHyuNo = "77";
  // The quote has to survive being put into an SQL statement, and the second byte of the first
  // character in code page 932 is 0x5C, the code of a backslash.
  voucher.lines[0].sTk = Cp932("能's");
  request.tiIsKoBcd = 1;
  ASSERT_EQ(WriteNew(voucher), 0);

  // Writes a fixed-width field as its text, its blanks and the separator. The blanks are given by
  // hand because the stored width counts bytes: the line's text takes 2 + 1 + 1 = 4 bytes and 36
  // blanks to fill 40.
  const auto pad = [](const std::string& text, std::size_t blanks) {
    return text + std::string(blanks, ' ') + '|';
  };
  // The gross debit of 11000 includes 1000 of tax, so its net amount is 10000. The credit side has
  // no tax, and its net and gross amounts are both 11000.
  EXPECT_EQ(company.One("SELECT * FROM rdskf01"),
            "4|" + pad("", 8) + pad("", 40) +
                "0|0|         401|       503|       601|0000000077|"
                "       301|       113|       204|       300|       102|       202|"
                "10000|11000|11000|11000|2|0|1|0|3|3|11|0|"
                "1|2024 7 1|     1|         1|  1|         1|1|" +
                pad("能's", 36) + "1|1|1|1|2|5|3|11|2|1|" +
                "2024 7 5|        |2024 7 5||1|          | 9 5 7|      | 9 5 7|250|" +
                pad("Suzuki", 30) + pad("", 36) + pad("Suzuki", 30) +
                "         1|        |      |0|" + pad("", 36) + "          |64|4");
  // The taxed side names the tax account, 106, and its 1000. The side without tax has a blank
  // account and 0.
  EXPECT_THAT(
      Select("*", "rdskz01"),
      ElementsAre(
          "0|0|         401|       503|       601|0000000077|       301|       106|       300|"
          "          |1|2024 7 1|     1|         1|  1|       113|       102|1000|0|64|4"));
  // The tax goes to its own account in the net columns only. Net debits are then 10000 + 1000 =
  // 11000, equal to the net credit, and the gross amounts already balance at 11000 without it.
  EXPECT_THAT(
      Select("*", "rzan01t"),
      ElementsAre(
          "       301|       113|       204|         401|       503|       601|4|64|10000|0|11000|"
          "0",
          "       301|       106|      1106|         401|       503|       601|4|64|1000|0|0|0",
          "       300|       102|       202|         401|       503|       601|4|64|0|11000|0|"
          "11000"));
  // The payment out of the bank is classed by the cost opposite it, kind 11, and its tax is a
  // movement of its own under kind 16, with no gross amount.
  EXPECT_THAT(Select("*", "rmsgm02"),
              ElementsAre("       301|11|4|64|10000|11000", "       301|16|4|64|1000|0"));
  EXPECT_THAT(Select("*", "rmtax11"), ElementsAre("1|0|4|64|10000|1000|0|0"));
  EXPECT_THAT(Select("*", "rmtax12"), IsEmpty());
  EXPECT_THAT(Select("*", "rzan040"), IsEmpty());
  EXPECT_THAT(Select("*", "rinfsf0"), ElementsAre("         1|         0|         0|         0"));
  EXPECT_THAT(Select("*", "rinfsf4"), ElementsAre("         1"));
  // Adding 0 turns the padded text into a number, so only the counter that has moved off zero is
  // selected.
  EXPECT_THAT(Select("*", "rinfsf5 WHERE sDno + 0"), ElementsAre("0|0|4|64|     1"));
  EXPECT_THAT(Select("sNkBncd, sNkSncd, sNkHncd, sSkBncd, sSkSncd, sSkHncd", "rinfsf1"),
              ElementsAre("       300|       101|      1101|       300|       102|       202"));
}

// Form 1 notes the debit codes of the first line and form 2 its credit codes. Form 0 notes
// neither, so the last case must still show what the two before it left. The second line uses
// other accounts and departments, which must never appear.
TEST_F(RowsTest, AReceiptOrPaymentNotesTheCodesOfItsFirstLine) {
  DenImage voucher = Voucher(
      {{{5110, 100, 0, 10, 2}, {1120, 50, 0, 20, 3}}, {{5210, 20, 0, 20}, {1110, 70, 0, 30}}});
  for (const auto& [form, noted] :
       {std::pair(0, "       300|       101|      1101|       300|       101|      1101"),
        {1, "       301|       113|       205|       300|       101|      1101"},
        {2, "       301|       113|       205|       302|       102|       203"},
        {0, "       301|       113|       205|       302|       102|       203"}}) {
    voucher.tiIsDk = static_cast<std::uint8_t>(form);
    ASSERT_EQ(WriteNew(voucher), 0);
    EXPECT_THAT(Select("sNkBncd, sNkSncd, sNkHncd, sSkBncd, sSkSncd, sSkHncd", "rinfsf1"),
                ElementsAre(noted));
  }
}

// Reduces each traced statement to one word and compares the whole sequence, so an extra read, a
// missing lock or a changed order of writes fails the test. A deliberate change to the engine's
// statements has to be made in the expected text too.
TEST_F(RowsTest, TheLocksComeFirstAndNoStatementIsSpare) {
  // Both lines credit account 1110, so the voucher's three amounts need two balance rows: 500 on
  // 5210, and 200 + 300 = 500 on 1110.
  const DenImage voucher = Voucher({{{5210, 500}, {1110, 200}}, {{}, {1110, 300}}});
  // Writes the same lines to the secondary journal as well, within the one transaction.
  request.copyOption = CopyOption::kAlsoSecondary;
  // Drops the lookups that built the voucher, so the trace starts with the write.
  databases.TakeTrace();
  ASSERT_EQ(WriteNew(voucher), 0);

  const Rows trace = databases.TakeTrace();
  std::string steps;
  for (const std::string& sql : trace) {
    // The seven characters searched for are skipped when the table's name is cut out below.
    const std::size_t table = sql.find("[dbo].[");
    // If no table was found, the sum wraps round to a small position. The search is then pointless
    // but harmless, since its result is used only when there is a table.
    const std::size_t end = sql.find(']', table + 7);
    if (table == std::string::npos) {
      // A statement that names no table, such as BEGIN or COMMIT, stands for itself.
      steps += sql + ' ';
    } else if (sql.compare(end + 1, 10, "(TABLOCKX)") == 0) {
      // A statement with the table lock hint is shown by the table's name, whether it only takes
      // the lock or also reads rows.
      steps += sql.substr(table + 7, end - table - 7) + ' ';
    } else {
      // Other statements are shown by their first six letters, which is the whole of INSERT,
      // UPDATE or SELECT.
      steps += sql.substr(0, 6) + ' ';
    }
  }
  // The locks form one block right after BEGIN, before any setting or master is read. After the
  // secondary journal's rows only rinfsf0 is updated: its copy takes row serials but moves neither
  // the tax serial nor the voucher number.
  EXPECT_EQ(steps,
            "BEGIN rtran01 rmhead1 rinfsf0 rinfsf1 rinfsf4 rinfsf5 "
            "rmskm01 rmhjm01 rmbnm01 rmgnb10 rmkos10 rmgys10 rmsgm02 rzan01t rzan040 rdskf0j "
            "rmtax01 rmtax02 rmtax03 rmtax11 rmtax12 rdskf01 rlog01d rdskz01 rlog01z "
            // The settings, with one count of the accounts.
            "rmhead1 rinfsf0 rinfsf1 rinfsf4 rmtax03 rinfsf5 rmbnm01 SELECT rmskm01 "
            "rmskm01 rmskm01 rmhjm01 rmhjm01 rmgnb10 "
            // Each master of the lines once.
            "rmskm01 rmhjm01 rmbnm01 rmskm01 rmhjm01 rmgnb10 rmkos10 rmgys10 "
            "rdskf01 INSERT rdskf01 INSERT rinfsf0 UPDATE rinfsf1 rinfsf4 UPDATE rinfsf5 UPDATE "
            "rzan01t INSERT rzan01t INSERT rmsgm02 INSERT "
            "rdskf0j INSERT rdskf0j INSERT rinfsf0 UPDATE rinfsf1 rinfsf4 rinfsf5 COMMIT ");
  // The whole end of the statement is compared, blanks included, so a key column that is lost or
  // reordered shows here. The key is department 300, fund kind 13 and ordinary period 4.
  EXPECT_THAT(trace, Contains(EndsWith(" WHERE ( sBnNcd = '       300' ) AND ( tiSKbn = 13 ) AND "
                                       "( tiMonth = 4 ) AND ( tiMonthKbn = 64 ) ")));
  // The counter is selected by both of its settings and by the period and its kind, so that no
  // other series moves.
  EXPECT_THAT(trace, Contains(EndsWith(" WHERE  ( tiIsDnBn = 0 ) AND  ( tiDnYt = 0 ) AND  "
                                       "( tiMonth = 4 ) AND   ( tiMonthKbn = 64 ) ")));
}

/// A journal row. Each side is its sundry mark, department, account, sub-account, net, gross, tax
/// calculation, tax class and fund kind; the line is the job site, the group, its debit and credit
/// sides, its form and the tax mark.
struct JournalRow {
  // For example, "0|300|117|1117|1000|1080|2|3|0" without its blanks is an entered side of
  // department 300 on account 117: 1000 net and 1080 gross, calculation 2, tax class 3 and no fund
  // kind.
  const char* debit;
  // A side the voucher left out starts with 1. It takes department, account, sub-account,
  // calculation and tax class from a side of its group, but its amounts and its fund kind are 0.
  const char* credit;
  const char* line;
};

// One voucher with all the rows it must leave behind. A list that is not given is compared as
// empty, so a case also states which tables its voucher must not touch.
struct WorkedVoucher {
  // Becomes part of the test's name, so it has to be unique in the table and made of letters,
  // digits and underscores.
  const char* name;
  const char* settings = "";  ///< Run on the company first, for masters the sample does not have.
  // An empty entry is a line without sides. Such a line still gets a row unless it comes after the
  // last line that holds something.
  std::vector<Line> lines;
  // One entry for each stored row, in line order. Six lines of which the last is empty give five
  // entries, and each of those rows carries 5 as its number of lines.
  std::vector<JournalRow> journal;
  /// Line and job site; for each side department, account, tax account and tax.
  Rows taxLines{};
  /// Department, account, sub-account, job site; net debit and credit; gross debit and credit.
  Rows balances;
  // Amounts that passed through a funds account, under the department and kind of the side
  // opposite. In the first voucher the bank receives 30000 of a sale of 110000, so department 302
  // gets 30000 under kind 1, and the other 80000, still owed, moves nothing.
  Rows funds{};     ///< Department, fund kind, net, gross.
  // In the second voucher, 1080 with 80 of tax at the old rate gives "3|0|0|1000|80". The 50
  // booked straight to the tax account counts as tax without a net amount: "1|0|50|0|0". The sale
  // entered on the debit side is taken off: "2|-2000|-200|0|0".
  Rows tax11{};     ///< Class; net and tax at the new rate, and at the old.
  // In these vouchers only tax class 2 is also counted by business kind, so the other classes
  // appear in `tax11` alone.
  Rows tax12{};     ///< The same with the business kind.
  // A credit adds to what a site has received and a debit takes from it, so 80000 still owed on
  // site 401 appears as -80000. Within one group the amounts of a site net off: an advance of 800
  // against a debit of 500 leaves 300 under the advance's class.
  Rows receipts{};  ///< Job site, class, department, amount.
};

// GoogleTest finds this overload through the argument's type, and prints the case's name instead
// of the raw bytes of the struct.
void PrintTo(const WorkedVoucher& voucher, std::ostream* out) { *out << voucher.name; }

const std::vector<WorkedVoucher> kWorkedVouchers{
    {.name = "SaleWithTaxOnTopPartlyReceived",
     .lines = {{{1120, 30000, 0, 0, 2},
                {4110, 100000, 10000, 20, 0, TaxCalculation::kOnTop},
                kSite401},
               {{1210, 80000, 0, 20}, {}, kSite401}},
     .journal = {{"0|       300|       102|       202|30000|30000|0|0|0",
                  "0|       302|       112|      1112|100000|110000|1|2|1",
                  "         401|1|2|1|1|1"},
                 {"0|       302|       103|      1103|80000|80000|0|0|2",
                  "1|       302|       112|      1112|0|0|1|2|0", "         401|1|2|1|1|0"}},
     .taxLines = {"  1|         401|       300|       102|          |0|       302|       112|"
                  "       109|10000"},
     .balances = {"       300|       102|       202|         401|30000|0|30000|0",
                  "       302|       112|      1112|         401|0|100000|0|110000",
                  "       302|       109|      1109|         401|0|10000|0|0",
                  "       302|       103|      1103|         401|80000|0|80000|0"},
     .funds = {"       302|1|30000|30000"},
     .tax11 = {"2|100000|10000|0|0"},
     .tax12 = {"2|3|100000|10000|0|0"},
     .receipts = {"         401|1|       302|-80000"}},
    {.name = "OldRateTaxAccountAndRefund",
     .lines = {{{6120, 1080, 80}, {2110, 1080}},
               {{1410, 50}, {1110, 50}},
               {{4110, 2200, 200}, {1110, 2200}}},
     .journal = {{"0|       300|       117|      1117|1000|1080|2|3|0",
                  "0|       300|       107|      1107|1080|1080|0|0|0", "         400|1|1|1|0|1"},
                 {"0|       300|       106|      1106|50|50|0|1|16",
                  "0|       300|       101|      1101|50|50|0|0|0", "         400|2|1|1|2|1"},
                 {"0|       300|       112|      1112|2000|2200|2|2|1",
                  "0|       300|       101|      1101|2200|2200|0|0|0", "         400|3|1|1|1|1"}},
     .taxLines =
         {"  1|         400|       300|       117|       106|80|       300|       107|          |0",
          "  2|         400|       300|       106|       106|50|       300|       101|          |0",
          "  3|         400|       300|       112|       109|200|       300|       101|          |"
          "0"},
     .balances = {"       300|       117|      1117|         400|1000|0|1080|0",
                  "       300|       106|      1106|         400|130|0|50|0",
                  "       300|       107|      1107|         400|0|1080|0|1080",
                  "       300|       101|      1101|         400|0|2250|0|2250",
                  "       300|       112|      1112|         400|2000|0|2200|0",
                  "       300|       109|      1109|         400|200|0|0|0"},
     .funds = {"       300|16|50|50", "       300|1|-2000|-2200", "       300|4|-200|0"},
     .tax11 = {"3|0|0|1000|80", "1|0|50|0|0", "2|-2000|-200|0|0"},
     .tax12 = {"2|3|-2000|-200|0|0"}},
    {.name = "SeveralFundsAgainstSeveralSides",
     .lines = {{{1110, 300}, {1210, 600, 0, 10}, kSite403},
               {{1120, 700}, {2210, 400, 0, 20}, kSite403},
               {{1110, 100}, {1120, 70}},
               {{5210, 50, 0, 30}, {1120, 80}},
               {{1110, 5}, {1120, 5}}},
     .journal = {{"0|       300|       101|      1101|300|300|0|0|0",
                  "0|       301|       103|      1103|600|600|0|0|2", "         403|1|2|2|1|0"},
                 {"0|       300|       102|      1102|700|700|0|0|0",
                  "0|       302|       108|      1108|400|400|0|0|3", "         403|1|2|2|1|0"},
                 {"0|       300|       101|      1101|100|100|0|0|0",
                  "0|       300|       102|      1102|70|70|0|0|0", "         400|3|2|2|1|0"},
                 {"0|       303|       114|      1114|50|50|0|0|13",
                  "0|       300|       102|      1102|80|80|0|0|0", "         400|3|2|2|1|0"},
                 {"0|       300|       101|      1101|5|5|0|0|0",
                  "0|       300|       102|      1102|5|5|0|0|0", "         400|5|1|1|2|0"}},
     .balances = {"       300|       101|      1101|         403|300|0|300|0",
                  "       301|       103|      1103|         403|0|600|0|600",
                  "       300|       102|      1102|         403|700|0|700|0",
                  "       302|       108|      1108|         403|0|400|0|400",
                  "       300|       101|      1101|         400|105|0|105|0",
                  "       300|       102|      1102|         400|0|155|0|155",
                  "       303|       114|      1114|         400|50|0|50|0"},
     // The cash of the third line has only funds opposite it, and books nothing.
     .funds = {"       302|8|1000|1000", "       303|20|150|150"},
     .receipts = {"         403|1|       301|600", "         403|2|       302|400"}},
    // Its flags are 2 where they are set, which counts as 1 does, and its other accounts are
    // marked 2 as funds accounts, which is not 1 and so none.
    {.name = "SeveralFundsAgainstOneSideThatSubtracts",
     .settings = "UPDATE rmskm01 SET tiIsSkinCulcKr = 2 * tiIsSkinCulcKr, "
                 "tiIsSkinCulcKs = 2 * tiIsSkinCulcKs, tiIsSkin = 2 - tiIsSkin",
     .lines = {{{1110, 300}, {5210, 1000}}, {{1110, 700}, {}}},
     .journal = {{"0|       300|       101|      1101|300|300|0|0|0",
                  "0|       300|       114|      1114|1000|1000|0|0|13", "         400|1|2|1|1|0"},
                 {"0|       300|       101|      1101|700|700|0|0|0",
                  "1|       300|       114|      1114|0|0|0|0|0", "         400|1|2|1|1|0"}},
     .balances = {"       300|       101|      1101|         400|1000|0|1000|0",
                  "       300|       114|      1114|         400|0|1000|0|1000"},
     .funds = {"       300|13|-1000|-1000"}},
    {.name = "ReceiptsNetOffWithinTheirBlockOnly",
     .lines = {{{1220, 500}, {2210, 800}, kSite401},
               {{1110, 300}, {}, kSite401},
               {{1210, 100}, {3110, 100}, kSite401}},
     .journal = {{"0|       300|       104|      1104|500|500|0|0|2",
                  "0|       300|       108|      1108|800|800|0|0|3", "         401|1|2|1|1|0"},
                 {"0|       300|       101|      1101|300|300|0|0|0",
                  "1|       300|       108|      1108|0|0|0|0|0", "         401|1|2|1|1|0"},
                 {"0|       300|       103|      1103|100|100|0|0|0",
                  "0|       300|       110|      1110|100|100|0|0|0", "         401|3|1|1|2|0"}},
     .balances = {"       300|       104|      1104|         401|500|0|500|0",
                  "       300|       108|      1108|         401|0|800|0|800",
                  "       300|       101|      1101|         401|300|0|300|0",
                  "       300|       103|      1103|         401|100|0|100|0",
                  "       300|       110|      1110|         401|0|100|0|100"},
     .funds = {"       300|3|300|300"},
     .receipts = {"         401|2|       300|300", "         401|1|       300|-100"}},
    {.name = "AReceiptCancelsPartOfAnEarlierOne",
     .lines = {{{1220, 800}, {2210, 500}, kSite401}, {{}, {1110, 300}, kSite401}},
     .journal = {{"0|       300|       104|      1104|800|800|0|0|2",
                  "0|       300|       108|      1108|500|500|0|0|3", "         401|1|1|2|1|0"},
                 {"1|       300|       104|      1104|0|0|0|0|0",
                  "0|       300|       101|      1101|300|300|0|0|0", "         401|1|1|2|1|0"}},
     .balances = {"       300|       104|      1104|         401|800|0|800|0",
                  "       300|       108|      1108|         401|0|500|0|500",
                  "       300|       101|      1101|         401|0|300|0|300"},
     .funds = {"       300|2|-300|-300"},
     .receipts = {"         401|0|       300|-300"}},
    {.name = "AReceiptThatCancelledOutIsNotAddedTo",
     .lines = {{{1220, 500, 0, 10}, {2210, 800}, kSite401}, {{1220, 300, 0, 20}, {}, kSite401}},
     .journal = {{"0|       301|       104|      1104|500|500|0|0|0",
                  "0|       300|       108|      1108|800|800|0|0|0", "         401|1|2|1|0|0"},
                 {"0|       302|       104|      1104|300|300|0|0|0",
                  "1|       300|       108|      1108|0|0|0|0|0", "         401|1|2|1|0|0"}},
     .balances = {"       301|       104|      1104|         401|500|0|500|0",
                  "       300|       108|      1108|         401|0|800|0|800",
                  "       302|       104|      1104|         401|300|0|300|0"}},
    // Its tax class's flags are 2, which counts as set as 1 does.
    {.name = "TaxReceivedOnASiteIsOneReceipt",
     .settings = "UPDATE rmtax01 SET tiIsKrKs = 2 * tiIsKrKs, tiJKbn = 2 * tiJKbn",
     .lines = {{{1110, 1100}, {2310, 1100, 100}, kSite401}},
     .journal = {{"0|       300|       101|      1101|1100|1100|0|0|0",
                  "0|       300|       109|      1109|1000|1100|2|2|4", "         401|1|1|1|1|1"}},
     .taxLines = {"  1|         401|       300|       101|          |0|       300|       109|"
                  "       109|1000"},
     .balances = {"       300|       101|      1101|         401|1100|0|1100|0",
                  "       300|       109|      1109|         401|0|1000|0|1100"},
     .funds = {"       300|4|1000|1100"},
     .tax11 = {"2|0|1000|0|0"},
     .tax12 = {"2|3|0|1000|0|0"},
     .receipts = {"         401|3|       300|1100"}},
    // A tax amount on a class that is neither paid nor received goes to no tax account.
    {.name = "TaxOfAnUntaxedClassStaysWithItsAccount",
     .settings = "UPDATE rmtax01 SET tiIsKazKbn = 0 WHERE tiZKbn = 2",
     .lines = {{{1110, 1100}, {4110, 1100, 100}}},
     .journal = {{"0|       300|       101|      1101|1100|1100|0|0|0",
                  "0|       300|       112|      1112|1000|1100|2|2|1", "         400|1|1|1|1|1"}},
     .taxLines = {"  1|         400|       300|       101|          |0|       300|       112|"
                  "          |100"},
     .balances = {"       300|       101|      1101|         400|1100|0|1100|0",
                  "       300|       112|      1112|         400|0|1000|0|1100"},
     .funds = {"       300|1|1000|1100"},
     .tax11 = {"2|1000|100|0|0"},
     .tax12 = {"2|3|1000|100|0|0"}},
    // An account that fits two classes of receipt takes the first: the receivables account
    // before the group of advances, and that group before the received-tax account.
    {.name = "AReceiptAccountThatFitsTwoClassesTakesTheFirst",
     .settings = "UPDATE rmskm01 SET sKeicd = '    25' WHERE sSnUcd IN ('  1210', '  2310')",
     .lines = {{{1210, 400}, {3110, 400}, kSite401}, {{1110, 500}, {2310, 500}, kSite401}},
     .journal = {{"0|       300|       103|      1103|400|400|0|0|0",
                  "0|       300|       110|      1110|400|400|0|0|0", "         401|1|1|1|2|0"},
                 {"0|       300|       101|      1101|500|500|0|0|0",
                  "0|       300|       109|      1109|500|500|0|2|4", "         401|2|1|1|2|1"}},
     .taxLines = {"  2|         401|       300|       101|          |0|       300|       109|"
                  "       109|500"},
     .balances = {"       300|       103|      1103|         401|400|0|400|0",
                  "       300|       110|      1110|         401|0|400|0|400",
                  "       300|       101|      1101|         401|500|0|500|0",
                  "       300|       109|      1109|         401|0|500|0|500"},
     .funds = {"       300|4|500|500"},
     .tax11 = {"2|0|500|0|0"},
     .tax12 = {"2|3|0|500|0|0"},
     .receipts = {"         401|1|       300|-400", "         401|2|       300|500"}},
    // And the received-tax account before the company's list.
    {.name = "AListedReceivedTaxAccountCountsAsTax",
     .settings = "UPDATE rmskm01 SET tiIsKjKmk = 2, sKeicd = '    14' WHERE sSnUcd = '  2310'",
     .lines = {{{1110, 500}, {2310, 500}, kSite401}},
     .journal = {{"0|       300|       101|      1101|500|500|0|0|0",
                  "0|       300|       109|      1109|500|500|0|2|4", "         401|1|1|1|2|1"}},
     .taxLines = {"  1|         401|       300|       101|          |0|       300|       109|"
                  "       109|500"},
     .balances = {"       300|       101|      1101|         401|500|0|500|0",
                  "       300|       109|      1109|         401|0|500|0|500"},
     .funds = {"       300|4|500|500"},
     .tax11 = {"2|0|500|0|0"},
     .tax12 = {"2|3|0|500|0|0"},
     .receipts = {"         401|3|       300|500"}},
    {.name = "EmptyLinesJoinTheirNeighboursOrAreDropped",
     .lines = {{}, {{5210, 70}, {2110, 70}}, {}, {{}, {1110, 30}}, {{6130, 30}, {}}, {}},
     .journal = {{"1|       300|       114|      1114|0|0|0|0|0",
                  "1|       300|       107|      1107|0|0|0|0|0", "         400|1|1|1|2|0"},
                 {"0|       300|       114|      1114|70|70|0|0|0",
                  "0|       300|       107|      1107|70|70|0|0|0", "         400|1|1|1|2|0"},
                 {"1|       300|       114|      1114|0|0|0|0|0",
                  "1|       300|       107|      1107|0|0|0|0|0", "         400|1|1|1|2|0"},
                 {"1|       300|       118|      1118|0|0|0|4|0",
                  "0|       300|       101|      1101|30|30|0|0|0", "         400|4|1|1|2|0"},
                 {"0|       300|       118|      1118|30|30|0|4|15",
                  "1|       300|       101|      1101|0|0|0|0|0", "         400|4|1|1|2|0"}},
     .balances = {"       300|       114|      1114|         400|70|0|70|0",
                  "       300|       107|      1107|         400|0|70|0|70",
                  "       300|       118|      1118|         400|30|0|30|0",
                  "       300|       101|      1101|         400|0|30|0|30"},
     .funds = {"       300|15|30|30"},
     .tax11 = {"4|30|0|0|0"}},
    {.name = "UnbalancedIsOneGroupThatMovesNoFunds",
     .lines = {{{5210, 10}, {1110, 10}}, {{5210, 7}, {}}},
     .journal = {{"0|       300|       114|      1114|10|10|0|0|13",
                  "0|       300|       101|      1101|10|10|0|0|0", "         400|1|0|0|1|0"},
                 {"0|       300|       114|      1114|7|7|0|0|13",
                  "1|       300|       101|      1101|0|0|0|0|0", "         400|1|0|0|1|0"}},
     .balances = {"       300|       114|      1114|         400|17|0|17|0",
                  "       300|       101|      1101|         400|0|10|0|10"}},
    {.name = "FundsSidesCarryNoFundKindOfTheirOwn",
     .settings = "UPDATE rmskm01 SET tiSkinKbnKr = 5, tiSkinKbnKs = 6 WHERE tiIsSkin = 1",
     .lines = {{{5210, 500}, {1110, 500}}, {{1120, 200}, {1110, 200}}},
     // Cash paid for wages moved funds of the wages' kind; cash into the bank moved none.
     .journal = {{"0|       300|       114|      1114|500|500|0|0|13",
                  "0|       300|       101|      1101|500|500|0|0|0", "         400|1|1|1|2|0"},
                 {"0|       300|       102|      1102|200|200|0|0|0",
                  "0|       300|       101|      1101|200|200|0|0|0", "         400|2|1|1|2|0"}},
     .balances = {"       300|       114|      1114|         400|500|0|500|0",
                  "       300|       101|      1101|         400|0|700|0|700",
                  "       300|       102|      1102|         400|200|0|200|0"},
     .funds = {"       300|13|500|500"}},
    // An account may classify funds on its debit side otherwise than on its credit side.
    {.name = "EachSideTakesItsOwnFundKind",
     .settings = "UPDATE rmskm01 SET tiSkinKbnKr = 9 WHERE sSnUcd + 0 = 2210",
     .lines = {{{1110, 500}, {2210, 500}}},
     .journal = {{"0|       300|       101|      1101|500|500|0|0|0",
                  "0|       300|       108|      1108|500|500|0|0|3", "         400|1|1|1|2|0"}},
     .balances = {"       300|       101|      1101|         400|500|0|500|0",
                  "       300|       108|      1108|         400|0|500|0|500"},
     .funds = {"       300|3|500|500"}},
    // Cash into the bank moves funds from one funds account to another, and so none.
    {.name = "FundsAgainstFundsMoveNone",
     .lines = {{{1120, 500}, {1110, 300}}, {{}, {1110, 200}}},
     .journal = {{"0|       300|       102|      1102|500|500|0|0|0",
                  "0|       300|       101|      1101|300|300|0|0|0", "         400|1|1|2|0|0"},
                 {"1|       300|       102|      1102|0|0|0|0|0",
                  "0|       300|       101|      1101|200|200|0|0|0", "         400|1|1|2|0|0"}},
     .balances = {"       300|       102|      1102|         400|500|0|500|0",
                  "       300|       101|      1101|         400|0|500|0|500"}},
    // The company lists a second account for receipts, which sorts after the first.
    {.name = "EveryListedReceiptAccountCounts",
     .settings = "UPDATE rmskm01 SET tiIsKjKmk = 2, sKeicd = '    14' WHERE sSnUcd = '  1120'",
     .lines = {{{1220, 500}, {3110, 500}, kSite401}},
     .journal = {{"0|       300|       104|      1104|500|500|0|0|0",
                  "0|       300|       110|      1110|500|500|0|0|0", "         401|1|1|1|2|0"}},
     .balances = {"       300|       104|      1104|         401|500|0|500|0",
                  "       300|       110|      1110|         401|0|500|0|500"},
     .receipts = {"         401|0|       300|-500"}},
    {.name = "ReceiptsOnTheCommonSiteAreNotCounted",
     .lines = {{{1210, 1000}, {3110, 1000}}, {{1210, 400}, {3110, 400}, kSite401}},
     .journal = {{"0|       300|       103|      1103|1000|1000|0|0|0",
                  "0|       300|       110|      1110|1000|1000|0|0|0", "         400|1|1|1|2|0"},
                 {"0|       300|       103|      1103|400|400|0|0|0",
                  "0|       300|       110|      1110|400|400|0|0|0", "         401|2|1|1|2|0"}},
     .balances = {"       300|       103|      1103|         400|1000|0|1000|0",
                  "       300|       110|      1110|         400|0|1000|0|1000",
                  "       300|       103|      1103|         401|400|0|400|0",
                  "       300|       110|      1110|         401|0|400|0|400"},
     .receipts = {"         401|1|       300|-400"}},
    {.name = "TheTaxOfAReceiptIsReceivedTax",
     .settings = "UPDATE rmskm01 SET tiZeiCdKs = 2 WHERE sSnUcd = '  2210'",
     .lines = {{{1110, 1100}, {2210, 1100, 100}, kSite401}},
     .journal = {{"0|       300|       101|      1101|1100|1100|0|0|0",
                  "0|       300|       108|      1108|1000|1100|2|2|3", "         401|1|1|1|1|1"}},
     .taxLines = {"  1|         401|       300|       101|          |0|       300|       108|"
                  "       109|100"},
     .balances = {"       300|       101|      1101|         401|1100|0|1100|0",
                  "       300|       108|      1108|         401|0|1000|0|1100",
                  "       300|       109|      1109|         401|0|100|0|0"},
     .funds = {"       300|3|1000|1100", "       300|4|100|0"},
     .tax11 = {"2|1000|100|0|0"},
     .tax12 = {"2|3|1000|100|0|0"},
     .receipts = {"         401|2|       300|1000", "         401|3|       300|100"}},
    // The least tax there is, received on a job site, as on an invoice of 11 yen at 10 per cent.
    {.name = "ATaxOfOneYenIsWrittenAndCountedLikeAnyOther",
     .settings = "UPDATE rmskm01 SET tiZeiCdKs = 2 WHERE sSnUcd = '  2210'",
     .lines = {{{1110, 11}, {2210, 11, 1}, kSite401}},
     .journal = {{"0|       300|       101|      1101|11|11|0|0|0",
                  "0|       300|       108|      1108|10|11|2|2|3", "         401|1|1|1|1|1"}},
     .taxLines =
         {"  1|         401|       300|       101|          |0|       300|       108|       109|1"},
     .balances = {"       300|       101|      1101|         401|11|0|11|0",
                  "       300|       108|      1108|         401|0|10|0|11",
                  "       300|       109|      1109|         401|0|1|0|0"},
     .funds = {"       300|3|10|11", "       300|4|1|0"},
     .tax11 = {"2|10|1|0|0"},
     .tax12 = {"2|3|10|1|0|0"},
     .receipts = {"         401|2|       300|10", "         401|3|       300|1"}},
    // A refund of it is a receipt that goes back.
    {.name = "ARefundOfAOneYenTaxIsANegativeReceipt",
     .settings = "UPDATE rmskm01 SET tiZeiCdKs = 2 WHERE sSnUcd = '  2210'",
     .lines = {{{1110, -11}, {2210, -11, -1}, kSite401}},
     .journal = {{"0|       300|       101|      1101|-11|-11|0|0|0",
                  "0|       300|       108|      1108|-10|-11|2|2|3", "         401|1|1|1|1|1"}},
     .taxLines = {"  1|         401|       300|       101|          |0|       300|       108|"
                  "       109|-1"},
     .balances = {"       300|       101|      1101|         401|-11|0|-11|0",
                  "       300|       108|      1108|         401|0|-10|0|-11",
                  "       300|       109|      1109|         401|0|-1|0|0"},
     .funds = {"       300|3|-10|-11", "       300|4|-1|0"},
     .tax11 = {"2|-10|-1|0|0"},
     .tax12 = {"2|3|-10|-1|0|0"},
     .receipts = {"         401|2|       300|-10", "         401|3|       300|-1"}},
    {.name = "TwoSitesInOneBlockNetOffApart",
     .lines = {{{1110, 300}, {2210, 800}, kSite401},
               {{}, {2210, 200}, kSite403},
               {{1220, 700}, {}, kSite403}},
     .journal = {{"0|       300|       101|      1101|300|300|0|0|0",
                  "0|       300|       108|      1108|800|800|0|0|3", "         401|1|2|2|1|0"},
                 {"1|       300|       101|      1101|0|0|0|0|0",
                  "0|       300|       108|      1108|200|200|0|0|3", "         403|1|2|2|1|0"},
                 {"0|       300|       104|      1104|700|700|0|0|2",
                  "1|       300|       108|      1108|0|0|0|0|0", "         403|1|2|2|1|0"}},
     .balances = {"       300|       101|      1101|         401|300|0|300|0",
                  "       300|       108|      1108|         401|0|800|0|800",
                  "       300|       108|      1108|         403|0|200|0|200",
                  "       300|       104|      1104|         403|700|0|700|0"},
     .funds = {"       300|8|300|300"},
     // The amount earned on site 403 cancels the advance of its own site only.
     .receipts = {"         401|2|       300|800", "         403|0|       300|-500"}},
    {.name = "ASundrySideTakesTheNearestAccountBeforeIt",
     .lines = {{{5210, 500}, {2110, 300}}, {{5110, 200, 0, 10, 1}, {}}, {{}, {3110, 400}}},
     .journal = {{"0|       300|       114|      1114|500|500|0|0|0",
                  "0|       300|       107|      1107|300|300|0|0|0", "         400|1|2|2|0|0"},
                 {"0|       301|       113|       204|200|200|0|1|0",
                  "1|       300|       107|      1107|0|0|0|0|0", "         400|1|2|2|0|0"},
                 {"1|       301|       113|       204|0|0|0|1|0",
                  "0|       300|       110|      1110|400|400|0|0|0", "         400|1|2|2|0|0"}},
     .balances = {"       300|       114|      1114|         400|500|0|500|0",
                  "       300|       107|      1107|         400|0|300|0|300",
                  "       301|       113|       204|         400|200|0|200|0",
                  "       300|       110|      1110|         400|0|400|0|400"},
     .tax11 = {"1|200|0|0|0"}},
    {.name = "ACompanyWithoutListedReceiptAccountsOrDepartmentsStillCountsTheOtherReceipts",
     .settings = "UPDATE rmskm01 SET tiIsKjKmk = 0; DELETE FROM rmbnm01 WHERE sBnUcd != '000000'",
     .lines = {{{1220, 500}, {3110, 500}, kSite401}, {{1210, 100}, {3110, 100}, kSite401}},
     .journal = {{"0|       300|       104|      1104|500|500|0|0|0",
                  "0|       300|       110|      1110|500|500|0|0|0", "         401|1|1|1|2|0"},
                 {"0|       300|       103|      1103|100|100|0|0|0",
                  "0|       300|       110|      1110|100|100|0|0|0", "         401|2|1|1|2|0"}},
     .balances = {"       300|       104|      1104|         401|500|0|500|0",
                  "       300|       110|      1110|         401|0|600|0|600",
                  "       300|       103|      1103|         401|100|0|100|0"},
     .receipts = {"         401|1|       300|-100"}},
};

/// What every row of a worked voucher holds in the columns that its table's rows above leave out:
/// each voucher is the first of July 1, written by Suzuki at 9:05:07, with no work type, vendor,
/// text or registration.
const std::map<std::string, std::string> kSharedValues{
    // The period, the date, the numbers and the closing class.
    {"tiMonth", "4"},
    {"tiMonthKbn", "64"},
    {"tiFileNo", "4"},
    {"sDate", "2024 7 1"},
    {"tiKsn", "1"},
    {"sDno", "     1"},
    {"sSatno", "         1"},
    {"sZevAtno", "         1"},
    // The common work type and vendor, and what the lines leave empty.
    {"sKnNcd", "       500"},
    {"sLnNcd", "       600"},
    {"sHyuNo", "0000000000"},
    {"sTk", "                                        "},
    {"sRcd", "        "},
    {"sRnm", "                                        "},
    {"sPreAtno", "          "},
    {"sAkaAtno", "          "},
    {"siIsCng", "0"},
    // The sample's one business kind, which a sundry side takes from its counter account too.
    {"tiJKbnKr", "3"},
    {"tiJKbnKs", "3"},
    // Tax lines come from lines with both sides.
    {"tiIsSysKr", "0"},
    {"tiIsSysKs", "0"},
    // The header's marks and the request's.
    {"tiIsDk", "0"},
    {"tiIsEk", "0"},
    {"tiIsYt", "0"},
    {"tiIsMk", "0"},
    {"tiIsFsn", "0"},
    {"tiKoBcd", "0"},
    {"tiIsDelEk", "250"},
    {"tiIsProof", "0"},
    {"biZumi", "000000000000"},  // Six zero bytes.
    // The stamps of a new voucher.
    {"sNdate", "2024 7 5"},
    {"sNtime", " 9 5 7"},
    {"sNUserNm", "Suzuki                              "},
    {"sEdate", "2024 7 5"},
    {"sEtime", " 9 5 7"},
    {"sEUserNm", "Suzuki                              "},
    {"sAdate", "        "},
    {"sAtime", "      "},
    {"sAUserNm", "                                    "},
    {"sPdate", "        "},
    {"sPtime", "      "},
    {"sPUserNm", "                                    "}};

// Adds to the fixture a comparison over all the columns of a table, so that a case can be short
// without leaving a column unchecked.
class WorkedVoucherTest : public PostingTest, public testing::WithParamInterface<WorkedVoucher> {
 protected:
  /// Compares whole rows: the named columns with `rows`, and every other column with its shared
  /// value.
  void ExpectRows(const std::string& table, const std::string& named, Rows rows) {
    // The columns that a case gives itself. They must not be added a second time from the table's
    // own list.
    std::set<std::string> names;
    std::istringstream list(named);
    // The blank after each comma is skipped before a name is read. If it stayed in the name, the
    // column would not be recognised as named and would be compared twice.
    for (std::string name; std::getline(list >> std::ws, name, ',');) names.insert(name);
    // `columns` and `shared` grow together: the named columns come first, then the remaining ones
    // in the table's order, with their values in that same order. If one grew without the other,
    // the later values would be compared with the wrong columns.
    std::string columns = named;
    std::string shared;
    // Each result is a column's name followed by "|1" for a binary column and "|0" for any other.
    for (const std::string& column :
         company.Query("SELECT name, type = 'BLOB' FROM pragma_table_info('" + table + "')")) {
      const std::string name = column.substr(0, column.find('|'));
      if (names.contains(name)) continue;
      // A binary value would show only up to its first zero byte.
      columns += ", " + (column.ends_with("|1") ? "hex(" + name + ")" : name);
      // A column without a shared value is reported, and a "?" holds its place. The comparison
      // goes on, so one run names all the columns that are missing from the map.
      const auto value = kSharedValues.find(name);
      if (value == kSharedValues.end())
        ADD_FAILURE() << table << " has no shared value for " << name;
      shared += "|" + (value == kSharedValues.end() ? "?" : value->second);
    }
    // The same ending goes on each expected row. An empty list stays empty, so the table itself
    // must then have no rows.
    for (std::string& row : rows) row += shared;
    EXPECT_EQ(Select(columns, table), rows) << table;
  }
};

// Writes each worked voucher to a fresh company, compares the tables row by row, and then deletes
// the voucher to show that its totals return to zero.
TEST_P(WorkedVoucherTest, GivesItsRowsAndComesOffAgain) {
  const WorkedVoucher& expected = GetParam();
  // Runs before the voucher is built, because Voucher() copies the account records into the image
  // and would otherwise carry the settings from before the change.
  company.Execute(expected.settings);
  DenImage voucher = Voucher(expected.lines);
  voucher.groups = {{7, 300, {}}};  // The writer must not rely on them.
  ASSERT_EQ(WriteNew(voucher), 0);

  Rows journal;
  for (const JournalRow& row : expected.journal) {
    // The rows of a first voucher are numbered from 1 by line.
    const std::size_t line = journal.size() + 1;
    // Puts the line number, the serial and the voucher's number of lines before the columns of the
    // case. The first of two lines begins "  1|         1|2|". The widths are those of the stored
    // text, which is compared with its blanks.
    journal.push_back(Format("%3zu|%10zu|%zu|", line, line, expected.journal.size()) + row.debit +
                      "|" + row.credit + "|" + row.line);
  }
  // The order of the names must follow the prefix built above and then the three parts of a
  // JournalRow, since the values are matched by position only.
  ExpectRows(
      "rdskf01",
      "sDgyo, sAtno, siZgyo, "
      "tiIsSysKr, sKrBncd, sKrSncd, sKrHncd, dcKinKrNk, dcKinKrKm, tiZeiKr, tiZKbnKr, tiSKbnKr, "
      "tiIsSysKs, sKsBncd, sKsSncd, sKsHncd, dcKinKsNk, dcKinKsKm, tiZeiKs, tiZKbnKs, tiSKbnKs, "
      "sGnNcd, tiBlno, tiKrBl, tiKsBl, tiIsSyoku, tiIsSz",
      journal);
  ExpectRows("rdskz01",
             "sDgyo, sGnNcd, sKrBncd, sKrSncd, sKrSzSncd, dcSzKinKr, "
             "sKsBncd, sKsSncd, sKsSzSncd, dcSzKinKs",
             expected.taxLines);
  ExpectRows("rzan01t", "sBnNcd, sSnNcd, sHjNcd, sGnNcd, dcHsNkKr, dcHsNkKs, dcHsKmKr, dcHsKmKs",
             expected.balances);
  ExpectRows("rmsgm02", "sBnNcd, tiSKbn, dcHsNk, dcHsKm", expected.funds);
  // Both tax tables hold the same four amounts, at the new rate first and the old rate after it.
  // The second table has the business kind as a further key.
  const std::string taxAmounts = "dcNewKnNk, dcNewKnZei, dcOldKnNk, dcOldKnZei";
  ExpectRows("rmtax11", "tiZKbn, " + taxAmounts, expected.tax11);
  ExpectRows("rmtax12", "tiZKbn, tiJKbn, " + taxAmounts, expected.tax12);
  ExpectRows("rzan040", "sGnNcd, tiIsProcess, sBnNcd, dcNyuKin", expected.receipts);

  // The old image is right in nothing but the serial: what comes off is what was stored.
  const DenImage other = Voucher({{{4110, 9, 1}, {6110, 9, 1}}}, Date("2025 1 6"));
  // This image has one line, other accounts and a date in another period, yet each row of the
  // voucher has to go. A writer that took the image's amounts or period off the totals would leave
  // the stored ones standing, and the last check would find them.
  ASSERT_EQ(Write(VoucherKind::kDelete, {}, Stored(other, 1)), 0) << Recorded();
  EXPECT_THAT(company.Query("SELECT * FROM rdskf01; SELECT * FROM rdskz01"), IsEmpty());
  EXPECT_THAT(NonZeroTotals(), IsEmpty());
}

// Names each test after its case instead of its position, so adding a case does not rename the
// others.
INSTANTIATE_TEST_SUITE_P(ByHand, WorkedVoucherTest, testing::ValuesIn(kWorkedVouchers),
                         [](const auto& test) { return test.param.name; });

// A voucher ends at its last line that holds anything, though that line may have no side.
TEST_F(RowsTest, ALastLineWithoutSidesCountsWhenItHoldsAnything) {
  // Each case adds one thing to a second line that has no sides. Only the first case adds nothing,
  // and its voucher keeps a single line.
  const struct {
    const char* name;
    Line line;
    const char* text;
    std::uint8_t tag;
    // The first number is the voucher's number of lines. The codes 400, 500 and 600 are the common
    // site, work type and vendor, which stand wherever the line names none.
    const char* lastRow;  ///< Lines; job site, work type, vendor, tag and text of the last.
  } cases[] = {
      {"nothing", {}, "", 0, "1|400|500|600|0|"},
      {"a job site", {.site = kSite403}, "", 0, "2|403|500|600|0|"},
      {"a work type", {.workType = "  0012"}, "", 0, "2|400|503|600|0|"},
      {"a vendor", {.vendor = " 00000001"}, "", 0, "2|400|500|601|0|"},
      {"a text", {}, "note", 0, "2|400|500|600|0|note"},
      {"a tag", {}, "", 1, "2|400|500|600|1|"},
  };
  for (const auto& [name, line, text, tag, lastRow] : cases) {
    SCOPED_TRACE(name);
    // The third line is empty in each case and must never be counted, so the highest number of
    // lines is 2.
    DenImage voucher = Voucher({{{5210, 500}, {1110, 500}}, line, {}});
    // Text and tag are set on the finished image because a Line has no member for them.
    voucher.lines[1].sTk = text;
    voucher.lines[1].tiIsFsn = tag;
    ASSERT_EQ(WriteNew(voucher), 0);
    // Rows of the earlier cases are still in the table. The condition picks the last line of each
    // voucher, and the highest serial picks the voucher just written. Serials are padded on the
    // left with blanks, so sorting them as text gives their numeric order.
    EXPECT_EQ(company.One("SELECT siZgyo, sGnNcd + 0, sKnNcd + 0, sLnNcd + 0, tiIsFsn, trim(sTk)"
                          " FROM rdskf01 WHERE sDgyo + 0 = siZgyo ORDER BY sAtno DESC LIMIT 1"),
              lastRow);
  }
}

// A voucher comes off the totals as it went on, though its account has since changed the way its
// funds count: the old image holds the account as it was.
TEST_F(RowsTest, AVoucherComesOffUnderTheAccountsOfItsOldImage) {
  ASSERT_EQ(WriteNew(Wages()), 0);
  // Keeps the accounts as they were when the voucher was written, since it is taken before the
  // update below. The serial is 1 because this is the company's first row.
  const DenImage old = Stored(images.newVoucher, 1);
  company.Execute("UPDATE rmskm01 SET tiIsSkinCulcKr = 1 WHERE sSnUcd = '  5210'");
  // The image passed as the new one is built after the update, so it holds the changed account. If
  // the deletion used that account, the 500 of wages would be added instead of taken off, and 1000
  // would remain on the funds total.
  ASSERT_EQ(Write(VoucherKind::kDelete, Wages(), old), 0) << Recorded();
  EXPECT_THAT(NonZeroTotals(), IsEmpty());
}

// Another writer's rows may mark a sundry side or a taxed line with any value but 0.
TEST_F(RowsTest, AStoredVoucherComesOffWhateverItsMarksHold) {
  // A purchase has both kinds of mark: each of its lines lacks one side, and its second line is
  // taxed.
  ASSERT_EQ(WriteNew(Purchase()), 0);
  // Doubling turns each 1 into a 2 and leaves 0 as it is, so the marks still say the same to a
  // reader that tests for anything but 0.
  company.Execute(
      "UPDATE rdskf01 SET tiIsSysKr = 2 * tiIsSysKr, tiIsSysKs = 2 * tiIsSysKs, tiIsSz = 2 * "
      "tiIsSz");
  ASSERT_EQ(Write(VoucherKind::kDelete, {}, Stored(Purchase(), 1)), 0) << Recorded();
  EXPECT_THAT(company.Query("SELECT * FROM rdskf01; SELECT * FROM rdskz01"), IsEmpty());
  EXPECT_THAT(NonZeroTotals(), IsEmpty());
}

// Each total row belongs to a period and its kind, and a voucher comes off the rows it went to,
// however the voucher that replaces it is dated.
TEST_F(RowsTest, TotalsKeepToThePeriodOfTheirVoucher) {
  // Collects the rows with an amount from several total tables into one list, each with its table,
  // period and period kind in front, so that an amount booked to the wrong period cannot pass
  // unnoticed.
  const auto totals = [&] {
    const std::string period = "tiMonth, tiMonthKbn, ";
    Rows rows;
    for (const auto& [columns, table] :
         {std::pair("sSnNcd, sHjNcd, sGnNcd, dcHsNkKr, dcHsNkKs, dcHsKmKr, dcHsKmKs",
                    "rzan01t WHERE dcHsNkKr OR dcHsNkKs OR dcHsKmKr OR dcHsKmKs"),
          {"tiSKbn, dcHsNk, dcHsKm", "rmsgm02 WHERE dcHsNk OR dcHsKm"},
          {"tiZKbn, dcNewKnNk, dcNewKnZei, dcOldKnNk, dcOldKnZei",
           "rmtax11 WHERE dcNewKnNk OR dcNewKnZei OR dcOldKnNk OR dcOldKnZei"},
          {"sGnNcd, tiIsProcess, dcNyuKin", "rzan040 WHERE dcNyuKin"}}) {
      // Select() puts its ORDER BY after the text it is given as the table, so a condition may
      // follow the name there.
      for (const std::string& row : Select(period + columns, table)) {
        // The first seven characters are the table's name. The rest of the text is the condition.
        rows.push_back(std::string(table, 7) + "|" + row);
      }
    }
    return rows;
  };
  // September's closing period, at the old rate: a purchase, an advance on a site and a return.
  DenImage closing = Voucher({{{6120, 1080, 80}, {1110, 1080}, kSite401},
                              {{1110, 5000}, {2210, 5000}, kSite401},
                              {{1110, 1100}, {5110, 1100, 100, 0, 1}}},
                             Date("2024 930"));
  // Voucher() has marked the image as ordinary. With this kind its rows go to 6|96 and not to
  // 6|64.
  closing.tiMonthKbn = PeriodKind::kClosing;
  ASSERT_EQ(WriteNew(closing), 0) << Recorded();
  // Cash has one row for each site: on 401 it takes in 5000 and pays out 1080, and on the common
  // site it takes in 1100. The tax under fund kind 16 is 80 - 100 = -20. Class 3 is counted at the
  // old rate in September, while the return of class 1 already goes to the columns of the new
  // rate.
  EXPECT_THAT(
      totals(),
      ElementsAre("rzan01t|6|96|       117|      1117|         401|1000|0|1080|0",
                  "rzan01t|6|96|       106|      1106|         401|80|0|0|0",
                  "rzan01t|6|96|       101|      1101|         401|5000|1080|5000|1080",
                  "rzan01t|6|96|       108|      1108|         401|0|5000|0|5000",
                  "rzan01t|6|96|       101|      1101|         400|1100|0|1100|0",
                  "rzan01t|6|96|       113|       204|         400|0|1000|0|1100",
                  "rzan01t|6|96|       106|      1106|         400|0|100|0|0",
                  // The tax paid, less the tax of the return, which subtracts.
                  "rmsgm02|6|96|15|1000|1080", "rmsgm02|6|96|16|-20|0", "rmsgm02|6|96|3|5000|5000",
                  "rmsgm02|6|96|11|-1000|-1100", "rmtax11|6|96|3|0|0|1000|80",
                  "rmtax11|6|96|1|-1000|-100|0|0", "rzan040|6|96|         401|2|5000"));

  const DenImage october = Voucher({{{6120, 2160, 196}, {1110, 2160}}}, Date("202410 1"));
  // One call takes the September voucher off period 6 and books the new one in period 7. If the
  // new date were used for both, amounts would remain under 6|96 and also appear in the list
  // below.
  ASSERT_EQ(Write(VoucherKind::kChange, october, Stored(closing, 1)), 0) << Recorded();
  // The net amount is 2160 - 196 = 1964. Class 3 now counts at the new rate, because the voucher
  // is dated on the day the rate changes.
  EXPECT_THAT(totals(), ElementsAre("rzan01t|7|64|       117|      1117|         400|1964|0|2160|0",
                                    "rzan01t|7|64|       106|      1106|         400|196|0|0|0",
                                    "rzan01t|7|64|       101|      1101|         400|0|2160|0|2160",
                                    "rmsgm02|7|64|15|1964|2160", "rmsgm02|7|64|16|196|0",
                                    "rmtax11|7|64|3|1964|196|0|0"));
  // The first voucher's three lines took serials 1 to 3, and a change does not use them again, so
  // the line that replaced them has serial 4.
  ASSERT_EQ(Write(VoucherKind::kDelete, {}, Stored(october, 4)), 0) << Recorded();
  EXPECT_THAT(NonZeroTotals(), IsEmpty());
}

// Makes vouchers from a fixed random sequence. They always balance as a whole, but their groups,
// missing sides, sites, refunds and taxes vary in ways that the worked cases do not list.
class RandomVouchersTest : public PostingTest {
 protected:
  // Takes one of the choices, and a value that is listed twice comes up twice as often. The list
  // must not be empty, since its size is the divisor.
  template <typename T>
  T Pick(std::initializer_list<T> choices) {
    return choices.begin()[random() % choices.size()];
  }

  // Returns a side whose gross amount is `gross`, whatever account and tax calculation are drawn,
  // so that the caller can balance the voucher by gross amounts alone.
  Leg RandomLeg(double gross) {
    // The parts of a braced list are evaluated from left to right, so the account is always drawn
    // before the department and the sequence stays the same on each run.
    Leg leg{Pick({1110, 1120, 1210, 1220, 1410, 2110, 2210, 2310, 4110, 5110, 6120, 6130}), gross,
            0, Pick({0, 10, 20})};
    if (leg.account == 4110 || leg.account == 5110 || leg.account == 6120) {
      // The tax contained in a gross amount at 10 per cent, cut off towards zero: 1100 gives 100,
      // 2345 gives 213 and -770 gives -70. Cutting off towards zero treats a refund as the mirror
      // image of a payment.
      leg.tax = std::trunc(gross / 11);
      leg.calculation = Pick({TaxCalculation::kIncluded, TaxCalculation::kOnTop});
      // Tax on top is not part of the amount, so it is taken out here: 1100 becomes 1000 with 100
      // of tax on top, which is 1100 gross again.
      if (leg.calculation == TaxCalculation::kOnTop) leg.amount -= leg.tax;
    }
    return leg;
  }

  DenImage RandomVoucher() {
    std::vector<Line> lines(1 + random() % 6);
    // What the credits still owe the debits so far. It may be negative, when a credit of 1100 has
    // no debit before it.
    double debitsLessCredits = 0;
    for (Line& line : lines) {
      // 0 and 1100 are listed twice, so missing sides and equal amounts, which let groups close
      // early, come up often. The large amount and the refund are rarer.
      const double debit = Pick({0, 0, 1100, 1100, 2345, 999'999'999, -770});
      debitsLessCredits += debit;
      // The last line credits whatever is left, which balances the voucher. Debits of 1100 and
      // 2345 with no credit on the first line leave 3445 for the second. On earlier lines the same
      // choice closes a group in the middle of the voucher.
      const double credit =
          &line == &lines.back() ? debitsLessCredits : Pick({0.0, 1100.0, debitsLessCredits});
      debitsLessCredits -= credit;
      // The first line gets its debit side even when the amount is 0, so that a voucher never
      // lacks an account altogether.
      if (debit != 0 || &line == &lines.front()) line.debit = RandomLeg(debit);
      if (credit != 0) line.credit = RandomLeg(credit);
      line.site = Pick<const char*>({"", kSite401, kSite403});
    }
    // The two days lie on either side of the change of rate and in different periods, so a change
    // can move a voucher from one period and rate to the other.
    return Voucher(lines, Date(Pick({"2024 930", "202410 1"})));
  }

  // The standard fixes what this generator returns for a seed, and the choices are drawn from it
  // directly, without library distributions, whose results may differ. A failing run can therefore
  // be repeated exactly.
  std::mt19937 random{20240401};
};

// After every step the total tables must agree with the journal, and when the last voucher is gone
// nothing may be left in either.
TEST_F(RandomVouchersTest, KeepTheBooksBalancedAndLeaveNothingBehind) {
  // The vouchers now in the journal, each as the old image that a later change or deletion needs.
  std::vector<DenImage> stored;
  // Counted here and not read from the table. Serials start at 1 in a fresh company and are not
  // used again after a deletion.
  int nextSerial = 1;
  const auto step = [&](VoucherKind kind) {
    DenImage old;
    if (kind != VoucherKind::kNew) {
      // Moves a random voucher to the end, where it can be removed without shifting the others.
      // The order of the list has no meaning.
      std::swap(stored[random() % stored.size()], stored.back());
      old = stored.back();
      stored.pop_back();
    }
    // A deletion gets a new voucher too. Its amounts must not reach the books, and it is not added
    // to the list.
    const DenImage voucher = RandomVoucher();
    // A failed assertion leaves only this lambda and not the test, which is why both loops below
    // also ask HasFailure().
    ASSERT_EQ(Write(kind, voucher, old), 0) << Recorded();
    if (kind != VoucherKind::kDelete) {
      stored.push_back(Stored(voucher, nextSerial));
      // The number of lines that got a row. Lines at the end that hold nothing get none and use no
      // serial, so the size of the image's list could be too high.
      nextSerial += static_cast<int>(voucher.siZgyo);
    }
    // The first sum shows that net debits equal net credits once tax is booked to its own
    // accounts. The second compares the gross debits of the balances with those of the journal
    // rows. In SQLite total() gives 0.0 for an empty table where sum() gives null, so the check
    // also holds after the last voucher has been deleted.
    ASSERT_EQ(company.One("SELECT total(dcHsNkKr - dcHsNkKs), total(dcHsKmKr)"
                          " - (SELECT total(dcKinKrKm) FROM rdskf01) FROM rzan01t"),
              "0.0|0.0");
  };

  using enum VoucherKind;
  for (int i = 0; i < 120 && !HasFailure(); ++i) {
    // With no voucher stored there is nothing to change or delete, so the step has to be a new
    // one. New vouchers are twice as likely as either other kind, so the list tends to grow.
    step(stored.empty() ? kNew : Pick({kNew, kNew, kChange, kDelete}));
  }
  while (!stored.empty() && !HasFailure()) step(kDelete);
  // Amounts that were taken off under a wrong key would still cancel out in the sums above, but
  // they would leave two rows that are not zero here.
  EXPECT_THAT(NonZeroTotals(), IsEmpty());
  EXPECT_THAT(company.Query("SELECT * FROM rdskf01; SELECT * FROM rdskz01"), IsEmpty());
}

}  // namespace
}  // namespace kiv::test
