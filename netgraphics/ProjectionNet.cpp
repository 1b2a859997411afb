#include "ProjectionNet.h"

#include <cmath>

#include "AngleHelpers.h"

namespace faldoran {

namespace {

// ProjectX and ProjectY of one line, computed at once (the sweep places
// tens of thousands of marks).
QPointF Projected(std::uint8_t projection, Real azimuth, Real plunge) {
  Real x = 0;
  Real y = 0;
  ProjectXY(projection, azimuth, plunge, x, y);
  return QPointF(static_cast<double>(x), static_cast<double>(y));
}

// Whole number as text, left-padded with zeros to `digits` characters.
QString ZeroPadded(long value, int digits) {
  return QStringLiteral("%1").arg(value, digits, 10, QLatin1Char('0'));
}

}  // namespace

NetPosition ProjectedPosition(std::uint8_t projection, double azimuth, double plunge) {
  const QPointF position = Projected(projection, azimuth, plunge);
  return {position.x(), position.y()};
}

// --- TAxis ---

TAxis::TAxis(int size, double azimuth, double plunge, std::uint8_t glyph,
             std::uint8_t projection, std::uint32_t colour)
    : TMark(size, 0, 0, glyph, colour), Projection(projection) {
  const QPointF position = Projected(projection, azimuth, plunge);
  X = position.x();
  Y = position.y();
}

double TAxis::Azimuth() const { return static_cast<double>(AzimuthAtPosition(X, Y)); }

double TAxis::Plunge() const { return static_cast<double>(PlungeAtPosition(Projection, X, Y)); }

QString TAxis::AzimuthText() const {
  const double a = AngleSum(std::trunc(Azimuth() + 0.5), 180);
  return ZeroPadded(std::lrint(a), 3);
}

QString TAxis::InclinationText() const {
  const Real i = 90.0L - Plunge();
  if (!std::isfinite(i)) return QStringLiteral("--");
  return ZeroPadded(std::lrint(i), 2);
}

// --- TProjectionNet ---

TProjectionNet::TProjectionNet(std::uint8_t projection, std::uint8_t style, bool grid,
                               TMathImage& surface)
    : Style(style), Projection(projection), Grid(grid) {
  surface.SetWorld2D(-NetWorldHalfWidth, -NetWorldHalfWidth, NetWorldHalfWidth,
                     NetWorldHalfWidth);
  surface.RecomputeMapping();
}

void TProjectionNet::DrawNet(TMathImage& surface) {
  if (Drawn) return;
  Drawn = true;
  surface.SetPenMode(PenMode::Copy);
  surface.SetPenColor(kNetGreen);
  surface.SetPenWidth(2);
  DrawCircle(surface, 0, 0, 1);  // its white fill blanks the inside
  surface.ResetPen();
  surface.SetPenColor(NetGridColour);
  if (!Grid) return;
  switch (Style) {
    case PolarGrid:
      DrawPolarGrid(surface);
      break;
    case EquatorialGrid:
      DrawSmallCircles(surface);
      DrawGreatCircles(surface);
      break;
    default:
      break;
  }
}

double TProjectionNet::PolarCircleRadius(std::uint8_t projection, int i) {
  switch (projection) {
    case Stereographic:
      return Tangent(DegToRad(45.0 - 5.0 * i));
    case EqualArea:
      return static_cast<double>(kSqrt2 * std::sin(kPi / 4 - static_cast<Real>(DegToRad(5.0 * i))));
    case Orthographic:
      return static_cast<double>(std::cos(static_cast<Real>(DegToRad(10.0 * i))));
    default:
      return 0;
  }
}

void TProjectionNet::DrawPolarGrid(TMathImage& surface) {
  // Outermost circle first: each fills its inside before the next, smaller
  // one is drawn, so all outlines stay visible.
  for (int i = 1; i <= 8; ++i) DrawCircle(surface, 0, 0, PolarCircleRadius(Projection, i));
  // Diameters every 10 degrees, counterclockwise from east.
  for (int j = 0; j <= 17; ++j) {
    const Real theta = DegToRad(10.0 * j);
    const double c = static_cast<double>(std::cos(theta));
    const double s = static_cast<double>(std::sin(theta));
    surface.MoveToWorld(c, s);
    surface.LineToWorld(-c, -s);
  }
  // A white disc hides the crowd of lines at the centre.
  surface.SetBrushColor(0xFFFFFF);
  surface.SetPenColor(0xFFFFFF);
  DrawCircle(surface, 0, 0, 0.1);
  surface.ResetPen();
  surface.ResetBrush();
}

std::vector<QPointF> TProjectionNet::SmallCirclePath(std::uint8_t projection, int i) {
  Real azimuth = 10.0L * i;
  Real plunge = 0;
  std::vector<QPointF> path{Projected(projection, azimuth, plunge)};
  for (int k = 0; k < 18; ++k) {
    RotateLine(azimuth, plunge, 0, 0, 10);
    path.push_back(Projected(projection, azimuth, plunge));
  }
  return path;
}

std::vector<QPointF> TProjectionNet::GreatCirclePath(std::uint8_t projection, int i) {
  Real azimuth = 0;
  Real plunge = 0;
  std::vector<QPointF> path;
  for (int k = 0; k < 17; ++k) {
    RotateLine(azimuth, plunge, 90, 10.0L * i, -10);
    path.push_back(Projected(projection, azimuth, plunge));
  }
  return path;
}

void TProjectionNet::DrawPath(TMathImage& surface, const std::vector<QPointF>& path) {
  surface.MoveToWorld(path.front().x(), path.front().y());
  for (std::size_t k = 1; k < path.size(); ++k) surface.LineToWorld(path[k].x(), path[k].y());
}

void TProjectionNet::DrawSmallCircles(TMathImage& surface) {
  for (int i = 1; i <= 17; ++i) DrawPath(surface, SmallCirclePath(Projection, i));
}

void TProjectionNet::DrawGreatCircles(TMathImage& surface) {
  for (int i = -8; i <= 8; ++i) DrawPath(surface, GreatCirclePath(Projection, i));
}

void TProjectionNet::ClearNet(TMathImage& surface) {
  if (!Drawn) return;
  Drawn = false;
  Points.HideAll(surface);
  surface.ClearSurface();
}

void TProjectionNet::Redraw(TMathImage& surface) {
  DrawNet(surface);
  Points.ShowAll(surface);
}

void TProjectionNet::ClearMarks(TMathImage& surface) { Points.FreeAll(surface); }

void TProjectionNet::AddMark(std::unique_ptr<TPoint> mark) { Points.Add(std::move(mark)); }

void TProjectionNet::DrawCircle(TMathImage& surface, double cx, double cy, double r) {
  surface.EllipseWorld(cx - r, cy - r, cx + r, cy + r);
}

}  // namespace faldoran
