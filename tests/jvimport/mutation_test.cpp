// usage: mutation_test [MUTATED_LINES [SEED]]

#include <random>
#include <sstream>

#include "tests/jvimport/import_fixture.h"

namespace kiv::test {
namespace {

using namespace std::string_literals;

#ifdef KIV_SANITIZED
long linesToMutate = 200;
#else
long linesToMutate = 600;
#endif
unsigned long seed = 1;

class Mutator {
 public:
  /// Vouchers with about a third of their lines damaged, after a first one that is sound.
  std::string NextFile() {
    std::string file = Line();
    for (int i = 0; i < 60; ++i) {
      std::istringstream voucher(Cp932(Pick(seeds_)));
      for (std::string line; std::getline(voucher, line);) {
        line += '\n';
        if (Below(3) == 0) Damage(line);
        file += line;
      }
    }
    return file;
  }

  long MutatedLines() const { return mutatedLines_; }

 private:
  std::size_t Below(std::size_t limit) { return random_() % limit; }
  const std::string& Pick(const Rows& texts) { return texts[Below(texts.size())]; }

  void Damage(std::string& line) {
    ++mutatedLines_;
    do {
      const std::size_t at = Below(line.size() + 1);
      const std::size_t field = line.find(',', at) + 1;
      switch (Below(6)) {
        case 0: line.replace(at, 1, 1, static_cast<char>(random_())); break;
        case 1: line.erase(at, Below(12)); break;
        case 2: line.insert(at, Pick(tokens_)); break;
        case 3: line.insert(at, line.substr(Below(line.size() + 1))); break;
        default: line.replace(field, line.find(',', field) - field, Pick(tokens_));
      }
    } while (Below(3) == 0);
  }

  // clang-format off
  const Rows tokens_{
      "", " ", "*", ",", "\"", "\"\"", "'", "-", ".", "\r", "\n", "\0"s, "\x1A", "\x81", "\x81\x40",
      "\xB0", "\x83\x7C", "\xFF", "%s%n", "0", "1", "2", "3", "4", "5", "-1", "10", "12", "99",
      "0.5", "1e9", "1410", "2310", "4110", "99999999999", "-9999999999", "1001-1", "250331",
      std::string(2100, '9')};
  // clang-format on
  const Rows seeds_{
      TaxedVoucher(7), Line({{kText, "\"賃金, \"\"表\"\"\""}, {kDrAmount, "\"1,000\""}}),
      Line({{kDrAccount, "1210"}, {kCrAccount, "4110"}, {kCrIncluded, "1"}, {kSite, "1234ｰ5"}}),
      Line({{kForm, "1"},
            {kFixedDepartment, "1"},
            {kDrDepartment, "20"},
            {kDrAccount, "1120"},
            {kDrAmount, "3000"},
            {kCrAccount, "2210"},
            {kSite, "2001-0"}}) +
          NextLine({{kCrAccount, "1220"}, {kCrAmount, "2000"}, {kSite, "2001-0"}})};
  std::mt19937 random_{seed};
  long mutatedLines_ = 0;
};

/// The lines of a file, each with CR LF as its end.
Rows LinesOf(std::string bytes) {
  if (bytes.ends_with('\x1A')) bytes.pop_back();
  Rows lines;
  std::istringstream stream(bytes);
  for (std::string line; std::getline(stream, line);) {
    if (!stream.eof() && line.ends_with('\r')) line.pop_back();
    lines.push_back(line + "\r\n");
  }
  return lines;
}

Rows Sorted(Rows lines) {
  std::ranges::sort(lines);
  return lines;
}

TEST(Mutations, EveryLineIsAcceptedOrRejectedAndRejectedOnesChangeNothing) {
  long accepted = 0;
  long rejected = 0;
  Mutator mutator;
  while (mutator.MutatedLines() < linesToMutate) {
    SCOPED_TRACE("after " + std::to_string(mutator.MutatedLines()) + " mutated lines");
    const std::string file = mutator.NextFile();
    Importer importer;
    // With every business kind registered, no line may stop the import.
    importer.company.Execute("INSERT INTO rmtax02 (tiZKbn, tiJKbn) VALUES (2, 0)");
    ASSERT_EQ(importer.ImportBytes(file), JVIMPORT_OK) << importer.ErrorLog();

    const std::string acceptedBytes = importer.dir.Read("log.002");
    const std::string rejectedBytes = importer.dir.Read("log.003");
    const auto good = std::ssize(LinesOf(acceptedBytes));
    const auto bad = std::ssize(LinesOf(rejectedBytes));
    ASSERT_EQ(importer.Counts(), std::to_string(good) + "/" + std::to_string(bad));
    ASSERT_EQ(Sorted(LinesOf(acceptedBytes + rejectedBytes)), Sorted(LinesOf(file)));
    ASSERT_THAT(FindInconsistencies(importer.company), testing::IsEmpty());
    accepted += good;
    rejected += bad;

    // The accepted lines alone must give the same books.
    Importer clean;
    clean.company.Execute("INSERT INTO rmtax02 (tiZKbn, tiJKbn) VALUES (2, 0)");
    ASSERT_EQ(clean.ImportBytes(acceptedBytes), JVIMPORT_OK);
    for (const Importer* each : {&importer, &clean}) {
      each->company.Execute(
          "UPDATE rdskf01 SET sNdate = '', sNtime = '', sEdate = '', sEtime = ''");
    }
    ASSERT_EQ(importer.company.Dump(), clean.company.Dump());
  }
  std::printf("%ld lines mutated; %ld accepted, %ld rejected\n", mutator.MutatedLines(), accepted,
              rejected);
}

}  // namespace
}  // namespace kiv::test

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc > 1) kiv::test::linesToMutate = std::stol(argv[1]);
  if (argc > 2) kiv::test::seed = std::stoul(argv[2]);
  return RUN_ALL_TESTS();
}
