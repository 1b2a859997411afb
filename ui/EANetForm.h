#pragma once
// The net window: the equal-area net of the re-activated poles on the
// plotting surface MathImage1, kept square and as large as the client area
// allows, with the principal-stress labels, the gauge of the re-activated
// share, the three-line warning of modified parameters and a status bar that
// reads out, under the cursor, the attitude of the plane whose pole lies
// there and the pixel's margin as a percentage of Dmax.

#include <QLabel>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "Gauge.h"
#include "MainForm.h"
#include "MathImageView.h"
#include "ProjectionNet.h"
#include "StatusBar.h"

namespace faldoran {

class TEANetForm : public QWidget {
  Q_OBJECT
 public:
  /// Builds the window and its controls and runs FormCreate; not shown.
  explicit TEANetForm(QWidget* parent = nullptr);
  ~TEANetForm() override;

  // Controls, by their object names.
  TMathImageView* MathImage1;  ///< the plotting surface's widget; Surface() is the surface
  TGauge* Gauge1;
  QLabel* Label1;  ///< "¡Ojo! Han sido"
  QLabel* Label2;  ///< "modificados los"
  QLabel* Label6;  ///< "parámetros"
  QLabel* dummyLabel3;  ///< hidden; carries the font of the stress labels
  TStatusBar* StatusBar1;

  /// The read-out mark: moved under the cursor to turn its position into an
  /// attitude; never shown. Null after FormClose.
  std::unique_ptr<TAxis> ReadoutMark;

  /// The plotting surface of MathImage1.
  TMathImage& Surface() { return MathImage1->Surface(); }

  /// Creates ReadoutMark (size 1, azimuth 0, plunge 0, Square, EqualArea, white).
  void FormCreate();
  /// Frees ReadoutMark; no read-out runs afterwards. The window itself
  /// refuses to close (see closeEvent).
  void FormClose();
  /// Lays out the surface and redraws net and labels (see the source).
  void FormResize();
  /// Writes the principal-stress labels of the regime last given (Regime())
  /// at the centre, east and north of the net; nothing for -1 (none).
  void DrawLabels();
  /// The cursor read-out for the pixel (X, Y) of the surface.
  void MathImage1MouseMove(Qt::KeyboardModifiers Shift, int X, int Y);

  /// The regime index the labels follow: the dialog's, 0 ("Normal") until
  /// told otherwise.
  int Regime() const { return regime_; }

 public slots:
  /// Follows the dialog's regime index (-1 none) for later label drawing;
  /// draws nothing itself.
  void SetRegime(int regime);
  /// After a sweep: the labels of the outcome's regime, then the gauge.
  void ShowSweep(const ::faldoran::SweepOutcome& outcome);
  /// After a failed sweep (the net shows the bare grid): the labels of
  /// `regime` and an empty gauge, so no percentage of an earlier sweep stays.
  void ShowSweepFailed(int regime);
  /// Shows or hides the three warning labels, in their order (the dialog's
  /// modified state).
  void ShowWarning(bool shown);

  /// The grey level of a pixel colour (0x00BBGGRR): its blue byte when the
  /// sum of red, green and blue is a multiple of 3, else -1 (not grey). The
  /// invalid colour 0xFFFFFFFF gives -1.
  static int GreyLevel(std::uint32_t colour);

  /// "%Dmax no definido" for grey level -1 or 255; otherwise "%Dmax: " and
  /// (255 - g) * 100 / 255 with 2 decimals in the default locale's notation,
  /// without grouping.
  static QString DmaxText(int greyLevel);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  int regime_ = 0;
};

}  // namespace faldoran
