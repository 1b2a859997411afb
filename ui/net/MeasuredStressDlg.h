#pragma once
// "Esfuerzo medido…": a stress measured in the field, in one of three
// forms, made into the net's stress.
//
// Conventions: compression positive, total stresses (Pp apart); magnitudes
// in MPa, gradients in MPa/km or psi/ft of depth, depth in metres or feet
// below the surface; azimuths and trends clockwise from north, plunges
// down from the horizontal (north-east-down axes), all in degrees.

#include <QDialog>
#include <QString>
#include <optional>

#include "NetScene.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QStackedWidget;

namespace faldoran {

/// How the stress is given.
enum class StressInputKind : int {
  Horizontal,  ///< Sv, SHmax, Shmin, Pp (MPa) and SHmax's azimuth
  Principal,   ///< S1 >= S2 >= S3, Pp (MPa) and the axes of two of them
  Gradients,   ///< Sv, SHmax, Shmin, Pp as gradients, a depth and SHmax's azimuth
};

enum class GradientUnit : int { MpaPerKm, PsiPerFoot };
enum class DepthUnit : int { Metres, Feet };

/// The values of the dialog, as typed.
struct MeasuredStressInput {
  StressInputKind kind = StressInputKind::Horizontal;
  // Horizontal: MPa; Gradients: gradientUnit. Sv vertical, SHmax and Shmin
  // horizontal, Pp the planes' pore pressure.
  double sv = 70, shmax = 60, shmin = 40, pp = 25;
  double shmaxAzimuth = 0;  ///< (degrees) Horizontal and Gradients
  // Principal (MPa).
  double s1 = 70, s2 = 60, s3 = 40;
  /// The two principal stresses whose axes are given (0 S1, 1 S2, 2 S3),
  /// first < second; the third's axis follows by the right-hand rule.
  int firstAxis = 0, secondAxis = 1;
  LineAttitude first{0, 90}, second{0, 0};  ///< (degrees) trend/plunge
  // Gradients.
  GradientUnit gradientUnit = GradientUnit::MpaPerKm;
  double depth = 3000;
  DepthUnit depthUnit = DepthUnit::Metres;
};

/// (MPa) a gradient times a depth: MPa/km times km, or psi/ft times feet
/// (1 psi = 6894.757293168 Pa, 1 ft = 0.3048 m).
double StressAtDepth(double gradient, GradientUnit unit, double depth, DepthUnit depthUnit);

/// The stress of `input`: StressFromMagnitudes for Sv/SHmax/Shmin (the
/// gradients first taken at the depth), StressFromPrincipal for S1/S2/S3
/// (the CLI's --stress with --axes). Throws EStressInput with the reason
/// (Spanish): a depth that is not positive and finite, and whatever the
/// stress refuses (values not finite, magnitudes out of order, axes not
/// perpendicular within 0.5 degrees).
MeasuredStress MeasuredStressOf(const MeasuredStressInput& input);

/// The dialog (object name "MeasuredStressDialog"). Its fields, by object
/// name: "StressKind" (the form), then "Sv", "SHmax", "Shmin", "Pp",
/// "Azimuth"; "S1", "S2", "S3", "PrincipalPp", "AxisPair", "FirstTrend",
/// "FirstPlunge", "SecondTrend", "SecondPlunge"; "SvGradient",
/// "SHmaxGradient", "ShminGradient", "PpGradient", "GradientUnit",
/// "Depth", "DepthUnit", "GradientAzimuth". Each field's unit is shown
/// beside it. OK with values the stress refuses keeps the dialog open and
/// says why in "StressError"; nothing typed is lost.
class TMeasuredStressDlg : public QDialog {
  Q_OBJECT
 public:
  /// Opens on `now` (the net's measured stress, in its form) or, without
  /// one, on the defaults with SHmax at `shmaxAzimuth` degrees.
  TMeasuredStressDlg(const std::optional<MeasuredStress>& now, double shmaxAzimuth, QWidget* parent = nullptr);

  MeasuredStressInput Input() const;
  /// The stress accepted (valid once the dialog is accepted).
  const MeasuredStress& Chosen() const { return chosen_; }
  /// The reason the last OK was refused; empty when none.
  QString ErrorText() const;

  void accept() override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void RetranslateUi();
  void FollowUnits();
  QComboBox* kind_;
  QStackedWidget* pages_;
  QDoubleSpinBox *sv_, *shmax_, *shmin_, *pp_, *azimuth_;
  QDoubleSpinBox *s1_, *s2_, *s3_, *principalPp_, *firstTrend_, *firstPlunge_, *secondTrend_, *secondPlunge_;
  QComboBox* axisPair_;
  QDoubleSpinBox *svGradient_, *shmaxGradient_, *shminGradient_, *ppGradient_, *depth_, *gradientAzimuth_;
  QComboBox *gradientUnit_, *depthUnit_;
  QLabel* hint_;
  QLabel* error_;
  std::vector<QLabel*> gradientUnitLabels_;
  QLabel* depthUnitLabel_;
  std::vector<std::pair<QLabel*, const char*>> captions_;  // a row's caption and its Spanish text
  MeasuredStress chosen_;
};

}  // namespace faldoran
