#pragma once

namespace kiv::bench {

/// What the loaded library has asked of the driver manager so far.
struct OdbcUse {
  double seconds = 0;
  long statements = 0;
};

OdbcUse OdbcUseSoFar();

}  // namespace kiv::bench
