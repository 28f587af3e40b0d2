#pragma once

#include <optional>
#include <string_view>

#include "CMN_FILE/records/read_context.h"

// Each counts without locks under a filter that may be empty. The count is 0 after a failure.
namespace kiv {

/// The two differ only in the line that they record.
DbStatus CountTableRows(std::string_view table, int& count, std::string_view filter,
                        const ReadContext& context);
DbStatus CountNamedTableRows(std::string_view table, int& count, std::string_view filter,
                             const ReadContext& context);

// True when counted.
bool CountBnm01Rows(int& count, std::string_view filter, const ReadContext& context);
bool CountGnb10Rows(int& count, std::string_view filter, const ReadContext& context);
bool CountKos10Rows(int& count, std::string_view filter, const ReadContext& context);
bool CountGys10Rows(int& count, std::string_view filter, const ReadContext& context);
bool CountUsersRows(int& count, std::string_view filter, const ReadContext& context);

/// Without a filter it counts the sub-accounts of the account with that internal code; of every
/// account when the code is empty; and with no code, of the accounts that have more than the common
/// one.
bool CountHjm01Rows(std::optional<std::string_view> account, int& count, std::string_view filter,
                    const ReadContext& context);

// Whether there is more than one row; nothing when they could not be counted.
std::optional<bool> IsBnm01Multiple(const ReadContext& context);
std::optional<bool> IsHjm01Multiple(std::optional<std::string_view> account,
                                    const ReadContext& context);

}  // namespace kiv
