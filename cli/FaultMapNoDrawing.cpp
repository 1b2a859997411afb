// The stand-in for the fault map figures in faldoran-cli, which links no Qt
// Gui: a run that asks for a figure is handed to faldoran-cli-draw first.

#include <stdexcept>

#include "FaultMapDrawing.h"

namespace faldoran::cli {

bool FaultMapDrawingBuiltIn() { return false; }

std::string DrawFaultMap(const MapFigure&, FigureFormat) {
  throw std::logic_error("this program does not draw: faldoran-cli-draw does");
}

std::string DrawFaultChart(const ChartFigure&, FigureFormat) {
  throw std::logic_error("this program does not draw: faldoran-cli-draw does");
}

std::string DrawFaultTornado(const TornadoFigure&, FigureFormat) {
  throw std::logic_error("this program does not draw: faldoran-cli-draw does");
}

}  // namespace faldoran::cli
