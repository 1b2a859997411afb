#pragma once
// The projection net of the lower hemisphere: a mark placed by attitude
// (TAxis) and the net that draws its primitive circle and grid on a surface
// and owns the marks plotted on it. The projection formulas come with it.
//
// World frame of the net: the primitive circle has radius 1 about the origin,
// x grows east (right), y north (up); the surface's world rectangle runs from
// (-1.2, -1.2) to (1.2, 1.2).

#include <QPointF>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "Marks.h"
#include "NetColours.h"
#include "ProjectionFormulas.h"
#include "MathImage.h"

namespace faldoran {

/// Half-width of the net's world rectangle.
inline constexpr double NetWorldHalfWidth = 1.2;

/// Grid style of a net (stored as a byte); any other value draws no grid.
enum NetStyle : std::uint8_t { PolarGrid = 0, EquatorialGrid = 1 };

/// The position TAxis gives the line (azimuth, plunge), degrees, in the
/// projection `projection` (a ProjectionKind).
NetPosition ProjectedPosition(std::uint8_t projection, double azimuth, double plunge);

/// A mark placed through a projection from a line's azimuth and plunge, which
/// can report the attitude of the line projected at its position.
class TAxis : public TMark {
 public:
  /// A mark at a position projected beforehand with ProjectedPosition (a
  /// sweep places the same orientations again and again).
  TAxis(int size, NetPosition at, std::uint8_t glyph, std::uint8_t projection, std::uint32_t colour)
      : TMark(size, at.x, at.y, glyph, colour), Projection(projection) {}

  /// A mark at the projection (kind `projection`, a ProjectionKind) of the
  /// line (azimuth, plunge), degrees.
  TAxis(int size, double azimuth, double plunge, std::uint8_t glyph, std::uint8_t projection,
        std::uint32_t colour);

  std::uint8_t Projection;  ///< the ProjectionKind the mark was placed with

  /// Azimuth (degrees, [0, 360)) of the line projected at (X, Y); the centre gives 90.
  double Azimuth() const;
  /// Plunge (degrees) of the line projected at (X, Y) with Projection; the
  /// centre gives 90. Beyond the primitive circle it may be NaN.
  double Plunge() const;
  /// Azimuth turned by 180 and rounded to a whole degree, three digits with
  /// leading zeros ("007", "045", "270"): the dip direction of the plane
  /// whose pole is the mark's line.
  QString AzimuthText() const;
  /// 90 - Plunge rounded to a whole degree, at least two digits ("07", "90"):
  /// the dip of that plane. "--" where the plunge is not a number.
  QString InclinationText() const;
};

/// A projection net on a drawing surface, owning the marks plotted on it.
class TProjectionNet {
 public:
  /// Sets the surface's world frame (-1.2, -1.2)-(1.2, 1.2) and recomputes
  /// its mapping; nothing is drawn. `projection` is a ProjectionKind,
  /// `style` a NetStyle.
  TProjectionNet(std::uint8_t projection, std::uint8_t style, bool grid, TMathImage& surface);

  std::uint8_t Style;       ///< NetStyle of the grid
  std::uint8_t Projection;  ///< ProjectionKind of the grid
  bool Drawn = false;       ///< true while the net is on the surface
  bool Grid;                ///< whether the grid is drawn inside the primitive circle
  TPointList Points;        ///< the marks, owned by the net

  /// Unless drawn: the primitive circle (green, width 2, filled with the
  /// brush) and, with Grid, the grid of Style in NetGridColour.
  void DrawNet(TMathImage& surface);
  /// If drawn: hides the marks and clears the surface with the brush.
  /// Otherwise nothing at all.
  void ClearNet(TMathImage& surface);
  /// DrawNet, then shows all marks in the order added.
  void Redraw(TMathImage& surface);
  /// Takes the marks off the surface, destroys them and empties the list.
  void ClearMarks(TMathImage& surface);
  /// Appends a mark; the net owns it from now on.
  void AddMark(std::unique_ptr<TPoint> mark);
  /// Circle of centre (cx, cy) and radius r (world units): outline with the
  /// pen, inside filled with the brush.
  void DrawCircle(TMathImage& surface, double cx, double cy, double r);
  /// The 17 small circles about the north-south horizontal axis.
  void DrawSmallCircles(TMathImage& surface);
  /// The 17 great circles through north and south.
  void DrawGreatCircles(TMathImage& surface);

  /// World points of small circle i (1..17): the line (10 i, 0) and its 18
  /// successive turns by 10 degrees about the axis (0, 0).
  static std::vector<QPointF> SmallCirclePath(std::uint8_t projection, int i);
  /// World points of great circle i (-8..8): north turned by -10 degrees
  /// about the axis (90, 10 i), 17 times in succession.
  static std::vector<QPointF> GreatCirclePath(std::uint8_t projection, int i);
  /// Radius of the polar grid's circle of plunge 10 i degrees (i = 1..8).
  static double PolarCircleRadius(std::uint8_t projection, int i);

 private:
  void DrawPolarGrid(TMathImage& surface);
  static void DrawPath(TMathImage& surface, const std::vector<QPointF>& path);
};

}  // namespace faldoran
