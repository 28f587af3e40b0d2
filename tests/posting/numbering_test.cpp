/*
 * Checks the voucher numbers, row serials and tax serials that a write hands out, and the counters
 * it leaves behind. Most tests set the counter tables by SQL, write vouchers through the fixture,
 * and compare both the rows and the counters afterwards. Two parts are also driven without a
 * voucher write: the serial update on settings in memory, and the number cache with its own
 * loading and writing back. Request settings stay in the fixture from one write to the next, so a
 * loop sets each one it depends on.
 */
#include "CMN_FILE/posting/den_no_cache.h"
#include "CMN_FILE/posting/info_records.h"
#include "tests/posting/posting_test.h"

namespace kiv::test {
namespace {

using testing::ElementsAre;

using NumberingTest = PostingTest;

// With tiIsSsBn set, the number is the counter's next: 41 gives 42, and 999999 starts again at 1.
// Without it the image's own number is kept: 500 raises a counter at 41 to 500 but leaves one at
// 600 alone, and "-5" becomes 1 without moving any counter.
TEST_F(NumberingTest, TheSettingsChooseTheNumberAndTheCounter) {
  const struct {
    std::uint8_t tiIsSsBn, tiIsDnBn, tiIsNo, tiIsYt;
    const char* stored;
    const char* number;
    // The counter rows that differ from `stored` after the write, as tiIsDnBn, tiDnYt, tiMonth,
    // tiMonthKbn and sDno.
    Rows advanced;
    const char* own = "500";  ///< The image's number.
  } cases[]{
      {1, 0, 0, 4, "    41", "    42", {"0|0|4|64|    42"}},
      {1, 0, 1, 4, "000041", "    42", {"0|4|4|64|    42"}},
      {2, 0, 2, 4, "000041", "    42", {"0|4|4|64|    42"}},
      {1, 1, 1, 3, "    41", "    42", {"1|0|0|0|    42"}},
      {1, 0, 0, 0, "999999", "     1", {"0|0|4|64|     1"}},
      {0, 0, 0, 0, "000041", "   500", {"0|0|4|64|   500"}},
      {0, 0, 0, 0, "000600", "   500", {}},
      {0, 0, 0, 0, "000041", "     1", {}, "-5"},
      {0, 0, 0, 0, "000500", "   500", {}},
      {1, 2, 0, 0, "    41", "   500", {}},
  };
  DenImage voucher = Wages();
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    voucher.sDno = each.own;
    const std::string stored = std::string("'") + each.stored + "'";
    // Every series gets the same number, so a row that differs afterwards is one the write
    // touched. The comparison is of text, so a counter rewritten with other padding would show as
    // well.
    company.Execute("UPDATE rinfsf5 SET sDno = " + stored);
    request.tiIsSsBn = each.tiIsSsBn;
    request.tiIsDnBn = each.tiIsDnBn;
    request.tiIsNo = each.tiIsNo;
    voucher.tiIsYt = each.tiIsYt;
    ASSERT_EQ(WriteNew(voucher), 0);
    EXPECT_EQ(images.newVoucher.sDno.view(), each.number);
    EXPECT_EQ(company.Query("SELECT * FROM rinfsf5 WHERE sDno != " + stored), each.advanced);
  }
}

// The secondary journal counts no numbers, so it needs no counter: without one its number is 0,
// while the journal's voucher stops for the counter it misses.
TEST_F(NumberingTest, WithoutCountersOnlyTheSecondaryJournalTakesANumber) {
  company.Execute("DELETE FROM rinfsf5");
  request.destination = Destination::kSecondaryJournal;
  ASSERT_EQ(WriteNew(Wages()), 0) << Recorded();
  EXPECT_THAT(Select("sDno", "rdskf0j"), ElementsAre("     0"));
  request.destination = Destination::kJournal;
  EXPECT_NE(WriteNew(Wages()), 0);
  EXPECT_EQ(Recorded(), "4|_4RDNWRT|2899|rinfsf5|5");
}

// Serials are compared as numbers whatever their padding. From 100, the two lines of each purchase
// take 101 and 102, then 103 and 104, and so on.
TEST_F(NumberingTest, ZeroPaddedSerialsDoNotRepeat) {
  company.Execute(
      "UPDATE rinfsf0 SET sAtno = '0000000100', sAtnoK = '0000000007';"
      "UPDATE rinfsf4 SET sZevAtno = '0000000041'");
  DenImage voucher = Purchase();
  // An empty tax serial takes the next one, 41 + 1 = 42. "0000000007" is kept, "0000000050" is
  // kept and raises the counter, and a serial of zeros counts as none and gets 51.
  for (const char* ownSerial : {"", "0000000007", "0000000050", "0000000000"}) {
    voucher.sZevAtno = ownSerial;
    ASSERT_EQ(WriteNew(voucher), 0);
  }
  EXPECT_THAT(Select("sSatno, sAtno, sZevAtno", "rdskf01 WHERE sDgyo = '  2'"),
              ElementsAre("       101|       102|        42", "       103|       104|0000000007",
                          "       105|       106|0000000050", "       107|       108|        51"));
  // sAtnoK keeps its zeros because the journal does not count with it.
  EXPECT_EQ(company.One("SELECT sAtno, sAtnoK, sZevAtno FROM rinfsf0, rinfsf4"),
            "       108|0000000007|        51");
}

// Each table numbers its rows from its own last serial; the secondary journal takes no tax serial.
TEST_F(NumberingTest, EachDestinationCountsItsOwnSerials) {
  company.Execute(
      "UPDATE rinfsf0 SET sAtno = '       100', sAtnoK = '       200', sAtnoJ = '       300';"
      "UPDATE rinfsf4 SET sZevAtno = '        40'");
  for (const Destination destination : {Destination::kJournal, Destination::kAwaitingAuthorisation,
                                        Destination::kSecondaryJournal}) {
    request.destination = destination;
    ASSERT_EQ(WriteNew(Wages()), 0) << Recorded();
  }
  EXPECT_EQ(
      company.Query("SELECT sAtno, sZevAtno FROM rdskf01; SELECT sAtno, sZevAtno FROM rdskf0k;"
                    "SELECT sAtno, sZevAtno FROM rdskf0j"),
      (Rows{"       101|        41", "       201|        42", "       301|          "}));
  EXPECT_EQ(company.One("SELECT sAtno, sAtnoK, sAtnoJ, sZevAtno FROM rinfsf0, rinfsf4"),
            "       101|       201|       301|        42");
}

// A change keeps its voucher's tax serial, which may be the highest one.
TEST(InfoRecords, AStoredSerialKeepsItsPaddingUntilALineGoesPastIt) {
  // Serial 41 is stored. Lines that use 40 or 41 leave its text untouched, and only 42 rewrites
  // it, padded with blanks.
  const struct {
    const char* used;
    const char* stored;
  } cases[] = {{"40", "0000000041"}, {"41", "0000000041"}, {"42", "        42"}};
  for (const auto& [used, stored] : cases) {
    WriteSettings settings;
    settings.infsf0.sAtno = settings.infsf4.sZevAtno = "0000000041";
    WorkLines lines(1);
    lines[0].row.sAtno = lines[0].row.sZevAtno = used;
    ComputeInfoUpdates(Destination::kJournal, lines, settings);
    EXPECT_EQ(settings.infsf0.sAtno.view(), stored) << used;
    EXPECT_EQ(settings.infsf4.sZevAtno.view(), stored) << used;
  }
}

TEST_F(NumberingTest, TheClosingClassFollowsThePeriod) {
  using enum PeriodKind;
  for (const auto& [date, kind] : {std::pair("2024 4 1", kOpening),
                                   {"2024 630", kClosing},
                                   {"2024 930", kClosing},
                                   {"2025 331", kOrdinary},
                                   {"2025 331", kClosing}}) {
    DenImage voucher = Voucher({{{5210, 1}, {1110, 1}}}, Date(date));
    // Voucher() marks each image as ordinary, so the kind has to be set after it. March 31 is
    // written as both kinds and gives 3, then 4.
    voucher.tiMonthKbn = kind;
    ASSERT_EQ(WriteNew(voucher), 0);
  }
  EXPECT_THAT(Select("tiKsn", "rdskf01"), ElementsAre("0", "1", "2", "3", "4"));
}

TEST_F(NumberingTest, TheCacheCountsInMemoryOnly) {
  CDenNoCache cache;
  CDbErrorInfo dbError;
  // Loading again replaces what is held in memory, which is how the test shows that the changes
  // before it never reached the table.
  const auto load = [&] {
    return cache.Load(connection, OpenOptions::kReadOnly, OpenType::kSnapshot, LockHint::kNoLock);
  };
  ASSERT_TRUE(load());
  const NumberSeries july{1, 0, 4, PeriodKind::kOrdinary};
  // Differs from `july` in month and kind only. Both reach the same yearly row, so a change made
  // through one is seen through the other.
  const NumberSeries march{1, 0, 12, PeriodKind::kClosing};
  const NumberSeries unknown{0, 0, 4, PeriodKind::kClosing};
  EXPECT_TRUE(cache.SetNumber(1, july));
  // Takes the 1 just set down past the lowest number, so it wraps to 999999 instead of 0.
  EXPECT_TRUE(cache.DecrementNumber(march));
  EXPECT_EQ(cache.GetNumber(july), 999999);
  EXPECT_TRUE(cache.DecrementNumber(july));
  EXPECT_EQ(cache.GetNumber(july), 999998);
  // A series without a row is refused, and its number reads as -1, which cannot be mistaken for a
  // counter at 0.
  EXPECT_FALSE(cache.DecrementNumber(unknown));
  EXPECT_EQ(cache.GetNumber(unknown), -1);
  ASSERT_TRUE(load());
  EXPECT_EQ(cache.GetNumber(july), 0);

  // A yearly series is found for any period; of two rows that it matches, the later one counts,
  // and only that row is written back.
  company.Execute(
      "INSERT INTO rinfsf5 (tiIsDnBn, tiDnYt, tiMonth, tiMonthKbn, sDno) VALUES (1, 0, 4, 64, "
      "'7')");
  ASSERT_TRUE(load());
  EXPECT_EQ(cache.GetNumber(march), 7);
  // An entry of its own, so the cache still holds 7 until WriteEntry stores 8 in both the table
  // and the cache.
  DenNoEntry later = cache.Find(march).value();
  later.sDno = FormatVoucherNumber(8);
  CBInfsf5 counters(connection);
  cache.WriteEntry(later, counters, dbError);
  EXPECT_EQ(cache.GetNumber(july), 8);
  EXPECT_THAT(
      company.Query("SELECT sDno FROM rinfsf5 WHERE tiIsDnBn = 1 AND tiDnYt = 0 ORDER BY tiMonth"),
      ElementsAre("     0", "     8"));

  company.Execute("DELETE FROM rinfsf5");
  EXPECT_FALSE(load());
  EXPECT_EQ(cache.Error().code, 4);
  EXPECT_EQ(cache.Error().line, 366);
  // The failed load leaves none of the earlier entries to be found.
  EXPECT_EQ(cache.GetNumber(july), -1);
}

}  // namespace
}  // namespace kiv::test
