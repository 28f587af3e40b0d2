#include "tests/jvimport/import_fixture.h"

namespace kiv::test {
namespace {

TEST_F(ImportTest, ASiteCodeIsSplitAtItsLastHyphenWhereverThatStands) {
  // A site whose code begins with a character of two bytes, the second of which is a lead byte.
  company.Execute("UPDATE rmgnb10 SET sFstGnUcd = ' 東' WHERE sGnNcd + 0 = 404");
  const struct {
    const char* site;
    const char* internalCode;
  } cases[] = {{"-", "400"}, {"東ｰ0", "404"}, {"00001234-5", "403"}};
  std::string file;
  Rows expected;
  for (const auto& c : cases) {
    file += Line({{kSite, c.site}});
    expected.push_back(c.internalCode);
  }
  ASSERT_EQ(Import(file), JVIMPORT_OK);
  EXPECT_EQ(LogFile(".001"), "");
  EXPECT_EQ(Journal("sGnNcd + 0"), expected);
}

}  // namespace
}  // namespace kiv::test
