#include "tests/jvimport/import_fixture.h"

namespace kiv::test {
namespace {

TEST_F(ImportTest, ASiteCodeIsSplitAtItsLastHyphenWhereverThatStands) {
  // A site whose code begins with a character of two bytes, the second of which is a lead byte.
  company.Execute("UPDATE rmgnb10 SET sFstGnUcd = ' 東' WHERE sGnNcd + 0 = 404");
  ExpectJournal(*this, "sGnNcd + 0",
                {{Line({{kSite, "-"}}), "400"},
                 {Line({{kSite, "東ｰ0"}}), "404"},
                 {Line({{kSite, "00001234-5"}}), "403"}});
}

}  // namespace
}  // namespace kiv::test
