// "Esfuerzo medido…": the stress of each of its three forms (Sv/SHmax/Shmin
// with an azimuth, S1/S2/S3 with two axes, gradients at a depth), the
// refusals that keep the dialog open with the values typed, and the units
// shown beside the fields.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>
#include <cmath>
#include <limits>

#include "net/MeasuredStressDlg.h"
#include "StressState.h"

namespace faldoran::test {
namespace {

// The angle (degrees) between two axes, sign ignored.
double AngleBetween(const Vector3& a, const Vector3& b) {
  const long double dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
  return static_cast<double>(std::acos(std::min(1.0L, std::fabs(dot))) * 180.0L / 3.14159265358979323846L);
}

TEST(MeasuredStressOf, EachFormGivesItsMagnitudesInMpa) {
  const struct Case {
    const char* what;
    MeasuredStressInput in;
    const char* first;  // the first magnitude's name
    double a, b, c;     // (MPa) the three magnitudes as named
    double pp;          // (MPa)
  } cases[] = {
      {"Sv/SHmax/Shmin", {StressInputKind::Horizontal, 70, 60, 40, 25, 30}, "Sv", 70, 60, 40, 25},
      {"MPa/km at 3000 m",
       [] {
         MeasuredStressInput in;
         in.kind = StressInputKind::Gradients;
         in.sv = 23, in.shmax = 20, in.shmin = 15, in.pp = 10, in.depth = 3000;
         return in;
       }(),
       "Sv", 69, 60, 45, 30},
      {"psi/ft at 10000 ft",
       [] {
         MeasuredStressInput in;
         in.kind = StressInputKind::Gradients;
         in.gradientUnit = GradientUnit::PsiPerFoot;
         in.sv = 1, in.shmax = 0.9, in.shmin = 0.7, in.pp = 0.465, in.depth = 10000, in.depthUnit = DepthUnit::Feet;
         return in;
       }(),
       "Sv", 68.94757293168361, 62.05281563851525, 48.26330105217853, 32.06062141323288},
      {"psi/ft at 3048 m (10000 ft)",
       [] {
         MeasuredStressInput in;
         in.kind = StressInputKind::Gradients;
         in.gradientUnit = GradientUnit::PsiPerFoot;
         in.sv = 1, in.shmax = 0.9, in.shmin = 0.7, in.pp = 0.465, in.depth = 3048;
         return in;
       }(),
       "Sv", 68.94757293168361, 62.05281563851525, 48.26330105217853, 32.06062141323288},
      {"MPa/km at 1000 ft",
       [] {
         MeasuredStressInput in;
         in.kind = StressInputKind::Gradients;
         in.sv = 25, in.shmax = 20, in.shmin = 10, in.pp = 10, in.depth = 1000, in.depthUnit = DepthUnit::Feet;
         return in;
       }(),
       "Sv", 7.62, 6.096, 3.048, 3.048},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const MeasuredStress m = MeasuredStressOf(c.in);
    ASSERT_EQ(m.magnitudes.size(), 3u);
    EXPECT_STREQ(m.magnitudes[0].name, c.first);
    EXPECT_NEAR(m.magnitudes[0].value, c.a, 1e-9);
    EXPECT_NEAR(m.magnitudes[1].value, c.b, 1e-9);
    EXPECT_NEAR(m.magnitudes[2].value, c.c, 1e-9);
    EXPECT_NEAR(static_cast<double>(m.stress.porePressure), c.pp, 1e-9);
    EXPECT_EQ(m.shmaxAzimuth, c.in.shmaxAzimuth);
    // The same stress as the magnitudes give the CLI's --stress.
    const StressState same = StressFromMagnitudes(m.magnitudes[0].value, m.magnitudes[1].value,
                                                  m.magnitudes[2].value, static_cast<double>(m.stress.porePressure),
                                                  c.in.shmaxAzimuth);
    EXPECT_EQ(m.stress.principal, same.principal);
    EXPECT_EQ(m.stress.axes, same.axes);
  }
}

TEST(MeasuredStressOf, PrincipalStressesTakeTheClisAxesAndTheRightHandRule) {
  MeasuredStressInput in;
  in.kind = StressInputKind::Principal;
  in.s1 = 80, in.s2 = 55, in.s3 = 35, in.pp = 20;
  const struct {
    int first, second;
    LineAttitude a, b;
  } cases[] = {
      {0, 1, {0, 90}, {30, 0}},    // S1 vertical, S2 horizontal at 030
      {0, 2, {120, 60}, {300, 30}},  // in one vertical plane
      {1, 2, {10, 20}, {100, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first * 10 + c.second);
    in.firstAxis = c.first, in.secondAxis = c.second;
    in.first = c.a;
    in.second = c.b;
    const MeasuredStress m = MeasuredStressOf(in);
    std::array<std::optional<LineAttitude>, 3> axes{};
    axes[static_cast<std::size_t>(c.first)] = in.first;
    axes[static_cast<std::size_t>(c.second)] = in.second;
    const StressState cli = StressFromPrincipal(80, 55, 35, 20, axes);
    EXPECT_EQ(m.stress.axes, cli.axes);  // the one code of --stress/--axes
    EXPECT_EQ(m.stress.principal, cli.principal);
    EXPECT_STREQ(m.magnitudes[0].name, "S1");
    EXPECT_EQ(m.magnitudes[2].value, 35);
    EXPECT_NEAR(AngleBetween(m.stress.axes[0], m.stress.axes[1]), 90, 1e-9);
    EXPECT_NEAR(AngleBetween(m.stress.axes[1], m.stress.axes[2]), 90, 1e-9);
    // Right-handed: S3 = S1 x S2.
    const auto& s1 = m.stress.axes[0];
    const auto& s2 = m.stress.axes[1];
    const auto& s3 = m.stress.axes[2];
    EXPECT_NEAR(static_cast<double>(s1[1] * s2[2] - s1[2] * s2[1]), static_cast<double>(s3[0]), 1e-12);
    EXPECT_NEAR(static_cast<double>(s1[2] * s2[0] - s1[0] * s2[2]), static_cast<double>(s3[1]), 1e-12);
    EXPECT_NEAR(static_cast<double>(s1[0] * s2[1] - s1[1] * s2[0]), static_cast<double>(s3[2]), 1e-12);
  }
}

TEST(MeasuredStressOf, RefusesWhatGivesNoStress) {
  const auto principal = [](double s1, double s2, double s3, LineAttitude a, LineAttitude b, int first = 0,
                            int second = 1) {
    MeasuredStressInput in;
    in.kind = StressInputKind::Principal;
    in.s1 = s1, in.s2 = s2, in.s3 = s3, in.pp = 10;
    in.first = a, in.second = b, in.firstAxis = first, in.secondAxis = second;
    return in;
  };
  const auto gradients = [](double depth) {
    MeasuredStressInput in;
    in.kind = StressInputKind::Gradients;
    in.depth = depth;
    return in;
  };
  const struct {
    const char* what;
    MeasuredStressInput in;
  } cases[] = {
      {"SHmax below Shmin", {StressInputKind::Horizontal, 70, 30, 40, 25, 0}},
      {"a magnitude not finite", {StressInputKind::Horizontal, std::nan(""), 60, 40, 25, 0}},
      {"S1 below S2", principal(50, 60, 40, {0, 90}, {0, 0})},
      {"axes 10 degrees off perpendicular", principal(70, 60, 40, {0, 90}, {30, 10})},
      {"one axis twice", principal(70, 60, 40, {0, 90}, {30, 0}, 1, 1)},
      {"depth zero", gradients(0)},
      {"depth negative", gradients(-100)},
      {"depth not finite", gradients(std::numeric_limits<double>::infinity())},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_THROW((void)MeasuredStressOf(c.in), EStressInput);
  }
}

class MeasuredStressDlgTest : public ::testing::Test {
 protected:
  template <typename T>
  static T* Field(const QDialog& d, const char* name) {
    T* f = d.findChild<T*>(QLatin1String(name));
    EXPECT_NE(f, nullptr) << name;
    return f;
  }
  // The unit written beside a field.
  static QString UnitBeside(const QWidget* field) {
    const QLayout* line = nullptr;
    for (const QHBoxLayout* l : field->parentWidget()->findChildren<QHBoxLayout*>())
      if (l->indexOf(const_cast<QWidget*>(field)) >= 0) line = l;
    if (!line) return QStringLiteral("(none)");
    return qobject_cast<QLabel*>(line->itemAt(1)->widget())->text();
  }
};

TEST_F(MeasuredStressDlgTest, ProposesTheSessionsAzimuthAndGivesTheStressOfEachForm) {
  TMeasuredStressDlg d(std::nullopt, 45);
  EXPECT_EQ(Field<QDoubleSpinBox>(d, "Azimuth")->value(), 45);
  EXPECT_EQ(Field<QDoubleSpinBox>(d, "GradientAzimuth")->value(), 45);

  Field<QComboBox>(d, "StressKind")->setCurrentIndex(1);
  Field<QDoubleSpinBox>(d, "S1")->setValue(80);
  Field<QDoubleSpinBox>(d, "S2")->setValue(50);
  Field<QDoubleSpinBox>(d, "S3")->setValue(30);
  Field<QDoubleSpinBox>(d, "PrincipalPp")->setValue(20);
  Field<QComboBox>(d, "AxisPair")->setCurrentIndex(0);
  Field<QDoubleSpinBox>(d, "FirstTrend")->setValue(0);
  Field<QDoubleSpinBox>(d, "FirstPlunge")->setValue(90);
  Field<QDoubleSpinBox>(d, "SecondTrend")->setValue(60);
  Field<QDoubleSpinBox>(d, "SecondPlunge")->setValue(0);
  d.accept();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_TRUE(d.ErrorText().isEmpty());
  EXPECT_STREQ(d.Chosen().magnitudes[0].name, "S1");
  EXPECT_EQ(d.Chosen().magnitudes[1].value, 50);
  EXPECT_NEAR(d.Chosen().shmaxAzimuth, 60, 1e-9);  // S2 horizontal: SHmax along it

  // Opened again on that stress, it shows it in its form.
  TMeasuredStressDlg again(d.Chosen(), 0);
  EXPECT_EQ(Field<QComboBox>(again, "StressKind")->currentIndex(), 1);
  EXPECT_EQ(Field<QDoubleSpinBox>(again, "S1")->value(), 80);
  EXPECT_NEAR(Field<QDoubleSpinBox>(again, "SecondTrend")->value(), 60, 0.05);
  EXPECT_NEAR(Field<QDoubleSpinBox>(again, "FirstPlunge")->value(), 90, 0.05);
}

TEST_F(MeasuredStressDlgTest, ARefusedStressKeepsTheDialogOpenWithItsValuesAndSaysWhy) {
  TMeasuredStressDlg d(std::nullopt, 0);
  d.show();
  Field<QComboBox>(d, "StressKind")->setCurrentIndex(1);
  Field<QDoubleSpinBox>(d, "SecondPlunge")->setValue(10);  // 10 degrees off the vertical S1's normal
  d.accept();
  EXPECT_NE(d.result(), QDialog::Accepted);
  EXPECT_TRUE(d.isVisible());
  EXPECT_FALSE(d.ErrorText().isEmpty());
  EXPECT_TRUE(d.ErrorText().contains(QStringLiteral("perpendicular"))) << d.ErrorText().toStdString();
  EXPECT_EQ(Field<QDoubleSpinBox>(d, "SecondPlunge")->value(), 10);
  // Put right, it is accepted and the reason goes.
  Field<QDoubleSpinBox>(d, "SecondPlunge")->setValue(0);
  d.accept();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_TRUE(d.ErrorText().isEmpty());
}

TEST_F(MeasuredStressDlgTest, EachFieldShowsItsUnitAndTheGradientsFollowTheUnitsChosen) {
  TMeasuredStressDlg d(std::nullopt, 0);
  for (const char* name : {"Sv", "SHmax", "Shmin", "Pp", "S1", "S2", "S3", "PrincipalPp"})
    EXPECT_EQ(UnitBeside(Field<QDoubleSpinBox>(d, name)), QStringLiteral("MPa")) << name;
  for (const char* name : {"Azimuth", "FirstTrend", "FirstPlunge", "SecondTrend", "SecondPlunge", "GradientAzimuth"})
    EXPECT_EQ(UnitBeside(Field<QDoubleSpinBox>(d, name)), QStringLiteral("°")) << name;
  EXPECT_EQ(UnitBeside(Field<QDoubleSpinBox>(d, "SvGradient")), QStringLiteral("MPa/km"));
  EXPECT_EQ(UnitBeside(Field<QDoubleSpinBox>(d, "Depth")), QStringLiteral("m"));
  Field<QComboBox>(d, "GradientUnit")->setCurrentIndex(1);
  Field<QComboBox>(d, "DepthUnit")->setCurrentIndex(1);
  for (const char* name : {"SvGradient", "SHmaxGradient", "ShminGradient", "PpGradient"})
    EXPECT_EQ(UnitBeside(Field<QDoubleSpinBox>(d, name)), QStringLiteral("psi/ft")) << name;
  EXPECT_EQ(UnitBeside(Field<QDoubleSpinBox>(d, "Depth")), QStringLiteral("ft"));
  // And the stress is computed in the units shown.
  Field<QComboBox>(d, "StressKind")->setCurrentIndex(2);
  Field<QDoubleSpinBox>(d, "SvGradient")->setValue(1);
  Field<QDoubleSpinBox>(d, "SHmaxGradient")->setValue(0.9);
  Field<QDoubleSpinBox>(d, "ShminGradient")->setValue(0.7);
  Field<QDoubleSpinBox>(d, "PpGradient")->setValue(0.465);
  Field<QDoubleSpinBox>(d, "Depth")->setValue(10000);
  d.accept();
  ASSERT_EQ(d.result(), QDialog::Accepted);
  EXPECT_NEAR(d.Chosen().magnitudes[0].value, 68.94757293168361, 1e-9);
}

// A value typed with its unit is converted into the field's unit and shown
// in it; a unit of another kind (or unknown) is not taken: the field keeps
// its value.
TEST_F(MeasuredStressDlgTest, AValueTypedWithAUnitIsTakenInTheFieldsUnit) {
  const double kPsi = 6894.757293168361;  // Pa
  const struct {
    const char* field;
    int gradientUnit, depthUnit;  // the combo boxes' choices
    const char* typed;
    double before, expected;  // in the field's unit
  } cases[] = {
      {"Sv", 0, 0, "6500 psi", 70, 6500 * kPsi / 1e6},
      {"Pp", 0, 0, "250bar", 25, 25},
      {"S1", 0, 0, "0.08 GPa", 70, 80},
      {"SvGradient", 0, 0, "1.1 psi/ft", 25, 1.1 * kPsi / 0.3048 / 1e3},  // MPa/km shown
      {"SvGradient", 1, 0, "22.62 MPa/km", 25, 22.62e3 / (kPsi / 0.3048)},  // psi/ft shown
      {"Depth", 0, 0, "3 km", 3000, 3000},
      {"Depth", 0, 1, "3048 m", 3000, 10000},          // feet shown
      {"Sv", 0, 0, "3 km", 70, 70},                    // a length is no stress
      {"Shmin", 0, 0, "40 furlongs", 40, 40},
      {"Sv", 0, 0, "55", 70, 55},                      // a bare number in the field's unit
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.typed);
    TMeasuredStressDlg d(std::nullopt, 0);
    Field<QComboBox>(d, "GradientUnit")->setCurrentIndex(c.gradientUnit);
    Field<QComboBox>(d, "DepthUnit")->setCurrentIndex(c.depthUnit);
    QDoubleSpinBox* box = Field<QDoubleSpinBox>(d, c.field);
    box->setValue(c.before);
    box->selectAll();
    QTest::keyClicks(box, QString::fromUtf8(c.typed));
    box->interpretText();
    EXPECT_NEAR(box->value(), c.expected, 1e-9);
  }
}

}  // namespace
}  // namespace faldoran::test
