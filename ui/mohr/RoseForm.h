#pragma once
// The window "Diagrama de rosas": the rose of the loaded planes' right-hand
// strikes (axial: each strike and its opposite, mirrored petals) or dip
// directions (degrees clockwise from north), in equal-area petals of 5,
// 10, 15 or 30°, painted by RoseDrawing (the same drawing as its PNG and
// SVG exports, asked for through ExecuteFileDialog). It follows the planes
// loaded (SetPlanes, from TMainForm::PlanesClassified) and knows no other
// form.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <optional>
#include <vector>

#include "PlaneFile.h"
#include "PlaneStress.h"
#include "RoseDiagram.h"

namespace faldoran {

/// Paints the rose it is given; without one, says that no planes are
/// loaded.
class TRoseView : public QWidget {
  Q_OBJECT
 public:
  explicit TRoseView(QWidget* parent = nullptr);
  void SetRose(std::optional<RoseDiagram> rose);
  const std::optional<RoseDiagram>& Rose() const { return rose_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<RoseDiagram> rose_;
};

class TRoseForm : public QWidget {
  Q_OBJECT
 public:
  explicit TRoseForm(QWidget* parent = nullptr);
  /// Remembers the window's place when it is open at the end of the run.
  ~TRoseForm() override;

  QComboBox* AzimuthCombo;  ///< strikes (item 0) or dip directions (item 1)
  QComboBox* WidthCombo;    ///< the petals' width: 5, 10, 15, 30° (item data)
  QPushButton* PngButton;   ///< "Exportar PNG…", disabled without planes
  QPushButton* SvgButton;   ///< "Exportar SVG…", disabled without planes
  TRoseView* View;

  /// The rose shown; none without planes.
  const std::optional<RoseDiagram>& Rose() const { return View->Rose(); }
  /// The azimuths and width chosen.
  RoseAzimuth Azimuth() const;
  double BinWidth() const;

  /// Writes the rose shown as a PNG or SVG file (atomically). Throws when
  /// no planes are loaded or the file cannot be written.
  void ExportPng(const QString& path) const;
  void ExportSvg(const QString& path) const;

  /// The window's texts in the program's language (on every LanguageChange).
  void RetranslateUi();

 public slots:
  /// The planes loaded (their values are not used): the rose is made again.
  void SetPlanes(const ::faldoran::PlaneSet& set, const std::vector<::faldoran::PlaneValues>& values);

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void Rebuild();
  void AskAndExport(const QString& filter, const QString& suffix, void (TRoseForm::*write)(const QString&) const);

  std::vector<double> dipDirections_;
  bool placeRestored_ = false;
};

}  // namespace faldoran
