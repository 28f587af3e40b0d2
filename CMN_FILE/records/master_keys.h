#pragma once

namespace kiv {

/// The key kinds that the code masters share; sub-accounts have only the first.
inline constexpr int kKeyInternalCode = 0;
inline constexpr int kKeyUserCode = 1;

/// The user code of the common row, which stands for "none" in a master with six-place codes.
inline constexpr char kCommonCode[] = "000000";

/// Which of its two codes names a master row.
enum class CodeKind { kUser = 0, kInternal = 1 };

}  // namespace kiv
