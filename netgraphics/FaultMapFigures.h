#pragma once
// The figures of a fault slip potential run: the map of the faults coloured
// by their FSP at a time, with the wells sized by their rate; each chosen
// fault's cumulative distribution of the pressure rise to slip with the
// wells' pressure rise at the time; FSP through time; and a fault's tornado
// (its pressure rise to slip with each spread input alone at either end). Drawn with
// QPainter into SVG (QSvgGenerator), PDF (QPdfWriter) or PNG, 160 mm wide,
// with a caption under the chart (the run's stress, hydrology, time and
// Monte Carlo size). Coordinates in km east and north of the run's frame;
// pressures in the run's unit (MPa or psi), a rise of the pore pressure.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "FigureFormat.h"

class QImage;
class QPainter;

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

/// A contour line of the wells' pressure rise (km), with its level's label.
struct MapFigureContour {
  std::vector<std::array<double, 2>> points;
  std::string label;
};

struct MapFigure {
  std::vector<MapFigureFault> faults;
  std::vector<MapFigureWell> wells;
  std::vector<MapFigureContour> contours;
  std::vector<std::string> caption;  ///< lines under the chart
  std::string title;
};

/// One fault's curve of a chart.
struct FigureSeries {
  std::string label;  ///< the fault's ID: shortened in its middle where long, so IDs that differ at the end stay apart
  std::string note;   ///< written whole after the label (": FSP 0.123")
  std::vector<double> x, y;  ///< the CDF's steps, or FSP against years
  double marker = 0;         ///< the CDF's pressure rise at the time (vertical line)
};

struct ChartFigure {
  std::string title, xLabel, yLabel;
  std::vector<FigureSeries> series;
  bool steps = false;  ///< a CDF (steps, with each series' marker line); else lines with points
  std::vector<std::string> caption;
};

/// One input's bar of a fault's tornado: its dPp to slip with the input
/// alone at the low and at the high end of its spread.
struct TornadoFigureBar {
  std::string label;        ///< the input ("Sv", "Strike", ...)
  double low = 0, high = 0;  ///< (the figure's unit) dPp at value - width, value + width
};

/// A fault's tornado: the bars drawn about its deterministic dPp to slip,
/// the widest swing on top.
struct TornadoFigure {
  std::string title, xLabel;
  double base = 0;  ///< (the figure's unit) the deterministic dPp to slip
  std::vector<TornadoFigureBar> bars;
  std::vector<std::string> caption;
};

/// The square the map shows (km): the faults' and wells' extent with a
/// margin; {centre east, centre north, side}.
inline std::array<double, 3> MapFigureExtent(const MapFigure& f) {
  double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
  const auto take = [&](double x, double y) {
    x0 = std::min(x0, x); x1 = std::max(x1, x); y0 = std::min(y0, y); y1 = std::max(y1, y);
  };
  for (const auto& a : f.faults) take(a.east, a.north);
  for (const auto& w : f.wells) take(w.east, w.north);
  if (x0 > x1) { x0 = y0 = -1; x1 = y1 = 1; }
  return {(x0 + x1) / 2, (y0 + y1) / 2, std::max({x1 - x0, y1 - y0, 1.0}) * 1.1};
}


/// The figure's bytes in `format` (160 mm wide; PNG at `dpi`). Throws
/// EFigureInput for a PNG larger than kMaxFigurePixels.
std::string DrawMapFigure(const MapFigure& figure, FigureFormat format, int dpi = 200);
std::string DrawChartFigure(const ChartFigure& figure, FigureFormat format, int dpi = 200);

/// The map's drawing units are tenths of a millimetre, 1600 wide and
/// MapFigureHeight high. PaintMapFigure draws the map (the figure's own
/// drawing) onto `painter` scaled to those units; MapFigureImage is it on a
/// white image of `pixelsPerUnit` (a window's view of the figure).
double MapFigureHeight(const MapFigure& figure);
void PaintMapFigure(QPainter& painter, const MapFigure& figure);
QImage MapFigureImage(const MapFigure& figure, double pixelsPerUnit);
/// (km east, north) of the map at drawing units (ux, uy), y down.
std::array<double, 2> MapFigureKm(const MapFigure& figure, double ux, double uy);
std::string DrawTornadoFigure(const TornadoFigure& figure, FigureFormat format, int dpi = 200);

}  // namespace faldoran
