// The kind of a --mohr file by its name: checked with the command line,
// without the drawing code.

#include <algorithm>
#include <cctype>

#include "MohrOutput.h"

namespace faldoran::cli {

std::optional<MohrFileKind> MohrFileKindOf(const std::string& path) {
  if (path.size() < 4) return std::nullopt;
  std::string end = path.substr(path.size() - 4);
  std::transform(end.begin(), end.end(), end.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (end == ".svg") return MohrFileKind::Svg;
  if (end == ".png") return MohrFileKind::Png;
  return std::nullopt;
}

const char* PictureFormatNotWritten(const std::string& path) {
  static const struct {
    const char* extension;
    const char* format;
  } kOthers[] = {{"jpg", "JPEG"}, {"jpeg", "JPEG"}, {"jpe", "JPEG"},  {"jfif", "JPEG"}, {"jp2", "JPEG 2000"},
                 {"gif", "GIF"},  {"tif", "TIFF"},  {"tiff", "TIFF"}, {"webp", "WebP"}, {"svg", "SVG"},
                 {"svgz", "SVG"}, {"pdf", "PDF"},   {"eps", "EPS"},   {"ps", "PostScript"}, {"ico", "ICO"},
                 {"ppm", "PPM"},  {"pgm", "PGM"},   {"pbm", "PBM"},   {"pnm", "PNM"},  {"xpm", "XPM"},
                 {"xbm", "XBM"},  {"tga", "TGA"},   {"heic", "HEIF"}, {"heif", "HEIF"}, {"avif", "AVIF"}};
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return nullptr;
  std::string end = path.substr(dot + 1);
  std::transform(end.begin(), end.end(), end.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const auto& other : kOthers)
    if (end == other.extension) return other.format;
  return nullptr;
}

}  // namespace faldoran::cli
