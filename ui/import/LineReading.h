#pragma once
// Sets of lines (lineations, striae, fold axes) read from a text, and the
// decoding of a text's bytes: the glue of the program until the planes
// reader reads lines itself (PlaneReadOptions::kind). One line a row, its
// trend (degrees clockwise from north, 0 to 360) and plunge (degrees below
// the horizontal, 0 to 90; north-east-down axes): the columns the layout
// names LineTrend and LinePlunge, or else the first two whose first value is
// a number. The other columns are passed through as the planes reader
// passes them. Each row of the result keeps its line in its attitude
// (LineOfRow, MeasuredPlanes.h), unrounded.

#include <string>
#include <string_view>

#include "PlaneFile.h"
#include "TextEncoding.h"

namespace faldoran {

/// The decimal mark of the numbers: told by the separator (a comma after
/// ";", a point otherwise), or given.
enum class DecimalMark : std::uint8_t { Auto, Point, Comma };

/// The lines of `text` read with `options` (separator, header, skipLines,
/// encoding, layout, wrapAzimuths, rejectedKept). Lines that give no line
/// are reported with their numbers and reasons (Spanish). Throws EPlaneFile
/// when no column can hold the trend or the plunge.
PlaneSet ReadLineText(std::string_view text, const PlaneReadOptions& options, DecimalMark decimal = DecimalMark::Auto);

/// The encoding Auto takes for `bytes`: a BOM's, else UTF-8 when the bytes
/// are valid UTF-8, else Windows-1252.
TextEncoding GuessedEncoding(std::string_view bytes);

/// `bytes` decoded as `encoding` (Auto: GuessedEncoding) into UTF-8, a BOM
/// left out, for a preview: bytes that are not of that encoding show as
/// U+FFFD instead of being refused as the readers refuse them.
std::string DecodedUtf8(std::string_view bytes, TextEncoding encoding);

}  // namespace faldoran
