#pragma once
// The bytes of a text file decoded to UTF-8: UTF-8 (with or without its
// byte order mark), UTF-16 little or big endian (with its mark, or when
// told), Windows-1252 and Latin-1. Told by the caller, or guessed: a byte
// order mark, else UTF-8 if the bytes are valid UTF-8, else Windows-1252
// (a spreadsheet's export on Windows, "Dirección;Buzamiento" with
// accents). Every text read from then on, and so every value written back
// (CSV, JSON, SVG), is valid UTF-8. No Qt.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "PlaneFile.h"

namespace faldoran {

/// Bytes that are not text of the encoding told (invalid UTF-8, an odd
/// number of UTF-16 bytes, an unpaired surrogate); what() says where
/// (Spanish).
class ETextEncoding : public EPlaneFile {
  using EPlaneFile::EPlaneFile;
};

struct DecodedText {
  std::string text;  ///< UTF-8, without a byte order mark
  TextEncoding encoding = TextEncoding::Utf8;  ///< the one used (never Auto)
};

/// `bytes` decoded as `encoding` says (Auto: guessed as above). A byte
/// order mark that contradicts the encoding told is refused; a mark of the
/// encoding told is dropped.
DecodedText DecodeText(std::string_view bytes, TextEncoding encoding = TextEncoding::Auto);

/// Whether `bytes` are valid UTF-8 (no overlong forms, no surrogates,
/// nothing beyond U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

/// The encoding's name as the CLI takes it ("utf-8", "utf-8-bom",
/// "utf-16le", "utf-16be", "windows-1252", "latin-1", "auto"); and back,
/// in any case, with the usual aliases (utf8, cp1252, iso-8859-1, latin1).
const char* TextEncodingWord(TextEncoding encoding);
std::optional<TextEncoding> TextEncodingOfWord(std::string_view word);

}  // namespace faldoran
