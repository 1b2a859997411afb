#pragma once
// The figures of a fault slip potential run: the map of the faults coloured
// by their FSP at a time, with the wells sized by their rate; each chosen
// fault's cumulative distribution of the pressure rise to slip with the
// wells' pressure rise at the time; and FSP through time. Drawn with
// QPainter into SVG (QSvgGenerator), PDF (QPdfWriter) or PNG, 160 mm wide,
// with a caption under the chart (the run's stress, hydrology, time and
// Monte Carlo size). Coordinates in km east and north of the run's frame;
// pressures in the run's unit (MPa or psi), a rise of the pore pressure.

#include <string>
#include <vector>

#include "FigureFormat.h"

namespace faldoran {

struct MapFigureFault {
  std::string id;
  double east = 0, north = 0;  ///< (km)
  double strike = 0;           ///< (degrees) of the trace
  double lengthKm = 0;         ///< 0: drawn as a dot
  double fsp = 0;              ///< 0 to 1 at the figure's time
};

struct MapFigureWell {
  double east = 0, north = 0;  ///< (km)
  double rate = 0;             ///< (m3/day) at the figure's time
};

struct MapFigure {
  std::vector<MapFigureFault> faults;
  std::vector<MapFigureWell> wells;
  std::vector<std::string> caption;  ///< lines under the chart
  std::string title;
};

/// One fault's curve of a chart.
struct FigureSeries {
  std::string label;
  std::vector<double> x, y;  ///< the CDF's steps, or FSP against years
  double marker = 0;         ///< the CDF's pressure rise at the time (vertical line)
};

struct ChartFigure {
  std::string title, xLabel, yLabel;
  std::vector<FigureSeries> series;
  bool steps = false;  ///< a CDF (steps, with each series' marker line); else lines with points
  std::vector<std::string> caption;
};

/// The figure's bytes in `format` (160 mm wide; PNG at `dpi`). Throws
/// EFigureInput for a PNG larger than kMaxFigurePixels.
std::string DrawMapFigure(const MapFigure& figure, FigureFormat format, int dpi = 200);
std::string DrawChartFigure(const ChartFigure& figure, FigureFormat format, int dpi = 200);

}  // namespace faldoran
