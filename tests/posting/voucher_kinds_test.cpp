/*
 * Writes vouchers of different kinds through the posting fixture and compares the rows that result
 * in the journal, the waiting table rdskf0k, the secondary journal and the history. A test first
 * sets the company's settings in rmhead1 and the fields of request, then passes a new and an old
 * image to Write and reads the tables back as text. The images carry distinct numbers, names and
 * dates, so a stored value shows which image, stored row or clock it came from. Request fields and
 * settings stay as set for the later writes of a test, so the order of the steps matters.
 */
#include "tests/posting/posting_test.h"

#include "CMN_FILE/text/format.h"

namespace kiv::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum VoucherKind;

// A selected row comes back as one text with its values joined by |, so the order of the columns
// in these lists is the order of the fields in the expected texts.
constexpr char kEntry[] = "sNdate, sNtime, sNUserNm";
constexpr char kChanged[] = "sAdate, sAtime, sAUserNm";
constexpr char kLatest[] = "sEdate, sEtime, sEUserNm";
// The mark stands before the stamp because the two do not go together: a voucher posted to the
// journal shows mark 0 and still names who authorised it and when.
constexpr char kAuthorised[] = "tiIsProof, sPdate, sPtime, sPUserNm";
/// What a writer copies from the images into a row: numbers, marks, text and stamps.
constexpr char kCopied[] =
    "sDno, sZevAtno, sAkaAtno, tiIsEk, tiIsMk, rtrim(sTk), sNdate, rtrim(sNUserNm), sAdate, "
    "rtrim(sAUserNm), sEdate, rtrim(sEUserNm), tiIsProof, sPdate, rtrim(sPUserNm)";
/// The widths of the texts among them. The copies above leave out trailing blanks, because devdb
/// keeps a history row's texts as the writer read them back, trimmed, where SQL Server pads them;
/// a journal row holds them at these widths, 40 and 36.
constexpr char kCopiedWidths[] =
    "length(sTk), length(sNUserNm), length(sAUserNm), length(sEUserNm), length(sPUserNm)";
constexpr char kFullWidths[] = "40|36|36|36|36";
/// And what it leaves on the history of a row that it removes.
constexpr char kCopiedToHistory[] =
    "sAtno, tiIsDelEk, sAkaAtno, sNdate, rtrim(sNUserNm), sAdate, rtrim(sAUserNm), sEdate, "
    "rtrim(sEUserNm), sPdate, rtrim(sPUserNm)";

// The time is fixed at 08:30:09, which a row shows as " 830 9" with blanks for leading zeros. The
// clock of the tests gives " 9 5 7" at first, so a stamp taken from an image cannot pass for one
// made by the writer. The date must be one that the calendar can convert, as value() needs a
// result.
DenImageStamp StampOf(const char* date, const char* user) {
  return {ToEraDate(Date(date), {}).value(), Time("083009"), FixedText<36>(user)};
}

class VoucherKindsTest : public PostingTest {
 protected:
  /// Returns the voucher, which awaits authorisation with a note on each line.
  DenImage Submit() {
    // The setting and the destination together send the voucher to rdskf0k instead of the journal.
    // Both stay in force after the return, so a test that next wants the journal has to set the
    // destination itself.
    company.Execute("UPDATE rmhead1 SET tiIsProof = 1");
    request.destination = Destination::kAwaitingAuthorisation;
    AddNotes("aabb", "");
    EXPECT_EQ(WriteNew(Purchase()), 0);
    // Clears the caller's values again, so that a note found after a later write can only have
    // come from the stored rows.
    work.SetExtraColumns({notes, ""}, {notes, ""});
    // Serial 1 holds only if this is the first voucher that the test writes to rdskf0k.
    DenImage voucher = Stored(images.newVoucher, 1);
    // Sato differs from Suzuki, under whom the row was stored, so a later row tells whether its
    // entry stamp came from this image.
    voucher.entryStamp = StampOf("2024 7 2", "Sato");
    return voucher;
  }

  void AddNotes(std::string_view journal, std::string_view taxLines) {
    for (const std::string table : {"rdskf01", "rdskf0k", "rlog01d", "rdskz01", "rlog01z"}) {
      company.Execute("ALTER TABLE " + table + " ADD note TEXT DEFAULT 'none'");
    }
    work.SetExtraColumns({notes, journal}, {notes, taxLines});
  }

  const std::vector<ExtraColumn> notes{{"note", 7, 2}};
};

TEST_F(VoucherKindsTest, ChangeAndDeleteKeepEveryVersionInTheHistory) {
  AddNotes("aabb", "ccdd");
  ASSERT_EQ(WriteNew(Purchase()), 0);
  const DenImage first = Stored(images.newVoucher, 1);
  const Rows taxLines = Select("*", "rdskz01");
  EXPECT_THAT(Select("sDgyo, note", "rdskz01"), ElementsAre("  2|dd"));

  // A change writes the voucher number and tax serial of its new image and assigns none itself, so
  // both are carried over from the first version. Without them the row would hold number 0 and a
  // blank serial.
  DenImage second = Wages();
  second.sDno = first.sDno;
  second.sZevAtno = first.sZevAtno;
  second.entryStamp = StampOf("2024 7 2", "Sato");
  // A new time and user for each step let the change stamp be told from the entry stamp, which
  // stays Sato's.
  Desktop().now = {2024, 7, 8, 10, 0, 0};
  request.userName = "Ito";
  work.SetExtraColumns({notes, "ee"}, {notes, ""});
  ASSERT_EQ(Write(kChange, second, first), 0);
  EXPECT_THAT(Select("sAtno, sPreAtno, sZevAtno, sDno, note", "rdskf01"),
              ElementsAre("         3|         1|         1|     1|ee"));
  EXPECT_THAT(Select(kEntry, "rdskf01"),
              ElementsAre("2024 7 2| 830 9|Sato                                "));
  EXPECT_THAT(Select(kChanged, "rdskf01"),
              ElementsAre("2024 7 8|10 0 0|Ito                                 "));
  EXPECT_EQ(Select(kLatest, "rdskf01"), Select(kChanged, "rdskf01"));
  // The tax rows reach the history whole, with their notes, which is why the complete rows read
  // before the change are compared.
  EXPECT_EQ(Select("*", "rlog01z"), taxLines);
  // The accounts of the purchase, 116 and 106, fall back to 0 but keep their rows, while the 500
  // of the new version stands on 101 and 114.
  EXPECT_THAT(
      Select("sSnNcd, dcHsNkKr, dcHsNkKs", "rzan01t"),
      ElementsAre("       116|0|0", "       101|0|500", "       106|0|0", "       114|500|0"));

  Desktop().now = {2024, 7, 9, 11, 0, 0};
  request.userName = "Mori";
  ASSERT_EQ(Write(kDelete, {}, Stored(second, 3)), 0);
  // In the history the entry stamp is the latest stamp that the version bore when stored, and the
  // change stamp names who removed it. So version 3 shows Ito on 8 July, not Sato who entered the
  // voucher, and then Mori. The mark is 100 after a change and 200 after a deletion.
  EXPECT_THAT(
      Select("sAtno, tiIsDelEk, sNdate, sNUserNm, sAdate, sAUserNm, sEUserNm, note", "rlog01d"),
      ElementsAre("         1|100|2024 7 5|Suzuki|2024 7 8|Ito                                 "
                  "|Ito                                 |aa",
                  "         2|100|2024 7 5|Suzuki|2024 7 8|Ito                                 "
                  "|Ito                                 |bb",
                  "         3|200|2024 7 8|Ito|2024 7 9|Mori                                |Mori  "
                  "                              |ee"));
}

// The new image (1) and the old (2) differ in every value that either may give.
TEST_F(VoucherKindsTest, AChangeOrDeletionTakesEachValueFromItsOwnImage) {
  // The digit at the end of a value names its image: text1, Entry1 and 51 are the new one's, and
  // Proof2 would be the old one's. In historyRows, %1 and %2 stand for the serials of the first
  // and second line, which are known only once the voucher is written.
  const struct {
    const char* name;
    int callerId;
    VoucherKind kind;
    int history;
    bool changeGiven;  ///< The new image has a change stamp.
    Rows rows;         ///< Of the voucher written in place of the old one.
    Rows historyRows;
    bool oldChangeGiven = true;  ///< The old image has one.
  } cases[] = {
      {"ordinary change",
       52703,
       kChange,
       1,
       true,
       {"    51|        61|          |1|1|text1|2024 6 1|Entry1|2024 7 5|Suzuki|2024 7 5|Suzuki|0|"
        "        |"},
       {"%1|100|          |2024 7 5|Suzuki|2024 7 5|Suzuki|2024 7 5|Suzuki|        |",
        "%2|100|          |2024 7 5|Suzuki|2024 7 5|Suzuki|2024 7 5|Suzuki|        |"}},
      // Only 1 keeps history.
      {"ordinary change without history",
       52703,
       kChange,
       2,
       true,
       {"    51|        61|          |1|1|text1|2024 6 1|Entry1|2024 7 5|Suzuki|2024 7 5|Suzuki|0|"
        "        |"},
       {}},
      {"privileged deletion",
       kPrivilegedCaller,
       kDelete,
       1,
       true,
       {},
       {"%1|200|          |2024 7 5|Suzuki|2024 611|Change1|2024 611|Change1|        |",
        "%2|200|          |2024 7 5|Suzuki|2024 611|Change1|2024 611|Change1|        |"}},
      // The new image decides whether the voucher has been changed.
      {"privileged deletion of a voucher that the old image shows unchanged",
       kPrivilegedCaller,
       kDelete,
       1,
       true,
       {},
       {"%1|200|          |2024 7 5|Suzuki|2024 611|Change1|2024 611|Change1|        |",
        "%2|200|          |2024 7 5|Suzuki|2024 611|Change1|2024 611|Change1|        |"},
       false},
      {"privileged deletion of an unchanged voucher",
       kPrivilegedCaller,
       kDelete,
       1,
       false,
       {},
       {"%1|200|          |2024 7 5|Suzuki|        ||2024 6 1|Entry1|        |",
        "%2|200|          |2024 7 5|Suzuki|        ||2024 6 1|Entry1|        |"}},
  };
  // The cases share one database and nothing is removed between them, so the queries below pick
  // out the rows of the current voucher by its serial.
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    company.Execute("UPDATE rmhead1 SET tiIsRireki = " + std::to_string(each.history));
    // The case before may have left the privileged caller here, and the voucher to be changed must
    // be stored under the ordinary one.
    request.callerId = 52703;
    ASSERT_EQ(WriteNew(Purchase()), 0);
    // Both lines of a voucher hold the serial of its first line in sSatno, and serials grow, so
    // the maximum belongs to the voucher just written. stoi skips the blanks in front of the
    // number.
    const int serial = std::stoi(company.One("SELECT max(sSatno) FROM rdskf01"));
    DenImage fresh = Marked(Wages(), 1);
    // An image without a change stamp stands for a voucher that was not changed since its entry.
    // The latest stamp then has to fall back to the entry stamp, Entry1.
    if (!each.changeGiven) fresh.changeStamp = {};
    request.callerId = each.callerId;
    DenImage old = Marked(Stored(Purchase(), serial), 2);
    if (!each.oldChangeGiven) old.changeStamp = {};
    ASSERT_EQ(Write(each.kind, fresh, old), 0) << Recorded();

    // sPreAtno is text padded with blanks, and adding 0 compares it as a number. A row found here
    // names the old voucher as the one it replaces.
    const std::string written = " FROM rdskf01 WHERE sPreAtno + 0 = " + std::to_string(serial);
    EXPECT_EQ(company.Query(std::string("SELECT ") + kCopied + written), each.rows);
    // A deletion writes no such row, and Each also accepts an empty result, so this check holds
    // for those cases too.
    EXPECT_THAT(company.Query(std::string("SELECT ") + kCopiedWidths + written), Each(kFullWidths));
    Rows history = each.historyRows;
    for (std::string& row : history) {
      // Replaces the two characters of the placeholder by the serial in ten places. With serial 4,
      // "%2|100|" has '2' - '1' = 1 and becomes "         5|100|".
      row = Format("%10d", serial + (row[1] - '1')) + row.substr(2);
    }
    EXPECT_EQ(company.Query(std::string("SELECT ") + kCopiedToHistory +
                            " FROM rlog01d WHERE sSatno + 0 = " + std::to_string(serial)),
              history);
  }
}

// A voucher leaves rdskf0k for the journal under the stamps of the new image, and under the
// authorisation and the reversed voucher of the old, or under an authorisation given now.
TEST_F(VoucherKindsTest, AVoucherMovedIntoTheJournalTakesEachValueFromItsOwnImage) {
  // In the expected rows 51 and 61 are the new image's and 72, the reversed voucher, is the old
  // one's. The privileged caller keeps the old authorisation, Proof2, while kAuthoriseAndPost
  // stamps the clock and user of the request, Suzuki on 5 July.
  const struct {
    const char* name;
    int callerId;
    VoucherKind kind;
    Destination destination;
    bool changeGiven;
    const char* row;
  } cases[] = {
      {"privileged change", kPrivilegedCaller, kChange, Destination::kJournal, true,
       "    51|        61|        72|1|1|text1|2024 6 1|Entry1|2024 611|Change1|2024 611|Change1|"
       "0|2024 622|Proof2"},
      {"privileged change of an unchanged voucher", kPrivilegedCaller, kChange,
       Destination::kJournal, false,
       "    51|        61|        72|1|1|text1|2024 6 1|Entry1|        ||2024 6 1|Entry1|"
       "0|2024 622|Proof2"},
      {"authorise and post", 52703, kAuthoriseAndPost, Destination::kAwaitingAuthorisation, true,
       "    51|        61|        72|1|1|text1|2024 6 1|Entry1|2024 611|Change1|2024 611|Change1|"
       "0|2024 7 5|Suzuki"},
      {"authorise and post an unchanged voucher", 52703, kAuthoriseAndPost,
       Destination::kAwaitingAuthorisation, false,
       "    51|        61|        72|1|1|text1|2024 6 1|Entry1|        ||2024 6 1|Entry1|"
       "0|2024 7 5|Suzuki"},
  };
  company.Execute("UPDATE rmhead1 SET tiIsProof = 1");
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    // Caller and destination are set back on each pass, because the case changes both further down
    // and the purchase must first go to rdskf0k.
    request.callerId = 52703;
    request.destination = Destination::kAwaitingAuthorisation;
    ASSERT_EQ(WriteNew(Purchase()), 0);
    const int serial = std::stoi(company.One("SELECT max(sSatno) FROM rdskf0k"));
    // Both images carry the serial here. A change finds its voucher by the old image, but an
    // authorisation goes by the new one.
    DenImage fresh = Marked(Stored(Wages(), serial), 1);
    if (!each.changeGiven) fresh.changeStamp = {};
    request.callerId = each.callerId;
    request.destination = each.destination;
    ASSERT_EQ(Write(each.kind, fresh, Marked(Stored(Purchase(), serial), 2)), 0) << Recorded();
    EXPECT_THAT(
        company.Query("SELECT count(*) FROM rdskf0k WHERE sSatno + 0 = " + std::to_string(serial)),
        ElementsAre("0"));
    // rdskf0k and the journal count their serials apart, so the moved voucher is found by the
    // highest serial in rdskf01 and not by the one it had before.
    const std::string moved = " FROM rdskf01 WHERE sSatno = (SELECT max(sSatno) FROM rdskf01)";
    EXPECT_THAT(company.Query(std::string("SELECT ") + kCopied + moved), ElementsAre(each.row));
    EXPECT_THAT(company.Query(std::string("SELECT ") + kCopiedWidths + moved),
                ElementsAre(kFullWidths));
  }
}

// The purchase takes serials 1 and 2. Both reversals leave it in place, so the same voucher can be
// reversed twice and then changed, which gives rows 3, 4 and 5. Only row 3 was written while the
// company kept history, and only it names the reversed voucher.
TEST_F(VoucherKindsTest, OnlyACompanyWithHistoryKeepsCopiesAndLinksReversals) {
  ASSERT_EQ(WriteNew(Purchase()), 0);
  ASSERT_EQ(Write(kReversal, Wages(), Stored({}, 1)), 0);
  company.Execute("UPDATE rmhead1 SET tiIsRireki = 0");
  ASSERT_EQ(Write(kReversal, Wages(), Stored({}, 1)), 0);
  ASSERT_EQ(Write(kChange, Wages(), Stored({}, 1)), 0);
  // A change keeps the tax serial of its image, even none.
  EXPECT_THAT(Select("sAtno, sDno, sAkaAtno, sPreAtno, sZevAtno", "rdskf01"),
              ElementsAre("         3|     2|0000000001|          |         2",
                          "         4|     3|          |          |         3",
                          "         5|     0|          |         1|          "));
  EXPECT_THAT(company.Query("SELECT * FROM rlog01d; SELECT * FROM rlog01z"), IsEmpty());
  // A change copies the entry stamp of its image, and Wages() brings none, so the date stays blank
  // and is not filled from the clock.
  EXPECT_THAT(Select("sNdate", "rdskf01 WHERE sAtno + 0 = 5"), ElementsAre("        "));
  // A reversal is a new voucher, entered now.
  EXPECT_THAT(Select(kEntry, "rdskf01 WHERE sAtno + 0 < 5"),
              Each("2024 7 5| 9 5 7|Suzuki                              "));
}

// The voucher that is reversed, and whether it was in the journal, are the old image's; only a
// company that keeps history (1) links them.
TEST_F(VoucherKindsTest, AReversalLinksOnlyAVoucherOfTheJournal) {
  using enum Destination;
  ASSERT_EQ(WriteNew(Purchase()), 0);
  // In the first two cases the places of the images are opposite, so a link decided by the new
  // image would come out the wrong way round. The third repeats the first with a setting of 2.
  for (const auto& [history, oldPlace, newPlace, reversed] :
       {std::tuple(1, kJournal, kAwaitingAuthorisation, "0000000001"),
        {1, kAwaitingAuthorisation, kJournal, "          "},
        {2, kJournal, kAwaitingAuthorisation, "          "}}) {
    company.Execute("UPDATE rmhead1 SET tiIsRireki = " + std::to_string(history));
    // Serial 50 differs from the old image's 1, so the link 0000000001 can only come from the old
    // image.
    DenImage fresh = Marked(Stored(Wages(), 50), 1);
    // This place is only what the image says of its voucher. The request still directs the row to
    // rdskf01, where it is looked up below.
    fresh.tiDenDest = newPlace;
    DenImage old = Marked(Stored({}, 1), 2);
    old.tiDenDest = oldPlace;
    ASSERT_EQ(Write(kReversal, fresh, old), 0) << Recorded();
    // Suzuki and 30 blanks fill the 36 places of the name. Entry1 does not appear, because a
    // reversal is stamped as a new entry.
    EXPECT_EQ(company.One("SELECT sAkaAtno, sNdate, sNUserNm FROM rdskf01"
                          " WHERE sSatno = (SELECT max(sSatno) FROM rdskf01)"),
              std::string(reversed) + "|2024 7 5|Suzuki" + std::string(30, ' '));
  }
}

TEST_F(VoucherKindsTest, AnAuthorisationLocksAVoucherUntilItIsWithdrawn) {
  const DenImage voucher = Submit();
  // Until it is posted, the voucher has no journal row, no tax row and no effect on the account
  // totals.
  EXPECT_THAT(company.Query("SELECT * FROM rdskf01; SELECT * FROM rdskz01; SELECT * FROM rzan01t"),
              IsEmpty());
  // The two lines move only the second of the four counts.
  EXPECT_THAT(Select("*", "rinfsf0"), ElementsAre("         0|         2|         0|         0"));

  // The voucher to authorise is the new image's; the old one is of no voucher.
  ASSERT_EQ(Write(kAuthorise, voucher, Stored({}, 999)), 0);
  // The caller learns the tax serial of the voucher it authorised.
  EXPECT_EQ(images.newVoucher.sZevAtno.view(), "         1");
  EXPECT_THAT(Select(kAuthorised, "rdskf0k"),
              ElementsAre("1|2024 7 5| 9 5 7|Suzuki                              ",
                          "1|2024 7 5| 9 5 7|Suzuki                              "));
  // While the mark is set, a second authorisation gives -22 and a removal -23.
  EXPECT_EQ(Write(kAuthorise, voucher), -22);
  EXPECT_EQ(Write(kDelete, {}, voucher), -23);
  company.Execute("UPDATE rmhead1 SET tiIsProof = 0");
  EXPECT_EQ(Write(kAuthorise, voucher), 0) << "Without the setting nothing conflicts.";
  company.Execute("UPDATE rmhead1 SET tiIsProof = 1");

  ASSERT_EQ(Write(kWithdrawAuthorisation, voucher, Stored({}, 999)), 0);
  // Withdrawing clears the mark and the whole stamp but leaves the notes, and the deletion that
  // was refused before now succeeds. It leaves no copy in rlog01d.
  EXPECT_THAT(Select(kAuthorised + std::string(", note"), "rdskf0k"),
              ElementsAre("0|        |      |                                    |aa",
                          "0|        |      |                                    |bb"));
  ASSERT_EQ(Write(kDelete, {}, voucher), 0);
  EXPECT_THAT(company.Query("SELECT * FROM rdskf0k; SELECT * FROM rlog01d"), IsEmpty());

  // The voucher is gone by now, and each kind reports that with a code of its own. The deletion
  // also records the table in which it found nothing.
  EXPECT_EQ(Write(kAuthorise, voucher), -24);
  EXPECT_EQ(Write(kWithdrawAuthorisation, voucher), -25);
  EXPECT_EQ(Write(kDelete, {}, voucher), -444);
  EXPECT_EQ(Recorded(), "-444|_4RDNWRT|3318|rdskf0k|0");
}

// Any setting but 0 keeps a voucher from being authorised twice; only 1 also keeps an authorised
// voucher from being removed.
TEST_F(VoucherKindsTest, AnAuthorisationSettingOf2RefusesOnlyASecondAuthorisation) {
  const DenImage voucher = Submit();
  ASSERT_EQ(Write(kAuthorise, voucher), 0);
  // The setting changes only after the voucher is authorised, so the stored mark is 1 and the two
  // results depend on the setting alone.
  company.Execute("UPDATE rmhead1 SET tiIsProof = 2");
  EXPECT_EQ(Write(kAuthorise, voucher), -22);
  EXPECT_EQ(Write(kDelete, {}, voucher), 0) << Recorded();
}

// Only a voucher that leaves rdskf0k keeps its stored values when the caller brings none.
TEST_F(VoucherKindsTest, AChangeWithoutAdditionalValuesTakesNoneOfTheStoredOnes) {
  AddNotes("aabb", "");
  ASSERT_EQ(WriteNew(Purchase()), 0);
  work.SetExtraColumns({notes, ""}, {notes, ""});
  ASSERT_EQ(Write(kChange, Wages(), Stored(Purchase(), 1)), 0) << Recorded();
  // The note is the column's default, so the writer neither copied aa from the old row nor wrote a
  // blank.
  EXPECT_THAT(Select("sAtno, note", "rdskf01"), ElementsAre("         3|none"));
}

// Only a stored mark of 1 is an authorisation.
TEST_F(VoucherKindsTest, AStoredMarkOf2IsNoAuthorisation) {
  const DenImage voucher = Submit();
  company.Execute("UPDATE rdskf0k SET tiIsProof = 2");
  EXPECT_EQ(Write(kDelete, {}, voucher), 0) << Recorded();
}

TEST_F(VoucherKindsTest, AuthoriseAndPostMovesAVoucherWithItsAdditionalValues) {
  const DenImage voucher = Submit();
  // The destination is still the one that Submit set; the kind alone moves the voucher to the
  // journal.
  ASSERT_EQ(Write(kAuthoriseAndPost, voucher, voucher), 0);
  EXPECT_THAT(Select("*", "rdskf0k"), IsEmpty());
  EXPECT_THAT(Select("sDno, sZevAtno, sPreAtno, note", "rdskf01"),
              ElementsAre("     1|         1|          |aa", "     1|         1|          |bb"));
  // The mark returns to 0 in the journal, and the stamp remains as the record of the
  // authorisation. The image has no change stamp, so the latest stamp below is the entry's.
  EXPECT_THAT(Select(kAuthorised, "rdskf01"),
              Each("0|2024 7 5| 9 5 7|Suzuki                              "));
  EXPECT_THAT(Select(kChanged, "rdskf01"),
              Each("        |      |                                    "));
  EXPECT_THAT(Select(kLatest, "rdskf01"),
              Each("2024 7 2| 830 9|Sato                                "));
  EXPECT_THAT(Select("*", "rmtax11"), ElementsAre("1|0|4|64|1000|100|0|0"));
}

// A value block cannot hold an empty text apart from NULL, so the writer copies an empty text as
// one blank, which the database takes for the same text, and NULL as NULL.
TEST_F(VoucherKindsTest, AnEmptyAdditionalTextIsCopiedApartFromNull) {
  const DenImage voucher = Submit();
  constexpr char kEmptyAndNull[] = "UPDATE %s SET note = iif(sDgyo + 0 = 1, '', NULL)";
  company.Execute(Format(kEmptyAndNull, "rdskf0k"));
  ASSERT_EQ(Write(kAuthoriseAndPost, voucher, voucher), 0) << Recorded();
  // quote shows a text in quotation marks and NULL without them, which the joined texts of a plain
  // select could not tell apart.
  EXPECT_THAT(Select("quote(note)", "rdskf01"), ElementsAre("' '", "NULL"));

  // The move has turned the empty text into a blank, so the empty text is stored anew before the
  // deletion copies it. The image still fits, as serial 1 is also that of the moved voucher in the
  // journal.
  company.Execute(Format(kEmptyAndNull, "rdskf01"));
  request.destination = Destination::kJournal;
  ASSERT_EQ(Write(kDelete, {}, voucher), 0) << Recorded();
  EXPECT_THAT(Select("quote(note)", "rlog01d"), ElementsAre("' '", "NULL"));
}

TEST_F(VoucherKindsTest, ThePrivilegedCallerPostsAnAuthorisedVoucherUnderItsOwnStamps) {
  DenImage voucher = Submit();
  ASSERT_EQ(Write(kAuthorise, voucher), 0);
  voucher.changeStamp = StampOf("2024 7 3", "Ito");
  voucher.authorisationStamp = StampOf("2024 7 4", "Mori");
  voucher.sAkaAtno = "        77";
  request.callerId = kPrivilegedCaller;
  request.destination = Destination::kJournal;
  // These values are given in order to be ignored: the rows keep the stored aa and bb. In
  // contrast, kAuthoriseAndPost replaces stored notes by the caller's.
  work.SetExtraColumns({notes, "xxyy"}, {notes, ""});
  ASSERT_EQ(Write(kChange, voucher, voucher), 0);
  EXPECT_THAT(Select("*", "rdskf0k"), IsEmpty());
  EXPECT_THAT(Select(kLatest, "rdskf01"),
              Each("2024 7 3| 830 9|Ito                                 "));
  EXPECT_THAT(Select(kAuthorised, "rdskf01"),
              Each("0|2024 7 4| 830 9|Mori                                "));

  // Its next voucher keeps its own number, and takes no values, neither its own nor those of the
  // one before.
  images = {Wages(), {}};
  images.newVoucher.sDno = "123";
  // WriteImages is called directly, without the kind that Write takes as an argument, so the kind
  // has to be set here; the last one was a change.
  request.kind = kNew;
  ASSERT_EQ(WriteImages(), 0);
  EXPECT_THAT(
      Select("sDno, sAkaAtno, note", "rdskf01"),
      ElementsAre("     1|        77|aa", "     1|        77|bb", "   123|          |none"));
}

TEST_F(VoucherKindsTest, TheSecondaryJournalTakesCopiesWithoutJobCodesOrTotals) {
  DenImage voucher = Voucher({{{5210, 500}, {1110, 500}, kSite401, "  0012", " 00000001"}});
  // Both texts end in a full-width blank, which the copy drops before ordinary blanks fill the
  // column. The journal row itself leaves both columns blank.
  voucher.sRcd = Cp932("R1　");
  voucher.sRnm = Cp932("月次　");
  voucher.lines[0].sHyuNo = "5";
  request.copyOption = CopyOption::kAlsoSecondary;
  ASSERT_EQ(WriteNew(voucher), 0);
  const std::string columns = "sAtno, sDno, sZevAtno, sRcd, sRnm, sGnNcd, sKnNcd, sLnNcd, sHyuNo";
  EXPECT_THAT(Select(columns, "rdskf01"),
              ElementsAre("         1|     1|         1|        |                                  "
                          "      |         401|       503|       601|0000000005"));
  // The copy has 400, 500 and 600 where the journal has the job codes 401, 503 and 601, and it
  // takes neither the tax serial nor the number 5 of the line.
  EXPECT_THAT(Select(columns, "rdskf0j"),
              ElementsAre("         1|     1|          |R1      |月次                              "
                          "      |         400|       500|       600|0000000000"));
  // With two rows written, the image returned to the caller holds the numbers of the journal row,
  // not the blank tax serial of the copy.
  EXPECT_EQ(images.newVoucher.sDno.view(), "     1");
  EXPECT_EQ(images.newVoucher.sZevAtno.view(), "         1");

  // Read before the two writes that concern the secondary journal alone, to show at the end that
  // neither moved a total.
  const Rows totals = NonZeroTotals();
  request.copyOption = CopyOption::kOnlySecondary;
  ASSERT_EQ(Write(kDelete, voucher, Stored(voucher, 1)), 0);
  request.copyOption = CopyOption::kNone;
  request.destination = Destination::kSecondaryJournal;
  ASSERT_EQ(Write(kChange, Marked(voucher, 1), Marked(Stored(voucher, 1), 2)), 0);
  // Three writes of one line each have used serials 1 to 3, so the deletion added a row as well.
  // Only row 1 is gone.
  EXPECT_THAT(Select("sAtno", "rdskf0j"), ElementsAre("         2", "         3"));
  EXPECT_THAT(
      company.Query(std::string("SELECT sRcd, ") + kCopied + " FROM rdskf0j WHERE sAtno + 0 = 3"),
      ElementsAre("R1      |    51|          |          |1|1|text1|2024 6 1|Entry1|"
                  "2024 7 5|Suzuki|2024 7 5|Suzuki|0|        |"));
  EXPECT_THAT(Select("*", "rdskf01"), SizeIs(1));
  // The last voucher number is still 1, so the copies used up none.
  EXPECT_THAT(Select("*", "rinfsf5 WHERE sDno + 0"), ElementsAre("0|0|4|64|     1"));
  EXPECT_EQ(NonZeroTotals(), totals);
}

/// The tables locked at the start of the traced transaction, up to the first read of the settings.
std::string LockedTables(const Rows& trace) {
  std::string locked;
  // Without a BEGIN in the trace the range is empty, and so is the result.
  const auto begin = std::ranges::find(trace, "BEGIN");
  for (const std::string& sql : std::ranges::subrange(begin, trace.end())) {
    const std::size_t table = sql.find("[dbo].[");
    if (table == std::string::npos) continue;
    const std::size_t end = sql.find(']', table + 7);
    const std::string name = sql.substr(table + 7, end - table - 7);
    // The first mention of rmhead1 is its lock and the second the read of the settings, which ends
    // the locking. For a statement with "[dbo].[rmtax01](TABLOCKX)" the loop adds "rmtax01 ".
    if (name == "rmhead1" && locked.find(name) != std::string::npos) break;
    if (sql.compare(end + 1, 10, "(TABLOCKX)") == 0) locked += name + ' ';
  }
  return locked;
}

// Requests that lock shared tables in one order cannot each hold a table that the other waits for.
// The tax masters come between two groups that depend on the request, so a case gives its tables
// in two parts.
TEST_F(VoucherKindsTest, EachRequestLocksWhatItMayTouchAndInOneOrder) {
  using enum Destination;
  using enum CopyOption;
  constexpr char kTotals[] = "rmsgm02 rzan01t rzan040 ";
  constexpr char kTotalsAndAwaiting[] = "rmsgm02 rzan01t rzan040 rdskf0k ";
  constexpr char kJournalTables[] = "rmtax11 rmtax12 rdskf01 rlog01d rdskz01 rlog01z ";
  const struct {
    int callerId;
    Destination destination;
    VoucherKind kind;
    CopyOption copyOption;
    const char* beforeTaxMasters;
    const char* afterTaxMasters;
  } cases[]{
      {52703, kJournal, kNew, kNone, kTotals, kJournalTables},
      {52703, kAwaitingAuthorisation, kNew, kNone, "rdskf0k ", ""},
      {52703, kAwaitingAuthorisation, kNew, kAlsoSecondary, "rdskf0k rdskf0j ", ""},
      {52703, kSecondaryJournal, kNew, kNone, "rdskf0j ", ""},
      {52703, kJournal, kChange, kOnlySecondary, "rdskf0j ", ""},
      {52703, kJournal, kAuthoriseAndPost, kNone, kTotalsAndAwaiting, kJournalTables},
      {52703, kAwaitingAuthorisation, kAuthoriseAndPost, kNone, kTotalsAndAwaiting, kJournalTables},
      {kPrivilegedCaller, kJournal, kNew, kNone, kTotalsAndAwaiting, kJournalTables},
      {kPrivilegedCaller, kSecondaryJournal, kNew, kNone, "rdskf0j ", ""},
      {kPrivilegedCaller, kAwaitingAuthorisation, kChange, kNone, kTotalsAndAwaiting,
       kJournalTables},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    // The index of the case serves as its name, which works because each refers to the array
    // element itself and is no copy.
    request.callerId = each.callerId;
    request.destination = each.destination;
    request.copyOption = each.copyOption;
    const DenImage voucher = Wages();
    // Drops the statements traced so far, so that the first BEGIN found is that of the write
    // below.
    databases.TakeTrace();
    // Serial 999 belongs to no voucher, so a kind that needs one may fail. The result is not
    // checked, because the locks come first; the transaction must be closed either way, and the
    // error is cleared for the next case.
    Write(each.kind, voucher, Stored(voucher, 999));
    EXPECT_EQ(LockedTables(databases.TakeTrace()),
              std::string("rtran01 rmhead1 rinfsf0 rinfsf1 rinfsf4 rinfsf5 rmskm01 rmhjm01 "
                          "rmbnm01 rmgnb10 rmkos10 rmgys10 ") +
                  each.beforeTaxMasters + "rmtax01 rmtax02 rmtax03 " + each.afterTaxMasters);
    EXPECT_FALSE(connection.InTransaction());
    work.Error().Clear();
  }
}

TEST_F(VoucherKindsTest, AuthoriseAndPostFromTheJournalsSideMovesTheVoucherWithNewValues) {
  const DenImage voucher = Submit();
  request.destination = Destination::kJournal;
  // The caller's cc and dd take the place of the stored aa and bb, which are kept only when the
  // caller brings nothing.
  work.SetExtraColumns({notes, "ccdd"}, {notes, ""});
  ASSERT_EQ(Write(kAuthoriseAndPost, voucher, voucher), 0) << Recorded();
  EXPECT_THAT(Select("*", "rdskf0k"), IsEmpty());
  EXPECT_THAT(Select("sDno, tiIsProof, sPUserNm, note", "rdskf01"),
              ElementsAre("     1|0|Suzuki                              |cc",
                          "     1|0|Suzuki                              |dd"));
  EXPECT_THAT(Select("*", "rmtax11"), ElementsAre("1|0|4|64|1000|100|0|0"));
}

TEST_F(VoucherKindsTest, TheLogTableOptionWritesIntoTheHistoryTable) {
  request.intoLogTable = true;
  ASSERT_EQ(WriteNew(Wages()), 0);
  EXPECT_THAT(Select("*", "rdskf01"), IsEmpty());
  EXPECT_THAT(Select("sAtno", "rlog01d"), ElementsAre("         1"));
}

}  // namespace
}  // namespace kiv::test
