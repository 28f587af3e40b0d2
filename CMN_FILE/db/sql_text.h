#pragma once

#include <string>
#include <string_view>

#include "CMN_FILE/text/cp932.h"

// The only two ways in which a text from outside may enter a statement.
namespace kiv {

inline std::string SqlLiteral(std::string_view text) { return Enclose(text, '\'', '\''); }

inline std::string SqlName(std::string_view name) { return Enclose(name, '[', ']'); }

/// "[dbo].[name]"
inline std::string SqlTable(std::string_view name) { return "[dbo]." + SqlName(name); }

}  // namespace kiv
