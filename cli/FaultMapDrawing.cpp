#include "FaultMapDrawing.h"

#include "GuiApplication.h"

namespace faldoran::cli {

bool FaultMapDrawingBuiltIn() { return true; }

std::string DrawFaultMap(const MapFigure& figure, FigureFormat format) {
  EnsureGuiApplication();
  return DrawMapFigure(figure, format);
}

std::string DrawFaultChart(const ChartFigure& figure, FigureFormat format) {
  EnsureGuiApplication();
  return DrawChartFigure(figure, format);
}

std::string DrawFaultTornado(const TornadoFigure& figure, FigureFormat format) {
  EnsureGuiApplication();
  return DrawTornadoFigure(figure, format);
}

}  // namespace faldoran::cli
