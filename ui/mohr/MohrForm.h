#pragma once
// The window "Diagrama de Mohr": the Mohr diagram of the stress at which
// intact rock fails for the parameters of the last sweep (effective normal
// stress on x, shear stress on y, MPa, compression positive), with every
// orientation of that sweep as a point and the measured planes as the
// net's symbols; a status line with the exact read-out of the orientation
// under the cursor; a context menu to export the diagram to PNG or SVG.
// It knows no other form: what the cursor points at is announced
// (OrientationsHovered, PlaneClicked) and what other windows point at is
// shown through its slots.

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "mohr/ExactReadout.h"
#include "MohrDrawing.h"
#include "PlaneFile.h"
#include "PlaneStress.h"

namespace faldoran {

/// The diagram's own widget: draws the scene, keeps the rendered points
/// between redraws of the same size, reports the mouse in pixels.
class TMohrView : public QWidget {
  Q_OBJECT
 public:
  explicit TMohrView(QWidget* parent = nullptr);

  const MohrScene& Scene() const { return scene_; }
  /// A new scene; the points are rendered again at the next paint.
  void SetScene(MohrScene scene);
  /// Changes what is highlighted only (the points are kept).
  void SetHighlight(std::optional<MohrPoint> point, int selectedPlane);
  MohrChartLayout Layout() const;

  std::function<void(QPointF)> onMove;
  std::function<void(QPointF)> onPress;
  std::function<void()> onLeave;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  MohrScene scene_;
  QImage cloud_;  ///< the rendered points, for cloudSize_ and cloudRatio_
  QSize cloudSize_;
  qreal cloudRatio_ = 0;
};

class TMohrForm : public QWidget {
  Q_OBJECT
 public:
  explicit TMohrForm(QWidget* parent = nullptr);

  TMohrView* View;
  QLabel* StatusLine;     ///< the exact read-out under the cursor
  QMenu* MohrMenu;        ///< context menu: "Exportar diagrama de Mohr…"
  QAction* ExportAction;
  QAction* HelpAction;    ///< "Ayuda sobre el diagrama de Mohr"

  /// The point highlighted (the orientation under the net's or this
  /// window's cursor); none when the cursor is elsewhere.
  std::optional<MohrPoint> HighlightedPoint() const { return View->Scene().highlight; }
  /// The measured plane selected (file order); -1 none.
  int SelectedPlane() const { return View->Scene().selectedPlane; }
  const TExactReadout& Readout() const { return readout_; }
  /// Why the swept parameters give no diagram (Spanish; empty when they give
  /// one). The view is then empty and the status line says it.
  const QString& Note() const { return note_; }

  /// The cursor at `pixel` of the view: the read-out in the status line, the
  /// point highlighted and OrientationsHovered with the net positions.
  void ViewMouseMove(QPointF pixel);
  /// A click at `pixel`: on a measured plane's symbol selects it and emits PlaneClicked.
  void ViewMousePress(QPointF pixel);
  /// Asks for a file (PNG or SVG by its extension) and writes the diagram
  /// with legend and parameters there.
  void ExportDiagram();

  /// Writes `scene` to `fileName` as PNG or SVG (by the extension, any
  /// case) of `size` pixels, atomically: an existing file is replaced only
  /// when the whole picture is written. Throws std::runtime_error (Spanish)
  /// otherwise, the file untouched.
  static void WriteDiagram(const MohrScene& scene, const QString& fileName, QSize size);
  /// The size of an exported diagram.
  static QSize ExportSize() { return MohrExportSize(); }

 public slots:
  /// After a sweep: the diagram of `swept` with the orientations sampled at
  /// `step` degrees and the sweep's Dmax (MPa). Computed now when the
  /// window is shown, else when it is next shown.
  void ShowSweep(const ::faldoran::AnalysisParameters& swept, double step, double dmax);
  /// The stress the net shows when it is a measured one (geographic axes,
  /// MPa, total): the diagram and its read-out follow it instead of the
  /// swept parameters' failure state; none goes back to those.
  void SetMeasuredStress(const std::optional<::faldoran::StressState>& stress);
  /// The measured planes and their values (both empty: none).
  void SetPlanes(const ::faldoran::PlaneSet& set, const std::vector<::faldoran::PlaneValues>& values);
  /// Selects plane `index` (file order; -1 none). Announces nothing.
  void SelectPlane(int index);
  /// The cursor on the net at (x, y) (radius 1, x east, y north; NaN: off
  /// the net): highlights that orientation's point.
  void HighlightNetPosition(double x, double y);

 signals:
  /// The net positions (x east, y north, radius 1) of the orientations
  /// under the cursor; empty when there are none.
  void OrientationsHovered(const std::vector<std::array<double, 2>>& positions);
  /// A click on measured plane `index` (file order).
  void PlaneClicked(int index);

 protected:
  void showEvent(QShowEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void RetranslateUi();
  void Rebuild();
  void SetHighlight(std::optional<MohrPoint> point);

  AnalysisParameters swept_{};
  std::optional<StressState> measured_;
  void FollowStress();
  double step_ = 0;
  double dmax_ = -1;
  bool haveSweep_ = false;
  bool stale_ = false;
  TExactReadout readout_;
  std::vector<MohrPlanePoint> planes_;
  std::vector<std::array<double, 3>> planeIdentity_;  // each plane's line, dip direction and dip
  QString note_;
  /// The status line when the cursor reads nothing: the note, translated.
  void ShowNote();
};

}  // namespace faldoran
