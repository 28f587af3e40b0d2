/*
 * Checks that a voucher request either takes full effect or changes nothing, and that each refusal
 * leaves the exact error record expected. Refusal compares the whole company before and after one
 * request, and most tests damage an image, a master or the request and then compare the record it
 * returns. FailEveryStatement instead breaks every statement of a request in turn, with and
 * without a working rollback. The last tests cover the order of opening, writing and closing, and
 * the text shown for each error code. The connection, the images, the request and the engine are
 * shared members, so tests reset what an earlier step has changed.
 */
#include <optional>

#include "tests/posting/posting_test.h"

namespace kiv::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using enum VoucherKind;

// Both helpers compare full dumps of the company, so a stray change in a table that no test names
// is found as well.
class FailureTest : public PostingTest {
 protected:
  /// Tries `images`, expects that nothing at all has changed, and returns the error record.
  std::string Refusal() {
    const Rows before = company.Dump();
    // A copy, because the request works on the images in place; a refused voucher must keep the
    // number its caller gave it.
    const DenImage given = images.newVoucher;
    const int code = WriteImages();
    EXPECT_EQ(code, work.Error().code);
    EXPECT_FALSE(connection.InTransaction());
    EXPECT_TRUE(company.Dump() == before);
    EXPECT_EQ(images.newVoucher.sDno.raw(), given.sDno.raw());
    const std::string recorded = Recorded();
    // The record has to be read before this. An error that stayed set would refuse the next
    // request too, and a test could not call Refusal twice.
    work.Error().Clear();
    return recorded;
  }

  /// Fails each statement of the request in turn, and returns how many failures stopped it.
  int FailEveryStatement(VoucherKind kind, const DenImage& voucher) {
    std::optional<SampleDatabases> copy;
    // Makes a new copy of the databases with the voucher already stored, so that a change or a
    // removal has something to work on. The connection is closed first, as emplace destroys the
    // databases it was using.
    const auto startOver = [&] {
      connection.Close();
      company = copy.emplace().Company();
      Connect();
      EXPECT_EQ(WriteNew(voucher), 0);
      return company.Dump();
    };
    const Rows before = startOver();
    const DenImage old = Stored(voucher, 1);
    copy->StartTrace();
    Connect();
    const int connecting = static_cast<int>(copy->TakeTrace().size());
    EXPECT_EQ(Write(kind, voucher, old), 0);
    const int statements = static_cast<int>(copy->TakeTrace().size()) - 1;  // BEGIN cannot fail.
    // The company after an undisturbed run, for the failures below that do not stop the request.
    const Rows whole = company.Dump();
    startOver();

    int stopped = 0;
    for (int n = 1; n <= statements; ++n) {
      SCOPED_TRACE(n);
      // The statements of connecting are counted too: if there is one, the first statement of the
      // request is number 2.
      SampleDatabases::FailAt(connecting + n);
      Connect();
      // Some failures are tolerated, but then the result must equal that of the undisturbed run.
      // The voucher is now stored, so a new copy is needed before the next statement is tried.
      if (Write(kind, voucher, old) == 0) {
        EXPECT_TRUE(company.Dump() == whole);
        startOver();
        continue;
      }
      ++stopped;
      EXPECT_TRUE(company.Dump() == before) << Recorded();
      EXPECT_FALSE(connection.InTransaction());
      // Numbers that were assigned before the failure must not stay in the image, or the caller
      // would show a voucher that does not exist.
      EXPECT_TRUE(images.newVoucher.sDno.empty() && images.newVoucher.sZevAtno.empty());

      // Its rollback fails as well: the first error stands, and the connection that could no
      // longer end the voucher is closed, which undoes it.
      const std::string recorded = Recorded();
      int code = 0;
      {
        // Lives only to the end of this block, so the rollbacks of later rounds work again. The
        // statement that failed above fails here once more after connecting, which is why both
        // records can be compared.
        const FailingRollback rollback;
        Connect();
        code = Write(kind, voucher, old);
      }
      EXPECT_EQ(code, work.Error().code);
      EXPECT_EQ(Recorded(), recorded);
      // A database drops an open transaction when its connection ends, so closing is what restores
      // the company here.
      EXPECT_FALSE(connection.IsOpen());
      EXPECT_TRUE(company.Dump() == before);
      EXPECT_TRUE(images.newVoucher.sDno.empty() && images.newVoucher.sZevAtno.empty());
    }
    // The last statement of a request is its commit, so the record left by the final round must
    // name the commit. This shows that the loop reached the end of the request.
    EXPECT_EQ(Recorded(), "105|_4RDNWRT|244|COMMIT_TRAN|20");
    connection.Close();
    return stopped;
  }
};

TEST_F(FailureTest, ANewVoucherIsWholeOrAbsentWhicheverStatementFails) {
  request.copyOption = CopyOption::kAlsoSecondary;
  // A floor, not an exact count: it fails if the request sends far fewer statements than expected
  // or if the injected failures no longer take effect.
  EXPECT_GT(FailEveryStatement(kNew, Sale()), 90);
}

TEST_F(FailureTest, SoIsAChange) {
  request.tiIsDnBn = kNoSeries;
  // The same sale serves as the new and the old image, so the floor covers taking the stored
  // voucher off as well as writing it again.
  EXPECT_GT(FailEveryStatement(kChange, Sale()), 110);
}

TEST_F(FailureTest, SoIsAVoucherOfTheSecondaryJournal) {
  request.copyOption = CopyOption::kOnlySecondary;
  EXPECT_GT(FailEveryStatement(kNew, Wages()), 40);
}

struct Damage {
  // Becomes the last part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  VoucherKind kind;
  // Run directly on the company after a first voucher has been written, and so unknown to the
  // engine.
  const char* sql;
  const char* recorded;
};

// Code 4 stands where a row is gone and -3 where it is found but differs from the image, with the
// differing field as a negative number at the end. Adding 0 in the SQL compares codes stored with
// leading blanks as numbers. CounterRow uses a trigger so that the counters are still there when
// first read and vanish once a voucher row is inserted. TooManyLines sets 251, one more than a
// voucher may have.
constexpr Damage kDamages[]{
    {"AccountGone", kNew, "DELETE FROM rmskm01 WHERE sSnUcd + 0 = 4110",
     "4|_4RDNWRT|2238|RMSKM01|5"},
    {"AccountSide", kNew, "UPDATE rmskm01 SET tiIsKrKs = 1", "-3|_4RDNWRT|2091|RMSKM01|-4"},
    {"SubAccount", kNew, "UPDATE rmhjm01 SET sHjNcd = '9' WHERE sHjNcd + 0 = 1112",
     "-3|_4RDNWRT|2316|RMHJM01|-1"},
    {"Department", kNew, "UPDATE rmbnm01 SET sBnNcd = '9' WHERE sBnNcd + 0 = 301",
     "-3|_4RDNWRT|2186|RMBNM01|-1"},
    {"Site", kNew, "UPDATE rmgnb10 SET sGnNcd = '9' WHERE sGnNcd + 0 = 401",
     "-3|_4RDNWRT|2433|RMGNB10|-1"},
    {"WorkType", kNew, "DELETE FROM rmkos10", "4|_4RDNWRT|2463|RMKOS10|5"},
    {"Vendor", kNew, "UPDATE rmgys10 SET sLnNcd = '9' WHERE sLnNcd + 0 = 601",
     "-3|_4RDNWRT|2525|RMGYS10|-1"},
    {"PaidTaxAccount", kNew, "DELETE FROM rmskm01 WHERE sSnNcd + 0 = 106",
     "4|_4RDNWRT|1778|RMSKM01|5"},
    {"ReceivedTaxAccount", kNew, "DELETE FROM rmskm01 WHERE sSnNcd + 0 = 109",
     "4|_4RDNWRT|1792|RMSKM01|5"},
    {"PaidTaxSubAccount", kNew, "DELETE FROM rmhjm01 WHERE sSnNcd + 0 = 106",
     "4|_4RDNWRT|1808|RMHJM01|5"},
    {"ReceivedTaxSubAccount", kNew, "DELETE FROM rmhjm01 WHERE sSnNcd + 0 = 109",
     "4|_4RDNWRT|1823|RMHJM01|5"},
    {"Counter", kNew, "DELETE FROM rinfsf5", "4|_4RDNWRT|2899|rinfsf5|5"},
    {"CounterRow", kNew,
     "CREATE TRIGGER gone AFTER INSERT ON rdskf01 BEGIN DELETE FROM rinfsf5; END",
     "100|_4RDNDNO|494|rinfsf5|3"},
    {"BusinessKind", kNew, "DELETE FROM rmtax02", "4|_4RDNWRT|7312|rmtax02|5"},
    {"RateKind", kNew, "UPDATE rmtax01 SET tiZRtKb = 11", "-2|_4RDNWRT|6760||0"},
    {"TotalRow", kDelete, "DELETE FROM rzan040", "4|_4RDNWRT|8406|rzan040|5"},
    {"TaxLine", kDelete, "DELETE FROM rdskz01", "4|_4RDNWRT|3695|rdskz01|5"},
    {"OneRow", kDelete, "UPDATE rdskf01 SET siZgyo = 3", "-444|_4RDNWRT|3421|rdskf01|6"},
    {"TwoRows", kDelete, "UPDATE rdskf01 SET siZgyo = 4", "-444|_4RDNWRT|3339|rdskf01|6"},
    {"LineCount", kDelete, "UPDATE rdskf01 SET siZgyo = 0", "-444|_4RDNWRT|3421|rdskf01|6"},
    {"TooManyLines", kDelete, "UPDATE rdskf01 SET siZgyo = 251", "-444|_4RDNWRT|3421|rdskf01|6"},
    {"LineNumbers", kChange, "UPDATE rdskf01 SET sDgyo = '  1'", "-444|_4RDNWRT|3421|rdskf01|6"},
};

class DamageTest : public FailureTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamageTest, StopsTheNextVoucherThoughTheCachesAreWarm) {
  // Both images are filled so that the same pair serves a new voucher, a change and a removal,
  // whichever kind the case asks for.
  images = {Sale(), Stored(Sale(), 1)};
  // This write must succeed: it loads the masters, so that a refusal afterwards proves that the
  // damaged rows were not taken from memory.
  ASSERT_EQ(WriteImages(), 0);
  company.Execute(GetParam().sql);
  request.kind = GetParam().kind;
  EXPECT_EQ(Refusal(), GetParam().recorded);
}

INSTANTIATE_TEST_SUITE_P(Company, DamageTest, testing::ValuesIn(kDamages),
                         [](const auto& test) { return test.param.name; });

// Users quote the line of the error box, so each side names its own place for each master: that
// the code is missing, or that the master has changed since the voucher was checked.
TEST_F(FailureTest, EachSideReportsItsOwnMastersAtTheirOwnLines) {
  using SideDamage = void (*)(DenImageSide&);
  // The expected records are given for the debit and then the credit side. In this table the
  // credit line is the debit line plus 169, as in 2069 and 2238, so a mix-up of the sides shows in
  // the line alone.
  const struct {
    SideDamage damage;
    BySide<const char*> recorded;
  } cases[]{
      {[](DenImageSide& s) { s.sKmUcd = "9999"; },
       {"4|_4RDNWRT|2069|RMSKM01|5", "4|_4RDNWRT|2238|RMSKM01|5"}},
      {[](DenImageSide& s) { s.account.sSnNcd = "9"; },
       {"-3|_4RDNWRT|2091|RMSKM01|-1", "-3|_4RDNWRT|2260|RMSKM01|-1"}},
      {[](DenImageSide& s) { s.sHjUcd = "99"; },
       {"4|_4RDNWRT|2134|RMHJM01|5", "4|_4RDNWRT|2303|RMHJM01|5"}},
      {[](DenImageSide& s) { s.subAccount.sHjNcd = "9"; },
       {"-3|_4RDNWRT|2147|RMHJM01|-1", "-3|_4RDNWRT|2316|RMHJM01|-1"}},
      {[](DenImageSide& s) { s.sBnUcd = "99"; },
       {"4|_4RDNWRT|2173|RMBNM01|5", "4|_4RDNWRT|2342|RMBNM01|5"}},
      {[](DenImageSide& s) { s.department.sBnNcd = "9"; },
       {"-3|_4RDNWRT|2186|RMBNM01|-1", "-3|_4RDNWRT|2355|RMBNM01|-1"}},
  };
  for (const auto& [damage, recorded] : cases) {
    for (const Side side : {Side::kDebit, Side::kCredit}) {
      SCOPED_TRACE(recorded[side]);
      // The damage stays in the image after a refusal, so each round starts from a new sale;
      // otherwise an earlier fault would be reported first.
      images.newVoucher = Sale();
      damage(images.newVoucher.lines[0].sides[side]);
      EXPECT_EQ(Refusal(), recorded[side]);
    }
  }
}

// The box names the field that has changed; where several have, the first in the order that the
// master's record holds them.
TEST_F(FailureTest, AChangedMasterNamesTheFirstFieldThatChanged) {
  using LineDamage = void (*)(DenImageLine&);
  // Fields are numbered downwards from -1 in record order, so of several changes the one nearest
  // to 0 is reported: sSnUcd (-2) with tiIsSkin (-6) gives -2. The order of assignment has no
  // effect: the department case sets sBnUcd first and still expects -1 for sBnNcd.
  const struct {
    LineDamage damage;
    const char* recorded;
  } cases[]{
      {[](DenImageLine& l) { l.sides.debit.account.sSnUcd = "  9999"; },
       "-3|_4RDNWRT|2091|RMSKM01|-2"},
      {[](DenImageLine& l) { l.sides.debit.account.sKeicd = "    99"; },
       "-3|_4RDNWRT|2091|RMSKM01|-3"},
      {[](DenImageLine& l) { l.sides.debit.account.tiIsTrk = 2; }, "-3|_4RDNWRT|2091|RMSKM01|-5"},
      {[](DenImageLine& l) { l.sides.debit.account.tiIsSkin = 0; }, "-3|_4RDNWRT|2091|RMSKM01|-6"},
      {[](DenImageLine& l) {
         l.sides.debit.account.sSnUcd = "  9999";
         l.sides.debit.account.tiIsSkin = 0;
       },
       "-3|_4RDNWRT|2091|RMSKM01|-2"},
      {[](DenImageLine& l) {
         l.sides.debit.account.tiIsTrk = 2;
         l.sides.debit.account.tiIsSkin = 0;
       },
       "-3|_4RDNWRT|2091|RMSKM01|-5"},
      {[](DenImageLine& l) { l.sides.debit.subAccount.sHjUcd = "    99"; },
       "-3|_4RDNWRT|2147|RMHJM01|-2"},
      {[](DenImageLine& l) { l.sides.debit.subAccount.sSnNcd = "9"; },
       "-3|_4RDNWRT|2147|RMHJM01|-9"},
      {[](DenImageLine& l) {
         l.sides.debit.subAccount.sHjUcd = "    99";
         l.sides.debit.subAccount.sSnNcd = "9";
       },
       "-3|_4RDNWRT|2147|RMHJM01|-2"},
      {[](DenImageLine& l) { l.sides.debit.department.sBnUcd = "    99"; },
       "-3|_4RDNWRT|2186|RMBNM01|-2"},
      {[](DenImageLine& l) {
         l.sides.debit.department.sBnUcd = "    99";
         l.sides.debit.department.sBnNcd = "9";
       },
       "-3|_4RDNWRT|2186|RMBNM01|-1"},
      {[](DenImageLine& l) { l.workType.sKnUcd = "  9999"; }, "-3|_4RDNWRT|2476|RMKOS10|-2"},
      {[](DenImageLine& l) { l.vendor.sLnUcd = " 99999999"; }, "-3|_4RDNWRT|2525|RMGYS10|-2"},
  };
  for (const auto& [damage, recorded] : cases) {
    SCOPED_TRACE(recorded);
    images.newVoucher = Sale();
    damage(images.newVoucher.lines[0]);
    EXPECT_EQ(Refusal(), recorded);
  }
}

// A job site is known to users by two codes; the voucher is refused when either of them is no
// longer what its caller saw when it checked the voucher.
TEST_F(FailureTest, AJobSiteIsRefusedWhenEitherOfItsUserCodesHasChanged) {
  // In each case one code differs from the stored site and the other is right. Both expect the
  // same field number, -2, since the two codes count as one field.
  const struct {
    const char* first;
    const char* second;
  } cases[]{{" 00001002", " 00"}, {" 00001001", " 01"}};
  for (const auto& [first, second] : cases) {
    SCOPED_TRACE(std::string(first) + second);
    images.newVoucher = Sale();
    // A reference, so that the assignments below change the image that is sent and not a copy.
    Mgnb10Record& kept = images.newVoucher.lines[1].site;
    // Without these values in the sample, a case could differ in both codes, or in neither, and
    // would prove nothing about the single code.
    ASSERT_EQ(kept.sFstGnUcd.view(), " 00001001");
    ASSERT_EQ(kept.sScdGnUcd.view(), " 00");
    kept.sFstGnUcd = first;
    kept.sScdGnUcd = second;
    EXPECT_EQ(Refusal(), "-3|_4RDNWRT|2433|RMGNB10|-2");
  }
}

// Without the account, neither the image nor the master could tell how to take the voucher off
// the totals.
TEST_F(FailureTest, AnOldImageWithoutTheAccountOfARowNeedsItsMaster) {
  ASSERT_EQ(WriteNew(Sale()), 0);
  company.Execute("DELETE FROM rmskm01 WHERE sSnUcd + 0 = 4110");
  // The stored voucher is a sale but the old image is built from wages, so it holds no account
  // 4110. The engine then turns to the master, where that row has just been deleted, and stops
  // with code 4.
  images = {{}, Stored(Wages(), 1)};
  request.kind = kDelete;
  EXPECT_EQ(Refusal(), "4|_4RDNWRT|1250|RMSKM01|5");
}

TEST_F(FailureTest, ANewNameOrFundKindDoesNotStopAVoucher) {
  images.newVoucher = Wages();
  // Changes all accounts behind the image's back, but only in fields that are not compared with
  // it.
  company.Execute("UPDATE rmskm01 SET sSnNm = 'x', tiSkinKbnKr = 9, tiIsSkinCulcKr = 1");
  ASSERT_EQ(WriteImages(), 0);
  // The 9 is the kind just set in the master, so the total is filed under the master's present
  // value.
  EXPECT_THAT(Select("tiSKbn, dcHsNk", "rmsgm02"), ElementsAre("9|-500"));
}

TEST_F(FailureTest, AnImageNeedsADateAndFromOneTo250Lines) {
  images.newVoucher = Voucher({{}, {}});
  EXPECT_EQ(Refusal(), "-2|_4RDNPRE|3955||0");
  images.newVoucher = Wages();
  images.newVoucher.sDateEra = {};
  EXPECT_EQ(Refusal(), "-2|_4RDNPRE|3960||0");

  images.newVoucher = Wages();
  // Repeats the first line up to 251, one above the limit.
  images.newVoucher.lines.resize(251, Wages().lines[0]);
  EXPECT_EQ(Refusal(), "-2|_4RDNPRE|3950||0");
  // Grouping the lines checks the limit by itself and also sets an error, which must be cleared
  // before the next write.
  EXPECT_EQ(work.BuildLineGroups(images.newVoucher), -1);
  work.Error().Clear();
  // Leaves 250 lines, the largest number that is accepted.
  images.newVoucher.lines.pop_back();
  ASSERT_EQ(WriteImages(), 0);
  EXPECT_EQ(company.One("SELECT count(*), max(tiBlno), max(sDgyo) FROM rdskf01"), "250|250|250");
  // And a stored voucher of as many lines comes off again.
  ASSERT_EQ(Write(kDelete, {}, Stored(images.newVoucher, 1)), 0) << Recorded();
  EXPECT_THAT(company.Query("SELECT * FROM rdskf01"), IsEmpty());
}

TEST_F(FailureTest, ARequestThatMakesNoSenseIsRefused) {
  const struct {
    int kind;
    int destination;
    const char* recorded;
  } cases[]{{7, 0, "-2|_4RDNWRT|1095||0"},  {0, 3, "-2|_4RDNPRE|3941||0"},
            {1, 3, "-2|_4RDNWRT|1206||0"},  {3, 0, "-2|_4RDNWRT|1296||0"},
            {0, -1, "-2|_4RDNPRE|3941||0"}, {1, -1, "-2|_4RDNWRT|1206||0"},
            {0, 1, "-2|_4RDNWRT|285||0"}};  // The engine was opened for the journal.
  images.newVoucher = Wages();
  for (const auto& each : cases) {
    request.kind = static_cast<VoucherKind>(each.kind);
    request.destination = static_cast<Destination>(each.destination);
    EXPECT_EQ(Refusal(), each.recorded);
  }
  // Nor does an engine opened for the vouchers that await authorisation hold the journal's locks.
  request.kind = kNew;
  request.destination = Destination::kAwaitingAuthorisation;
  // Opening takes the destination from the request as it is now, so it has to come before the
  // request is set back to the journal.
  work.WriteDen(WriteMode::kOpen, images, request, false, false);
  request.destination = Destination::kJournal;
  EXPECT_EQ(Refusal(), "-2|_4RDNWRT|285||0");
}

TEST_F(FailureTest, NothingIsWrittenAfterAnErrorOrWithoutAConnectionOrOnceClosed) {
  images.newVoucher = Wages();
  // An error that is already set refuses the request and is itself returned: the record still
  // shows 13 and the place given here, not a new error.
  work.Error().SetError(13, {"log", 1, "file", Operation::kFileWrite});
  EXPECT_EQ(Refusal(), "13|log|1|file|102");
  connection.Close();
  EXPECT_EQ(Refusal(), "104|_4RDNWRT|204|BEGIN_TRAN|19");
  // The connection is restored first, so that the refusal below can come only from the closed
  // engine and not from a missing connection.
  Connect();
  EXPECT_EQ(work.WriteDen(WriteMode::kClose, images, request, false, false), 0);
  EXPECT_EQ(Refusal(), "-2|_4RDNWRT|285||0");
}

TEST_F(FailureTest, ABadColumnListIsShownAndReturned) {
  images.newVoucher = Wages();
  const std::vector<ExtraColumn> columns{{"note", 14, 2}};
  work.SetExtraColumns({columns, "aa"}, {});
  // Here the first flag is true: the error is shown and then cleared, so the return value is all
  // that the caller has left to learn of it.
  EXPECT_EQ(work.WriteDen(WriteMode::kWrite, images, request, true, false), 102);
  EXPECT_THAT(Log(), HasSubstr("RDSKF01"));
  EXPECT_FALSE(work.Error().HasError());
  EXPECT_THAT(Select("*", "rdskf01"), IsEmpty());
}

TEST_F(FailureTest, EachCodeIsShownInItsOwnWords) {
  const std::string place = "\r\n\r\nファイル名\t\t： CMN_FILE\\_4RDNWRT\r\n行番号\t\t： 2091";
  const std::string unexpected = "予期せぬオペレーションが実行されました。" + place;
  const std::string changed = "対象データが修正されたため処理を中断します。" + place +
                              "\r\nデータ名\t\t： RMSKM01\r\n修正対象\t\t： 貸借区分フラグ";
  const std::string gone = "対象データが既に修正または削除されています。";
  // An empty text means that no box is expected for that code.
  const std::vector<std::pair<int, std::string>> cases{
      {-1, "メモリ不足のため処理を実行できません。"},
      {-2, unexpected},
      {-3, changed},
      {-22, "既に認証付与されている伝票に対して\r\n重複して認証を行おうとしました。"},
      {-25, gone},
      {-444, gone + "\r\n\r\n修正または削除を行うタイミングにより、このメッセージが\r\n表示される場"
                    "合があります。"},
      {0, ""},
      {-4, ""},
      {-5, ""},
      {-14, ""},
      {-23, ""}};
  for (const auto& [code, text] : cases) {
    // Boxes pile up on the desktop, and the check below reads the first, so those of the previous
    // code must go.
    Desktop().boxes.clear();
    work.Error().Clear();
    work.Error().SetError(code, {"CMN_FILE\\_4RDNWRT", 2091, "RMSKM01", Operation{-4}});
    // Every code listed comes back unchanged except -23, which is returned as 10018.
    EXPECT_EQ(work.ShowError(), code == -23 ? 10018 : code);
    EXPECT_EQ(Desktop().boxes.empty() ? "" : Desktop().boxes[0].text, text);
  }
  // A change without a field ends with the data name, and each field has its label; one without a
  // label is "none".
  const std::string withoutField =
      "対象データが修正されたため処理を中断します。" + place + "\r\nデータ名\t\t： RMSKM01";
  std::vector<std::pair<int, std::string>> fields{{0, withoutField}};
  const char* const labels[]{"内部コード",           "ユーザーコード",
                             "計科目コード",         "貸借区分フラグ",
                             "登録区分フラグ",       "資金繰フラグ",
                             "資金繰区分",           "資金繰演算フラグ",
                             "総勘定科目内部コード", "なし"};
  // The labels are taken in order for the fields -1, -2 and so on: the fourth, 貸借区分フラグ, belongs to
  // -4, and the tenth, なし, to -10.
  for (int field = -1; const char* label : labels) {
    fields.emplace_back(field--, withoutField + "\r\n修正対象\t\t： " + label);
  }
  for (const auto& [field, text] : fields) {
    Desktop().boxes.clear();
    work.Error().Clear();
    work.Error().SetError(-3, {"CMN_FILE\\_4RDNWRT", 2091, "RMSKM01", Operation{field}});
    EXPECT_EQ(work.ShowError(), -3);
    ASSERT_THAT(Desktop().boxes, testing::SizeIs(1));
    EXPECT_EQ(Desktop().boxes[0].text, text);
  }
  // The log keeps the unexpected operation and the changed field. The text shared by -25 and -444
  // was shown in a box but must not be logged.
  EXPECT_THAT(Log(),
              AllOf(HasSubstr("予期せぬ"), HasSubstr("貸借区分フラグ"), Not(HasSubstr(gone))));
}

}  // namespace
}  // namespace kiv::test
