#include "JsonWriter.h"

#include <QString>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace faldoran::cli {

std::string JsonString(std::string_view text) {
  // Qt's decoder replaces each invalid sequence (a stray byte, an overlong
  // form, a surrogate) by U+FFFD; its encoder then gives valid UTF-8 back.
  const QByteArray valid = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUtf8();
  std::string out = "\"";
  out.reserve(static_cast<std::size_t>(valid.size()) + 2);
  for (const char c : valid) {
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
  if (!std::isfinite(v)) return "null";
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 17);
  return ec == std::errc() ? std::string(buf, end) : std::string("null");
}

void JsonWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (open_.empty()) {
    if (!text_.empty()) throw std::logic_error("JsonWriter: a second value at the top");
    return;
  }
  if (open_.back()) text_ += ", ";
  open_.back() = true;
}

JsonWriter& JsonWriter::BeginObject() {
  BeforeValue();
  text_ += '{';
  open_.push_back(false);
  return *this;
}

JsonWriter& JsonWriter::EndObject() {
  if (open_.empty() || afterKey_) throw std::logic_error("JsonWriter: no object to close");
  open_.pop_back();
  text_ += '}';
  return *this;
}

JsonWriter& JsonWriter::BeginArray() {
  BeforeValue();
  text_ += '[';
  open_.push_back(false);
  return *this;
}

JsonWriter& JsonWriter::EndArray() {
  if (open_.empty() || afterKey_) throw std::logic_error("JsonWriter: no array to close");
  open_.pop_back();
  text_ += ']';
  return *this;
}

JsonWriter& JsonWriter::Key(std::string_view name) {
  if (open_.empty() || afterKey_) throw std::logic_error("JsonWriter: a key outside an object");
  if (open_.back()) text_ += ", ";
  open_.back() = true;
  text_ += JsonString(name);
  text_ += ": ";
  afterKey_ = true;
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view text) {
  BeforeValue();
  text_ += JsonString(text);
  return *this;
}

JsonWriter& JsonWriter::Number(double v) {
  BeforeValue();
  text_ += JsonNumber(v);
  return *this;
}

JsonWriter& JsonWriter::NumberText(std::string_view digits) {
  BeforeValue();
  text_ += digits;
  return *this;
}

JsonWriter& JsonWriter::Integer(long long v) {
  BeforeValue();
  text_ += std::to_string(v);
  return *this;
}

JsonWriter& JsonWriter::Unsigned(std::uint64_t v) {
  BeforeValue();
  text_ += std::to_string(v);
  return *this;
}

JsonWriter& JsonWriter::Null() {
  BeforeValue();
  text_ += "null";
  return *this;
}

}  // namespace faldoran::cli
