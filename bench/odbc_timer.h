#pragma once

namespace kiv::bench {

/// What the loaded library has asked of the driver manager so far.
struct OdbcUse {
  double seconds = 0;
  long statements = 0;
};

OdbcUse OdbcUseSoFar();

/// The transactions that the loaded library has committed since the count was reset, in this
/// process and in the processes that it has started since then.
long CommitsSoFar();
void ResetCommits();

}  // namespace kiv::bench
