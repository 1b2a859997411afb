#pragma once
// The pieces of faldoran-cli's JSON output shared by its runs.

#include <string>

namespace faldoran::cli {

/// A JSON string: quotes, backslashes and control characters escaped, the
/// rest (UTF-8) as it is.
std::string JsonString(const std::string& text);

/// A JSON number with 17 significant digits ("." always), or null where
/// the value is not finite (JSON has no NaN and no infinity: an undefined
/// or unbounded value).
std::string JsonNumber(double v);

}  // namespace faldoran::cli
