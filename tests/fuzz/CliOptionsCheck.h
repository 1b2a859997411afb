#pragma once
// The property every command line must keep in faldoran-cli's option
// parser, shared by its fuzz target and the corpus replay test: the words
// (one a line of the input) are parsed or refused with UsageError, never
// another exception; what is parsed is within the options' ranges and
// parses again to the same options.

#include <string>
#include <string_view>
#include <vector>

#include "CliOptions.h"

namespace faldoran::testing {

/// The words of a command line, one a line of `bytes`.
inline std::vector<std::string> CommandWords(std::string_view bytes) {
  std::vector<std::string> words;
  for (std::size_t start = 0; start < bytes.size();) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    words.emplace_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

/// Empty when the parser behaved on the words of `bytes`, else what went
/// wrong. Any exception other than UsageError escapes to the caller.
inline std::string CheckCliParser(std::string_view bytes) {
  const std::vector<std::string> words = CommandWords(bytes);
  (void)cli::LanguageOfArguments(words);
  cli::CliOptions o;
  try {
    o = cli::ParseCliOptions(words);
  } catch (const cli::UsageError& e) {
    if (std::string_view(e.what()).empty()) return "a usage error without a message";
    return {};
  }
  if (o.help) return {};
  if (!(o.step.Degrees() >= 0.01 && o.step.Degrees() <= 10)) return "a step outside [0.01, 10]";
  if (o.pictureSize < cli::kMinPictureSize || o.pictureSize > cli::kMaxPictureSize) return "a picture size out of range";
  if (o.planesFile.empty() && o.faultsFile.empty() && (o.wrapAzimuths || o.notation || !o.columns.empty()))
    return "a planes file's option without a planes file";
  for (const std::string& c : o.columns)
    if (c.empty()) return "an empty column name";
  const cli::CliOptions again = cli::ParseCliOptions(words);
  if (again.step != o.step || again.planesFile != o.planesFile || again.columns != o.columns ||
      again.wrapAzimuths != o.wrapAzimuths || again.settings.size() != o.settings.size())
    return "parsing again gives other options";
  return {};
}

}  // namespace faldoran::testing
