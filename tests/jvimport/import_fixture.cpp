/*
 * Calls the exported import function on a company database of the test's own and reads back its
 * result, logs and tables. ImportBytes writes the file and Call passes the members as arguments,
 * so a test sets members before the call and reads them after it. The Expect functions check whole
 * files this way, and FindInconsistencies holds counters, balances and tax totals against the
 * journal.
 */
#include "tests/jvimport/import_fixture.h"

#include <cstring>

#include "tests/support/built_library.h"

namespace kiv::test {

Importer::Importer() : function(EXPORT_OF("jvimport", R2_DEN_ZEV_HyWrt1)) {}

int Importer::ImportBytes(const std::string& bytes) {
  // Call() reads `importFile`, so this file is the one imported only while that member keeps its
  // default.
  dir.Write("in.csv", bytes);
  return Call();
}

int Importer::Call() {
  // Whatever the function leaves unwritten shows as question marks, and nothing of an earlier call
  // survives.
  std::memset(&result, '?', sizeof result);
  // The spare byte gives the function room to append a backslash in place.
  errorLogDirectory.push_back('\0');
  const int code =
      function(database.data(), user.c_str(), importFile.c_str(), logBase.c_str(), &options,
               &numbering, listMode, &listA, &listB, &result, errorLogDirectory.data());
  // The function changes these buffers in place, but a std::string keeps its size, so both are cut
  // at their terminators.
  database.resize(std::strlen(database.c_str()));
  errorLogDirectory.resize(std::strlen(errorLogDirectory.c_str()));
  return code;
}

std::string Importer::ErrorLog() const {
  return result.errorLogName[0] == '\0' ? "" : Utf8(dir.Read(result.errorLogName));
}

std::string Importer::Counts() const {
  // Both counts are padded on the left: two fields of "         3" give "3/3".
  std::string counts = std::string(result.acceptedLines) + "/" + result.rejectedLines;
  std::erase(counts, ' ');
  return counts;
}

void ExpectRejected(Importer& importer, const std::string& voucher, const std::string& message) {
  const Rows before = importer.company.Dump();
  const std::string first = Line({{kTag, "3"}});
  ASSERT_EQ(importer.Import(first + voucher), JVIMPORT_OK) << importer.ErrorLog();
  const std::string log = importer.LogFile(".001");
  // Skips the first voucher's message and lines, whatever that message says.
  EXPECT_EQ(log.substr(log.find(first) + first.size()), "2 伝票目" + message + "\r\n" + voucher);
  EXPECT_EQ(importer.ErrorLog(), "");
  EXPECT_EQ(importer.company.Dump(), before);
}

void ExpectJournal(Importer& importer, const std::string& columns,
                   const std::vector<VoucherRow>& vouchers) {
  std::string file;
  Rows expected;
  // Each voucher must have a single line, as the journal has a row per line and `expected` one per
  // voucher.
  for (const auto& [voucher, row] : vouchers) {
    file += voucher;
    expected.push_back(row);
  }
  ASSERT_EQ(importer.Import(file), JVIMPORT_OK) << importer.ErrorLog();
  EXPECT_EQ(importer.LogFile(".001"), "");
  EXPECT_EQ(importer.Journal(columns), expected);
}

Rows FindInconsistencies(const DatabaseFile& company) {
  // Each SELECT yields rows only for a broken rule. In `sides` debits are positive and credits
  // negative, so a debit of 1000 and a balance holding it cancel out: 1000 + (0 - 1000). UNION ALL
  // matters, since UNION would merge equal lines.
  return company.Query(R"(
    CREATE TEMP VIEW sides AS
      SELECT sKrSncd account, sGnNcd, tiMonth, tiZKbnKr class, dcKinKrNk net, dcKinKrKm gross
        FROM rdskf01
      UNION ALL
      SELECT sKsSncd, sGnNcd, tiMonth, tiZKbnKs, -dcKinKsNk, -dcKinKsKm FROM rdskf01;

    SELECT 'a voucher in part', sSatno FROM rdskf01 GROUP BY sSatno
      HAVING count(*) != max(siZgyo) OR sum(dcKinKrKm) != sum(dcKinKsKm);
    SELECT 'a serial twice', sAtno FROM rdskf01 GROUP BY sAtno HAVING count(*) > 1;
    SELECT 'a voucher serial twice', sZevAtno FROM rdskf01 GROUP BY sZevAtno
      HAVING count(DISTINCT sSatno) > 1;
    SELECT 'tax lines', count(*) FROM rdskz01
      HAVING count(*) != (SELECT count(*) FROM rdskf01 WHERE tiIsSz = 1);
    SELECT 'the serial counter', sAtno FROM rinfsf0
      WHERE sAtno + 0 != (SELECT count(*) FROM rdskf01);
    SELECT 'the voucher counter', sZevAtno FROM rinfsf4
      WHERE sZevAtno + 0 != (SELECT count(DISTINCT sSatno) FROM rdskf01);
    SELECT 'a number counter', tiMonth, sDno FROM rinfsf5 c WHERE tiIsDnBn = 0 AND tiDnYt = 0
      AND sDno + 0 != (SELECT coalesce(max(sDno + 0), 0) FROM rdskf01
                       WHERE tiMonth = c.tiMonth AND tiMonthKbn = c.tiMonthKbn);
    SELECT 'net balances', sum(dcHsNkKr - dcHsNkKs) difference FROM rzan01t
      GROUP BY tiMonth HAVING difference != 0;
    SELECT 'a gross balance', account, sGnNcd, tiMonth FROM (
      SELECT account, sGnNcd, tiMonth, gross FROM sides
      UNION ALL SELECT sSnNcd, sGnNcd, tiMonth, dcHsKmKs - dcHsKmKr FROM rzan01t)
      GROUP BY account, sGnNcd, tiMonth HAVING sum(gross) != 0;
    SELECT 'a tax total', class FROM (
      SELECT class, gross FROM sides WHERE class != 0
      UNION ALL SELECT t.tiZKbn, iif(tiIsKrKs, 1, -1) *
                       (dcNewKnNk + dcNewKnZei + dcOldKnNk + dcOldKnZei)
        FROM rmtax11 t JOIN rmtax01 USING (tiZKbn))
      GROUP BY class HAVING sum(gross) != 0;
  )");
}

}  // namespace kiv::test
