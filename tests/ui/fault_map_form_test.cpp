// The window "Mapa de fallas": opened from the net window's menu and by a
// faults file, it computes on a worker thread, recolours the faults for the
// year of its slider from the kept samples, says the hovered fault in its
// status line and exports the map; a bad file is said and changes nothing.

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "net/DroppedFiles.h"
#include "map/FaultMapForm.h"
#include "map/FaultMapModel.h"
#include "FileCommandFixture.h"
#include "UiFixture.h"

namespace faldoran::test {
namespace {

// Fault "near" 0.5 km from the one well, "far" 300 km off, "dot" without a length.
constexpr const char* kFaults =
    "FaultID,Easting (km),Northing (km),Strike,Dip,LengthKm\n"
    "near,0.5,0,130,90,2\nfar,300,0,160,60,4\ndot,1,1,40,90,\n";
constexpr const char* kWells =
    "WellID,Easting (km),Northing (km),StartYear,EndYear,InjectionRate(bbl/day)\nW,0,0,2015,2025,20000\n";

QString Write(const QTemporaryDir& dir, const char* name, const char* text) {
  const QString path = dir.filePath(QString::fromLatin1(name));
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(text);
  return path;
}

TEST(FaultMapModel, ReadoutNamesTheFaultUnderThePointerWithItsValues) {
  QTemporaryDir dir;
  FaultMapInputs in;
  in.faultsFile = Write(dir, "f.csv", kFaults).toStdString();
  in.wellsFile = Write(dir, "w.csv", kWells).toStdString();
  in.samples = 200;
  const FaultMapResult r = ComputeFaultMap(in);
  ASSERT_EQ(r.years.front(), 2016);
  ASSERT_EQ(r.years.back(), 2027);  // a year after the shut-in on 1 January 2026
  const std::size_t year = 5, ny = r.years.size();
  const std::vector<double> fsp = FaultMapFsp(r, year);
  struct Case {
    double east, north;
    const char* id;  // nullptr: no fault that near
  } cases[] = {
      {0.5, 0.0, "near"},                                        // its centre
      {0.5 + 0.95 * std::sin(130 * M_PI / 180), 0.95 * std::cos(130 * M_PI / 180) + 0.01, "near"},  // near its end
      {0.5 + 1.3 * std::sin(130 * M_PI / 180), 1.3 * std::cos(130 * M_PI / 180), nullptr},          // past its end
      {1.02, 1.0, "dot"},
      {300 + 1.9 * std::sin(160 * M_PI / 180), 1.9 * std::cos(160 * M_PI / 180), "far"},
      {150, 50, nullptr},
  };
  for (const Case& c : cases) {
    const QString text = FaultMapReadout(r, fsp, year, c.east, c.north, 0.1);
    if (!c.id) {
      EXPECT_TRUE(text.isEmpty()) << c.east << "," << c.north << ": " << text.toStdString();
      continue;
    }
    std::size_t f = 0;
    while (r.map.faults[f].id != c.id) ++f;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Falla %1: rumbo/buzamiento %2/%3")
                                    .arg(QLatin1String(c.id))
                                    .arg(double(r.map.faults[f].strike), 0, 'f', 0)
                                    .arg(double(r.map.faults[f].dip), 0, 'f', 0)))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("ΔPp para deslizar %1 MPa").arg(r.mechanics[f].dppToSlip, 0, 'f', 3)));
    EXPECT_TRUE(text.contains(QStringLiteral("subida de presión %1 MPa").arg(r.pressure[f * ny + year], 0, 'f', 3)));
    EXPECT_TRUE(text.endsWith(QStringLiteral("FSP %1").arg(fsp[f], 0, 'f', 3))) << text.toStdString();
  }
  // The pressure near the well grows while it injects; far off it stays 0.
  EXPECT_GT(r.pressure[0 * ny + 5], r.pressure[0 * ny + 0]);
  EXPECT_LT(r.pressure[1 * ny + 5], 1e-12);
}

TEST(FaultMapModel, MeasuredStressOfTheSessionIsTheOneUsed) {
  QTemporaryDir dir;
  FaultMapInputs in;
  in.faultsFile = Write(dir, "f.csv", kFaults).toStdString();
  in.samples = 50;
  const StressState measured = fsp::PlacedStress({60, 50, 30, 20}, 10);
  in.measured = measured;
  const FaultMapResult r = ComputeFaultMap(in);
  EXPECT_NE(r.stressText.find("medido"), std::string::npos) << r.stressText;
  for (std::size_t f = 0; f < r.map.faults.size(); ++f) {
    const auto& a = r.map.faults[f];
    EXPECT_EQ(r.mechanics[f].dppToSlip, fsp::MechanicsOf(measured, a.strike, a.dip, a.friction).dppToSlip) << f;
  }
  // Without it, FSP's default gradients and the window's azimuth.
  in.measured.reset();
  const FaultMapResult d = ComputeFaultMap(in);
  EXPECT_NE(d.mechanics[0].dppToSlip, r.mechanics[0].dppToSlip);
  EXPECT_NE(d.stressText.find("11000 ft"), std::string::npos) << d.stressText;
}

TEST(FaultMapModel, MapTablesAreToldFromPlanesByTheirHeader) {
  const struct {
    const char* header;
    DroppedFileKind kind;
  } cases[] = {
      {"FaultID,Latitude(WGS84),Longitude(WGS84),Strike,Dip\n1,31,-103,10,60\n", DroppedFileKind::MappedFaults},
      {"\xEF\xBB\xBFWellID;Easting (km);Northing (km);Year;Month;InjectionRate(bbl/month)\n", DroppedFileKind::Wells},
      {"FaultID,Strike,Dip\nA,10,60\n", DroppedFileKind::Planes},  // no map position: planes
      {"Strike,Dip\n10,60\n", DroppedFileKind::Planes},
  };
  for (const auto& c : cases) EXPECT_EQ(MapTableKindOf(QByteArray(c.header)), c.kind) << c.header;
}

class FaultMapFormTest : public StartedProgram {
 protected:
  static void RunAndWait() {
    QSignalSpy ended(FaultMapForm, &TFaultMapForm::Ended);
    QTest::mouseClick(FaultMapForm->RunButton, Qt::LeftButton);
    ASSERT_TRUE(ended.wait(120000));
  }
};

TEST_F(FaultMapFormTest, SliderRecoloursTheMapAndExportWritesIt) {
  QTemporaryDir dir;
  EANetForm->FaultMapAction->trigger();
  ASSERT_TRUE(FaultMapForm->isVisible());
  EXPECT_TRUE(FaultMapForm->StressNote->text().contains(QStringLiteral("11000 ft")));
  FaultMapForm->SetFiles(Write(dir, "f.csv", kFaults), Write(dir, "w.csv", kWells));
  RunAndWait();
  ASSERT_TRUE(FaultMapForm->Result()) << FaultMapForm->StatusLine->text().toStdString();
  const FaultMapResult& r = *FaultMapForm->Result();
  ASSERT_EQ(FaultMapForm->YearSlider->maximum(), int(r.years.size()) - 1);
  EXPECT_EQ(FaultMapForm->YearSlider->value(), FaultMapForm->YearSlider->maximum());
  for (int year : {0, 3, 7}) {
    FaultMapForm->YearSlider->setValue(year);
    EXPECT_EQ(FaultMapForm->YearShown(), std::size_t(year));
    EXPECT_EQ(FaultMapForm->YearText->text(), QString::number(r.years[std::size_t(year)]));
    const std::vector<double> fsp = FaultMapFsp(r, std::size_t(year));
    ASSERT_EQ(FaultMapForm->Figure().faults.size(), fsp.size());
    for (std::size_t f = 0; f < fsp.size(); ++f) EXPECT_EQ(FaultMapForm->Figure().faults[f].fsp, fsp[f]) << year << " " << f;
  }
  // Play steps the years to the last and stops there.
  FaultMapForm->YearSlider->setValue(FaultMapForm->YearSlider->maximum() - 2);
  FaultMapForm->PlayButton->setChecked(true);
  EXPECT_TRUE(QTest::qWaitFor([] { return !FaultMapForm->PlayButton->isChecked(); }, 20000));
  EXPECT_EQ(FaultMapForm->YearShown(), r.years.size() - 1);
  // Hovering the centre of "near" says it.
  const MapFigure& m = FaultMapForm->Figure();
  const auto extent = MapFigureExtent(m);
  const double scale = double(FaultMapForm->MapView->width()) / 1600 < FaultMapForm->MapView->height() / MapFigureHeight(m)
                           ? FaultMapForm->MapView->width() / 1600.0
                           : FaultMapForm->MapView->height() / MapFigureHeight(m);
  const QPoint at(int((170 + (0.5 - (extent[0] - extent[2] / 2)) / extent[2] * 1000) * scale),
                  int((1090 - (0.0 - (extent[1] - extent[2] / 2)) / extent[2] * 1000) * scale));
  QMouseEvent move(QEvent::MouseMove, QPointF(at), FaultMapForm->MapView->mapToGlobal(QPointF(at)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(FaultMapForm->MapView, &move);
  EXPECT_TRUE(FaultMapForm->StatusLine->text().startsWith(QStringLiteral("Falla near:")))
      << FaultMapForm->StatusLine->text().toStdString();
  // The export is the figure's map, with its caption.
  const QString svg = dir.filePath(QStringLiteral("m.svg"));
  FaultMapForm->ExportTo(svg);
  QFile f(svg);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  EXPECT_TRUE(bytes.contains("Monte Carlo: 1000"));
  EXPECT_TRUE(bytes.contains(QStringLiteral("Fecha: 1 de enero de %1").arg(r.years.back()).toUtf8()));
}

TEST_F(FaultMapFormTest, BadFileIsSaidAndLeavesTheMapShown) {
  QTemporaryDir dir;
  FaultMapForm->SetFiles(Write(dir, "f.csv", kFaults), QString());
  RunAndWait();
  ASSERT_TRUE(FaultMapForm->Result());
  EXPECT_FALSE(FaultMapForm->YearSlider->isEnabled()) << "no wells: no years";
  const std::size_t faults = FaultMapForm->Result()->map.faults.size();
  FaultMapForm->SetFiles(Write(dir, "bad.csv", "FaultID,Easting (km),Northing (km),Strike,Dip\nA,0,0,,60\n"), QString());
  RunAndWait();
  EXPECT_TRUE(FaultMapForm->StatusLine->text().contains(QStringLiteral("bad.csv, línea 2, campo Strike")))
      << FaultMapForm->StatusLine->text().toStdString();
  ASSERT_TRUE(FaultMapForm->Result());
  EXPECT_EQ(FaultMapForm->Result()->map.faults.size(), faults);
  // An export to a name of no figure type is refused and writes nothing.
  EXPECT_THROW(FaultMapForm->ExportTo(dir.filePath(QStringLiteral("m.gif"))), std::runtime_error);
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("m.gif"))));
}

TEST_F(FaultMapFormTest, FaultsFileOpenedAsPlanesGoesToTheMap) {
  QTemporaryDir dir;
  const QString faults = Write(dir, "f.csv", kFaults);
  QSignalSpy ended(FaultMapForm, &TFaultMapForm::Ended);
  OpenDroppedFiles({faults});
  EXPECT_TRUE(FaultMapForm->isVisible());
  EXPECT_EQ(FaultMapForm->FaultsFile(), faults);
  ASSERT_TRUE(ended.wait(120000));
  EXPECT_TRUE(FaultMapForm->Result());
  // A wells file opened as measured planes joins the faults, and the net reads no planes from it.
  const QString wells = Write(dir, "w.csv", kWells);
  EANetForm->OpenPlanesFile(wells, false);
  EXPECT_EQ(FaultMapForm->WellsFile(), wells);
  ASSERT_TRUE(ended.wait(120000));
  ASSERT_TRUE(FaultMapForm->Result());
  EXPECT_EQ(FaultMapForm->Result()->map.wells.size(), 1u);
  EXPECT_TRUE(MainForm->Scene().planes.empty());
}

}  // namespace
}  // namespace faldoran::test
