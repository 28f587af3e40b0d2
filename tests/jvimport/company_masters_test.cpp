/*
 * Imports four lines in one file after taking the rate from tax class 1, and compares the gross,
 * net and calculation columns of the journal with one expected row for each line.
 */
#include "tests/jvimport/import_fixture.h"

// Whole imports into a company whose masters differ from the sample's.
namespace kiv::test {
namespace {

using testing::IsEmpty;

TEST(Import, ATaxableClassWithoutARateTakesNoTaxWhateverTheTaxField) {
  Importer importer;
  importer.company.Execute("UPDATE rmtax01 SET tiZRtKb = 0 WHERE tiZKbn = 1");
  const struct {
    Changes debit;
    const char* grossNetAndCalculation;
  } cases[] = {
      {{{kDrAccount, "6110"}, {kDrTax, "99"}}, "1000|1000|1"},
      {{{kDrAccount, "6110"}, {kDrIncluded, "1"}}, "1000|1000|2"},
      {{{kDrAccount, "6110"}, {kDrIncluded, "1"}, {kDrTax, "7"}}, "1000|1000|2"},
      // A class with a rate still takes its tax.
      {{{kDrAccount, "6120"}, {kDrIncluded, "1"}, {kDrTax, "80"}}, "1000|920|2"},
  };
  std::string file;
  Rows expected;
  // A copy, because the credit amount is added to the changes of each case.
  for (auto c : cases) {
    c.debit.emplace_back(kCrAmount, "1000");
    file += Line(c.debit);
    expected.push_back(c.grossNetAndCalculation);
  }
  ASSERT_EQ(importer.Import(file), JVIMPORT_OK);
  EXPECT_EQ(importer.LogFile(".001"), "");
  EXPECT_EQ(importer.Journal("dcKinKrKm, dcKinKrNk, tiZeiKr"), expected);
  // Only the last line carries tax, 80 out of 1000, which leaves 920 net. The tax fields 99 and 7
  // on the class without a rate add no row here.
  EXPECT_EQ(importer.company.One("SELECT count(*) FROM rdskz01"), "1");
  EXPECT_THAT(FindInconsistencies(importer.company), IsEmpty());
}

}  // namespace
}  // namespace kiv::test
