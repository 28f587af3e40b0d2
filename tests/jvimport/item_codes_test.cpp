#include "tests/jvimport/import_fixture.h"

namespace kiv::test {
namespace {

TEST_F(ImportTest, ASiteCodeIsSplitAtItsLastHyphenWhereverThatStands) {
  // A site whose code begins with a character of two bytes, the second of which is a lead byte.
  company.Execute("UPDATE rmgnb10 SET sFstGnUcd = ' 東' WHERE sGnNcd + 0 = 404");
  // Codes that hold a hyphen of either kind themselves.
  company.Execute("UPDATE rmgnb10 SET sFstGnUcd = ' A-1' WHERE sGnNcd + 0 = 401");
  company.Execute("UPDATE rmgnb10 SET sFstGnUcd = ' B-2ｰ3' WHERE sGnNcd + 0 = 402");
  ExpectJournal(*this, "sGnNcd + 0",
                {{Line({{kSite, "-"}}), "400"},
                 {Line({{kSite, "東ｰ0"}}), "404"},
                 {Line({{kSite, "00001234-5"}}), "403"},
                 {Line({{kSite, "A-1ｰ0"}}), "401"},
                 {Line({{kSite, "B-2ｰ3-1"}}), "402"}});
}

}  // namespace
}  // namespace kiv::test
