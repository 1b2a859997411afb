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

const char* CaptionModeWord(CaptionMode mode) {
  switch (mode) {
    case CaptionMode::None: return "none";
    case CaptionMode::Short: return "short";
    case CaptionMode::Full: return "full";
  }
  return "full";
}

std::optional<CaptionMode> CaptionModeOfWord(std::string_view word) {
  for (CaptionMode m : {CaptionMode::None, CaptionMode::Short, CaptionMode::Full})
    if (word == CaptionModeWord(m)) return m;
  return std::nullopt;
}

}  // namespace faldoran
