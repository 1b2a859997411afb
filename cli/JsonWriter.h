#pragma once
// faldoran-cli's JSON: one writer for every run's summary. It places the
// separators itself (", " between members, ": " after a key), so that a
// summary is assembled member by member instead of spliced as text, and it
// writes only valid UTF-8: strings are decoded by Qt's UTF-8 codec, which
// turns every byte that is not UTF-8 into U+FFFD. Numbers keep the CLI's
// own format (17 significant digits, "." always; null where not finite).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace faldoran::cli {

class JsonWriter {
 public:
  /// Opens an object or an array (as a value: after a key, in an array or
  /// at the top).
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();

  /// The key of the next member of the open object.
  JsonWriter& Key(std::string_view name);

  JsonWriter& String(std::string_view text);
  /// 17 significant digits; null where `v` is not finite (JSON has no NaN
  /// and no infinity: an undefined or unbounded value).
  JsonWriter& Number(double v);
  /// A number written as given (a value the caller formats itself, such
  /// as the confidence level "0.95").
  JsonWriter& NumberText(std::string_view digits);
  JsonWriter& Integer(long long v);
  JsonWriter& Unsigned(std::uint64_t v);
  JsonWriter& Null();

  /// The text so far; a whole document once every object is closed.
  const std::string& Text() const { return text_; }
  /// Whether every object and array opened has been closed.
  bool Complete() const { return open_.empty() && !text_.empty(); }

 private:
  void BeforeValue();
  std::string text_;
  // For each open object or array: whether a member or item was written.
  std::vector<bool> open_;
  bool afterKey_ = false;
};

/// A JSON string (with its quotes) of `text`: quotes, backslashes and
/// control characters escaped, bytes that are not UTF-8 as U+FFFD.
std::string JsonString(std::string_view text);

/// A JSON number as JsonWriter::Number writes it.
std::string JsonNumber(double v);

}  // namespace faldoran::cli
