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

}  // namespace faldoran::cli
