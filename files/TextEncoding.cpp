#include "TextEncoding.h"

#include <cctype>
#include <cstdint>
#include <cstring>

namespace faldoran {

namespace {

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The length of the valid UTF-8 sequence at `i`, or 0.
std::size_t Utf8SequenceAt(std::string_view b, std::size_t i) {
  const auto at = [&b](std::size_t k) { return static_cast<unsigned char>(b[k]); };
  const unsigned char c = at(i);
  if (c < 0x80) return 1;
  std::size_t n;
  char32_t v;
  if (c >= 0xC2 && c <= 0xDF) n = 2, v = c & 0x1F;
  else if (c >= 0xE0 && c <= 0xEF) n = 3, v = c & 0x0F;
  else if (c >= 0xF0 && c <= 0xF4) n = 4, v = c & 0x07;
  else return 0;
  if (i + n > b.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((at(i + k) & 0xC0) != 0x80) return 0;
    v = (v << 6) | (at(i + k) & 0x3F);
  }
  if ((n == 3 && v < 0x800) || (n == 4 && (v < 0x10000 || v > 0x10FFFF)) || (v >= 0xD800 && v <= 0xDFFF)) return 0;
  return n;
}

// The line (1-based) of byte `at` of UTF-8 or single-byte text.
std::size_t LineOfByte(std::string_view b, std::size_t at) {
  std::size_t line = 1;
  for (std::size_t i = 0; i < at && i < b.size(); ++i)
    if (b[i] == '\n' || (b[i] == '\r' && (i + 1 >= b.size() || b[i + 1] != '\n'))) ++line;
  return line;
}

std::string Hex(unsigned char c) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  return std::string("0x") + kDigits[c >> 4] + kDigits[c & 0xF];
}

std::string FromUtf8(std::string_view b) {
  for (std::size_t i = 0; i < b.size();) {
    const std::size_t n = Utf8SequenceAt(b, i);
    if (n == 0)
      throw ETextEncoding("el archivo no es UTF-8 válido: byte " + Hex(static_cast<unsigned char>(b[i])) +
                          " en la línea " + std::to_string(LineOfByte(b, i)) +
                          " (indique la codificación, p. ej. windows-1252)");
    i += n;
  }
  return std::string(b);
}

// Windows-1252's characters of 0x80 to 0x9F (0: undefined there, taken as
// the C1 control of that code, as Latin-1 has it).
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

std::string FromSingleByte(std::string_view b, bool cp1252) {
  std::string out;
  out.reserve(b.size() + b.size() / 8);
  for (const char ch : b) {
    const auto c = static_cast<unsigned char>(ch);
    char32_t u = c;
    if (cp1252 && c >= 0x80 && c <= 0x9F && kCp1252High[c - 0x80] != 0) u = kCp1252High[c - 0x80];
    AppendUtf8(out, u);
  }
  return out;
}

std::string FromUtf16(std::string_view b, bool little) {
  if (b.size() % 2 != 0) throw ETextEncoding("el archivo no es UTF-16 válido: tiene un número impar de bytes");
  std::string out;
  out.reserve(b.size() / 2);
  const auto unit = [&](std::size_t i) -> char16_t {
    const auto lo = static_cast<unsigned char>(b[little ? i : i + 1]);
    const auto hi = static_cast<unsigned char>(b[little ? i + 1 : i]);
    return static_cast<char16_t>(hi << 8 | lo);
  };
  std::size_t line = 1;
  for (std::size_t i = 0; i < b.size(); i += 2) {
    const char16_t u = unit(i);
    if (u == '\n') ++line;
    if (u >= 0xD800 && u <= 0xDBFF && i + 2 < b.size()) {
      const char16_t v = unit(i + 2);
      if (v >= 0xDC00 && v <= 0xDFFF) {
        AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (v - 0xDC00));
        i += 2;
        continue;
      }
    }
    if (u >= 0xD800 && u <= 0xDFFF)
      throw ETextEncoding("el archivo no es UTF-16 válido: un sustituto sin pareja en la línea " +
                          std::to_string(line));
    AppendUtf8(out, u);
  }
  return out;
}

bool StartsWith(std::string_view b, std::string_view prefix) { return b.substr(0, prefix.size()) == prefix; }

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LEBom = "\xFF\xFE";
constexpr std::string_view kUtf16BEBom = "\xFE\xFF";

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    // A run of ASCII eight bytes at a time (no byte with its high bit set).
    std::uint64_t eight = 0;
    if (i + 8 <= bytes.size() && (std::memcpy(&eight, bytes.data() + i, 8), (eight & 0x8080808080808080u) == 0)) {
      i += 8;
      continue;
    }
    const std::size_t n = Utf8SequenceAt(bytes, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

DecodedText DecodeText(std::string_view b, TextEncoding encoding) {
  const bool utf8Bom = StartsWith(b, kUtf8Bom);
  const bool le = !utf8Bom && StartsWith(b, kUtf16LEBom);
  const bool be = !utf8Bom && StartsWith(b, kUtf16BEBom);
  const auto contradicts = [&](const char* told) {
    const char* found = utf8Bom ? "UTF-8" : le ? "UTF-16LE" : "UTF-16BE";
    return ETextEncoding(std::string("el archivo empieza con la marca de ") + found + " y se indicó " + told);
  };
  switch (encoding) {
    case TextEncoding::Auto:
      if (utf8Bom) return {FromUtf8(b.substr(3)), TextEncoding::Utf8Bom};
      if (le) return {FromUtf16(b.substr(2), true), TextEncoding::Utf16LE};
      if (be) return {FromUtf16(b.substr(2), false), TextEncoding::Utf16BE};
      if (IsValidUtf8(b)) return {std::string(b), TextEncoding::Utf8};
      return {FromSingleByte(b, true), TextEncoding::Windows1252};
    case TextEncoding::Utf8:
    case TextEncoding::Utf8Bom:
      if (le || be) throw contradicts("UTF-8");
      return {FromUtf8(utf8Bom ? b.substr(3) : b), utf8Bom ? TextEncoding::Utf8Bom : TextEncoding::Utf8};
    case TextEncoding::Utf16LE:
      if (utf8Bom || be) throw contradicts("UTF-16LE");
      return {FromUtf16(le ? b.substr(2) : b, true), TextEncoding::Utf16LE};
    case TextEncoding::Utf16BE:
      if (utf8Bom || le) throw contradicts("UTF-16BE");
      return {FromUtf16(be ? b.substr(2) : b, false), TextEncoding::Utf16BE};
    case TextEncoding::Windows1252:
      return {FromSingleByte(b, true), TextEncoding::Windows1252};
    case TextEncoding::Latin1:
      return {FromSingleByte(b, false), TextEncoding::Latin1};
  }
  return {std::string(b), TextEncoding::Utf8};
}

const char* TextEncodingWord(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Auto: return "auto";
    case TextEncoding::Utf8: return "utf-8";
    case TextEncoding::Utf8Bom: return "utf-8-bom";
    case TextEncoding::Utf16LE: return "utf-16le";
    case TextEncoding::Utf16BE: return "utf-16be";
    case TextEncoding::Windows1252: return "windows-1252";
    case TextEncoding::Latin1: return "latin-1";
  }
  return "";
}

std::optional<TextEncoding> TextEncodingOfWord(std::string_view word) {
  std::string w;
  for (const char c : word)
    if (c != '-' && c != '_' && c != ' ') w += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (w == "auto") return TextEncoding::Auto;
  if (w == "utf8") return TextEncoding::Utf8;
  if (w == "utf8bom" || w == "utf8sig") return TextEncoding::Utf8Bom;
  if (w == "utf16le" || w == "utf16") return TextEncoding::Utf16LE;
  if (w == "utf16be") return TextEncoding::Utf16BE;
  if (w == "windows1252" || w == "cp1252" || w == "ansi") return TextEncoding::Windows1252;
  if (w == "latin1" || w == "iso88591" || w == "l1") return TextEncoding::Latin1;
  return std::nullopt;
}

}  // namespace faldoran
