/*
 * Turns strings and doubles into complete JSON tokens, quotes included, that callers join into
 * their output unchanged.
 */
#include "JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace faldoran::cli {

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", u);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + '"';
}

std::string JsonNumber(double v) {
  // Tested first because to_chars would write inf or nan.
  if (!std::isfinite(v)) return "null";
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 17);
  return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

}  // namespace faldoran::cli
