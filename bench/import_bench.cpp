// Imports generated vouchers through the export, and compares the figures with their bars.

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <thread>

#include "bench/odbc_timer.h"
#include "tests/jvimport/import_fixture.h"
#include "tests/support/processes.h"

namespace kiv::bench {
namespace {

constexpr int kFewSites = 20;
constexpr int kManySites = 20'000;
constexpr int kFirstSite = 100'000;

/// What one generated voucher calls for, once the import's caches are filled.
constexpr int kStatementsCalledFor = 4     // whether each account has sub-accounts
                                     + 24  // table locks
                                     + 14  // settings, counters, tax accounts, common job site
                                     + 16  // its distinct masters, read afresh
                                     + 12  // three journal rows and three tax lines
                                     + 8   // information records and the counter
                                     + 14  // seven balances
                                     + 8   // four fund totals
                                     + 4;  // one tax total, and the class read for both tables

constexpr char kHeading[] = "%8s %9s %11s %19s %9s %10s %8s\n";
constexpr char kRow[] = "%8d %9d %11.0f %19.1f %9.1f %10.1f %8.1f\n";

struct Run {
  double PerVoucher() const { return seconds / vouchers; }

  int vouchers;
  double seconds;
  OdbcUse odbc;
  double peakMegabytes;
};

void Generate(const test::Importer& importer, int vouchers, int sites) {
  importer.company.Execute("WITH RECURSIVE n(i) AS (SELECT " + std::to_string(kFirstSite) +
                           " UNION ALL SELECT i + 1 FROM n LIMIT " + std::to_string(sites) +
                           ") INSERT INTO rmgnb10 (sGnNcd, sFstGnUcd, sScdGnUcd)"
                           " SELECT printf('%12d', i), printf(' %08d', i), ' 00' FROM n");
  std::ofstream file(importer.importFile, std::ios::binary);
  for (int i = 0; i < vouchers; ++i) {
    file << test::TaxedVoucher(i, std::to_string(kFirstSite + i % sites) + "-0");
  }
}

/// Ends the calling child with the bench, which would otherwise leave it importing into a company
/// that is about to be removed.
void EndWithParent(pid_t parent) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != parent) _exit(1);
}

/// Shows how far the import in `child` has come while waiting for it as test::Succeeded does: on a
/// terminal every second, on a line above the library's own counter, and otherwise on a line of its
/// own every half minute. The count is of the transactions that the import has committed, one for
/// each voucher.
bool WaitShowingProgress(pid_t child, int vouchers, int sites) {
  using namespace std::chrono_literals;
  constexpr int kSecondsBetweenLines = 30;
  constexpr char kToLineAbove[] = "\x1B[A\r";
  constexpr char kEraseLine[] = "\x1B[K";
  const bool onTerminal = isatty(STDERR_FILENO) != 0;
  const auto start = std::chrono::steady_clock::now();
  const auto show = [&](const char* before) {
    const long done = CommitsSoFar();
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    std::fprintf(stderr, "%s%ld of %d vouchers written, %.0f a second, %d job sites%s\n", before,
                 done, vouchers, static_cast<double>(done) / taken.count(), sites,
                 onTerminal ? kEraseLine : "");
  };
  // The line that the terminal shows is kept free for it.
  if (onTerminal) std::fputs("\n", stderr);
  int status = 0;
  pid_t ended = 0;
  for (int second = 1; (ended = waitpid(child, &status, WNOHANG)) == 0; ++second) {
    std::this_thread::sleep_for(1s);
    if (onTerminal) {
      show(kToLineAbove);
    } else if (second % kSecondsBetweenLines == 0) {
      show("");
    }
  }
  if (onTerminal) std::fprintf(stderr, "\r%s%s%s", kEraseLine, kToLineAbove, kEraseLine);
  return ended == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// Each import has a process of its own, so that the peak memory is its own too.
Run Measure(int vouchers, int sites) {
  static auto* shared = static_cast<Run*>(
      mmap(nullptr, sizeof(Run), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  test::Importer importer;
  const pid_t parent = getpid();
  const auto generate = [&] {
    EndWithParent(parent);
    Generate(importer, vouchers, sites);
    return true;
  };
  const auto import = [&] {
    EndWithParent(parent);
    const auto start = std::chrono::steady_clock::now();
    const int code = importer.Call();
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    *shared = {vouchers, taken.count(), OdbcUseSoFar(),
               static_cast<double>(usage.ru_maxrss) / 1024};
    return code == JVIMPORT_OK && importer.Counts() == std::to_string(3 * vouchers) + "/0";
  };
  if (!test::Succeeded(test::StartProcess(generate))) throw std::runtime_error("generating failed");
  ResetCommits();
  if (!WaitShowingProgress(test::StartProcess(import), vouchers, sites)) {
    throw std::runtime_error("the import failed");
  }
  const Run run = *shared;
  std::printf(kRow, vouchers, sites, vouchers / run.seconds,
              static_cast<double>(run.odbc.statements) / vouchers, run.seconds, run.odbc.seconds,
              run.peakMegabytes);
  std::fflush(stdout);
  return run;
}

bool Compare(const char* figure, double value, double bar) {
  std::printf("%-52s %7.2f  at most %6.2f  %s\n", figure, value, bar,
              value <= bar ? "met" : "MISSED");
  return value <= bar;
}

bool RunAll() {
  std::printf(kHeading, "vouchers", "job sites", "vouchers/s", "statements/voucher", "import s",
              "in ODBC s", "peak MB");
  std::fflush(stdout);
  const Run small = Measure(2'000, kFewSites);
  const Run medium = Measure(10'000, kFewSites);
  const Run large = Measure(50'000, kFewSites);
  const Run fewSites = Measure(kManySites, kFewSites);
  const Run manySites = Measure(kManySites, kManySites);
  const double statements = static_cast<double>(large.odbc.statements - small.odbc.statements) /
                            (large.vouchers - small.vouchers);
  std::puts(
      "\n"
      "import s is the whole call in seconds, in ODBC s the part of it spent in ODBC calls, and\n"
      "peak MB the most memory that the importing process held. The limits below are the\n"
      "project's aims for the import: its work outside ODBC adds at most a quarter to the time\n"
      "in ODBC; a voucher takes at most a fifth longer in a file of 50,000 than in one of\n"
      "2,000, and with 20,000 job sites than with 20; 50,000 vouchers take at most 8 MB more\n"
      "memory than 2,000; and each further voucher sends no more statements than the ones it\n"
      "calls for, as counted in bench/import_bench.cpp.\n");
  const bool met[] = {
      Compare("whole import / time inside ODBC, 10,000 vouchers",
              medium.seconds / medium.odbc.seconds, 1.25),
      Compare("time per voucher, 50,000 vouchers / 2,000", large.PerVoucher() / small.PerVoucher(),
              1.2),
      Compare("time per voucher, 20,000 job sites / 20",
              manySites.PerVoucher() / fewSites.PerVoucher(), 1.2),
      Compare("peak MB, 50,000 vouchers less 2,000", large.peakMegabytes - small.peakMegabytes, 8),
      Compare("statements for each further voucher", statements, kStatementsCalledFor)};
  return std::ranges::all_of(met, std::identity());
}

}  // namespace
}  // namespace kiv::bench

int main() { return kiv::bench::RunAll() ? 0 : 1; }
