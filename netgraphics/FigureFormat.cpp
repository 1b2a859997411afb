#include "FigureFormat.h"

#include <string>

namespace faldoran {

std::optional<FigureFormat> FigureFormatOfName(std::string_view name) {
  if (name.size() < 4) return std::nullopt;
  std::string tail(name.substr(name.size() - 4));
  for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (tail == ".svg") return FigureFormat::Svg;
  if (tail == ".pdf") return FigureFormat::Pdf;
  if (tail == ".png") return FigureFormat::Png;
  return std::nullopt;
}

}  // namespace faldoran
