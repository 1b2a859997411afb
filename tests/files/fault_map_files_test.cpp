// Faults and wells files on a map: the field's headers and units, the
// rates' intervals, the local frame's distances, each refusal naming the
// file, line and field, and the faults' GeoJSON read back.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <fstream>
#include <string>

#include "FaultMapFiles.h"
#include "SafeSave.h"
#include "TempFolder.h"

namespace faldoran {
namespace {

constexpr double kBarrel = 0.158987294928;

TEST(FaultMapFiles, ReadsTheFieldsHeadersInKmAndMetres) {
  const auto km = ReadFaultRows("FaultID,Easting (km),Northing (km),Strike,Dip,LengthKm,FrictionCoefficient\n"
                                "A,1.5,-2,324.5,66,1.18,0.55\nB,0,0,10,80,,\n",
                                "f.csv");
  ASSERT_EQ(km.size(), 2u);
  EXPECT_EQ(km[0].id, "A");
  EXPECT_DOUBLE_EQ(km[0].position.first, 1500);
  EXPECT_DOUBLE_EQ(km[0].position.second, -2000);
  EXPECT_DOUBLE_EQ(*km[0].friction, 0.55);
  EXPECT_FALSE(km[1].friction);
  EXPECT_FALSE(km[1].lengthKm);
  const auto m = ReadFaultRows("fault_id\teasting\tnorthing\tstrike\tdip\nA\t1500\t-2000\t10\t80\n", "f.tsv");
  EXPECT_DOUBLE_EQ(m[0].position.first, 1500);
  const auto placed = PlaceOnMap(km, "f.csv", {}, "", 0.6);
  EXPECT_FALSE(placed.frame.Geographic());
  EXPECT_DOUBLE_EQ(double(placed.faults[1].friction), 0.6);
}

TEST(FaultMapFiles, MonthlyVolumesAndAnnualRatesBecomeSteps) {
  const auto monthly = ReadWellRows("WellID,Easting (km),Northing (km),Year,Month,InjectionVolume(bbl/month)\n"
                                    "W,0,0,2020,1,31000\nW,0,0,2020,2,29000\nW,0,0,2020,4,0\n",
                                    "w.csv");
  ASSERT_EQ(monthly.size(), 1u);
  const auto& s = monthly[0].steps;
  // January and February at 1000 bbl/day, shut in for March, April at 0 and shut in after.
  ASSERT_EQ(s.size(), 5u);
  EXPECT_EQ(s[0].start, SecondsAtDate(2020, 1, 1));
  EXPECT_NEAR(double(s[0].rate), 1000 * kBarrel / 86400, 1e-15);
  EXPECT_NEAR(double(s[1].rate), 1000 * kBarrel / 86400, 1e-15);  // 2020 is a leap year: 29 days
  EXPECT_EQ(s[2].start, SecondsAtDate(2020, 3, 1));
  EXPECT_EQ(s[2].rate, 0);
  EXPECT_EQ(s[3].start, SecondsAtDate(2020, 4, 1));
  EXPECT_EQ(s[4].start, SecondsAtDate(2020, 5, 1));
  const auto annual = ReadWellRows("WellID,X (km),Y (km),StartYear,EndYear,InjectionRate(m3/day)\n"
                                   "W,0,0,2015,2016,86.4\nW,0,0,2017,2017,172.8\n",
                                   "w.csv");
  const auto& a = annual[0].steps;
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[0].start, SecondsAtDate(2015, 1, 1));
  EXPECT_NEAR(double(a[0].rate), 1e-3, 1e-18);
  EXPECT_EQ(a[1].start, SecondsAtDate(2017, 1, 1));
  EXPECT_NEAR(double(a[1].rate), 2e-3, 1e-18);
  EXPECT_EQ(a[2].start, SecondsAtDate(2018, 1, 1));
  EXPECT_EQ(a[2].rate, 0);
}

TEST(FaultMapFiles, RefusesBadInputNamingFileLineAndField) {
  const std::string faults = "FaultID,Easting (km),Northing (km),Strike,Dip\n";
  const std::string wells = "WellID,Easting (km),Northing (km),StartYear,EndYear,InjectionRate(bbl/day)\n";
  struct Case {
    const char* what;
    bool isWells;
    std::string text, expected;
  };
  const Case cases[] = {
      {"a fault without strike", false, faults + "A,0,0,,60\n", "f.csv, línea 2, campo Strike: falta el valor"},
      {"no strike column", false, "FaultID,Easting (km),Northing (km),Dip\nA,0,0,60\n", "falta la columna Strike"},
      {"a dip out of range", false, faults + "A,0,0,10,95\n", "línea 2, campo Dip: buzamiento fuera de 0 a 90"},
      {"a number that is none", false, faults + "A,0,zero,10,60\n", "línea 2, campo Northing (km): \"zero\" no es un número"},
      {"a latitude out of range", false, "FaultID,Latitude(WGS84),Longitude(WGS84),Strike,Dip\nA,91,0,10,60\n",
       "campo Latitude(WGS84): latitud fuera de -90 a 90"},
      {"a longitude out of range", false, "FaultID,Latitude(WGS84),Longitude(WGS84),Strike,Dip\nA,30,-181,10,60\n",
       "campo Longitude(WGS84): longitud fuera de -180 a 180"},
      {"a file that mixes frames", false, "FaultID,Latitude,Longitude,Easting (km),Northing (km),Strike,Dip\n",
       "línea 1: mezcla latitud/longitud y coordenadas este/norte"},
      {"a well without rates", true, wells + "W,0,0,2015,2016,\n", "w.csv, línea 2, campo InjectionRate(bbl/day): falta el valor"},
      {"overlapping intervals", true, wells + "W,0,0,2015,2017,10\nW,0,0,2017,2018,10\n",
       "línea 3, campo StartYear: el pozo W tiene fechas desordenadas o intervalos solapados"},
      {"dates out of order", true, wells + "W,0,0,2017,2018,10\nW,0,0,2015,2016,10\n",
       "línea 3, campo StartYear: el pozo W tiene fechas desordenadas"},
      {"an end before its start", true, wells + "W,0,0,2017,2016,10\n", "línea 2, campo EndYear"},
      {"a negative rate", true, wells + "W,0,0,2015,2016,-5\n", "línea 2, campo InjectionRate(bbl/day): caudal negativo"},
      {"an unknown unit", true, "WellID,Easting (km),Northing (km),StartYear,EndYear,InjectionRate(gal/day)\n",
       "línea 1, campo InjectionRate(gal/day): unidad desconocida"},
      {"a month out of range", true,
       "WellID,Easting (km),Northing (km),Year,Month,InjectionVolume(bbl/month)\nW,0,0,2020,13,5\n",
       "línea 2, campo Month: mes fuera de 1 a 12"},
      {"a well that moves", true, wells + "W,0,0,2015,2015,10\nW,1,0,2016,2016,10\n", "el pozo W cambia de posición"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      if (c.isWells)
        ReadWellRows(c.text, "w.csv");
      else
        ReadFaultRows(c.text, "f.csv");
      ADD_FAILURE() << "not refused";
    } catch (const EFaultMapFile& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
  // Faults in degrees beside wells in a metric frame.
  const auto f = ReadFaultRows("FaultID,Latitude(WGS84),Longitude(WGS84),Strike,Dip\nA,31,-103,10,60\n", "f.csv");
  const auto w = ReadWellRows(wells + "W,0,0,2015,2016,10\n", "w.csv");
  EXPECT_THROW(PlaceOnMap(f, "f.csv", w, "w.csv", 0.6), EFaultMapFile);
}

// (m) length of the WGS84 meridian arc between two latitudes (degrees), by
// Simpson's rule on the meridian's radius of curvature.
double MeridianArc(double lat1, double lat2) {
  const double a = 6378137.0, f = 1 / 298.257223563, e2 = f * (2 - f);
  const int n = 2000;
  const double h = (lat2 - lat1) * M_PI / 180 / n;
  double sum = 0;
  for (int k = 0; k <= n; ++k) {
    const double phi = lat1 * M_PI / 180 + k * h;
    const double m = a * (1 - e2) / std::pow(1 - e2 * std::sin(phi) * std::sin(phi), 1.5);
    sum += m * (k == 0 || k == n ? 1 : (k % 2 ? 4 : 2));
  }
  return sum * h / 3;
}

TEST(FaultMapFiles, LatitudesAndLongitudesGoToOneFrameAboutTheirMeanWithTrueDistances) {
  // Two faults 0.9 degrees north and south of 31 N, a well between them.
  const auto faults = ReadFaultRows(
      "FaultID,Latitude(WGS84),Longitude(WGS84),Strike,Dip\nN,31.9,-103.5,10,60\nS,30.1,-103.5,10,60\n", "f.csv");
  const auto wells = ReadWellRows(
      "WellID,Latitude(WGS84),Longitude(WGS84),StartYear,EndYear,InjectionRate(bbl/day)\nW,31,-103.5,2015,2016,10\n",
      "w.csv");
  const PlacedMap map = PlaceOnMap(faults, "f.csv", wells, "w.csv", 0.6);
  ASSERT_TRUE(map.frame.Geographic());
  EXPECT_NEAR(map.frame.CentreLatitude(), 31, 1e-12);
  EXPECT_NEAR(map.frame.CentreLongitude(), -103.5, 1e-12);
  EXPECT_NEAR(double(map.wells[0].east), 0, 1e-6);
  EXPECT_NEAR(double(map.faults[0].north) / MeridianArc(31, 31.9), 1, 1e-7);
  EXPECT_NEAR(double(-map.faults[1].north) / MeridianArc(30.1, 31), 1, 1e-7);
  EXPECT_NEAR(double(map.faults[0].north - map.faults[1].north) / MeridianArc(30.1, 31.9), 1, 1e-7);
  const auto back = map.frame.Inverse(double(map.faults[0].east), double(map.faults[0].north));
  EXPECT_NEAR(back[0], -103.5, 1e-9);
  EXPECT_NEAR(back[1], 31.9, 1e-9);
}

TEST(FaultMapFiles, TheDemoDataReadAndPlace) {
  const auto faults = ReadFaultMapFile(FALDORAN_TEST_DATA "/fsp/demo_faults_100.csv");
  const auto wells = ReadWellsFile(FALDORAN_TEST_DATA "/fsp/demo_wells_monthly_20.csv");
  EXPECT_EQ(faults.size(), 100u);
  EXPECT_EQ(wells.size(), 20u);
  const PlacedMap map = PlaceOnMap(faults, "f", wells, "w", 0.6);
  for (const auto& f : map.faults) EXPECT_LT(std::hypot(double(f.east), double(f.north)), 200e3);
}

TEST(FaultMapFiles, GeoJsonHoldsEveryPropertyAndTheTraceAlongStrike) {
  testing::TempFolder folder;
  const auto faults = ReadFaultRows(
      "FaultID,Latitude(WGS84),Longitude(WGS84),Strike,Dip,LengthKm\nA,31,-103.5,90,60,2\nB,31.1,-103.4,0,80,\n",
      "f.csv");
  const PlacedMap map = PlaceOnMap(faults, "f.csv", {}, "", 0.6);
  const std::vector<std::string> names{"fault_id", "dpp_to_slip_mpa", "fsp_2030"};
  const std::vector<std::vector<GeoValue>> values{{std::string("A"), 3.25, 0.5}, {std::string("B"), 7.5, std::nan("")}};
  const std::string path = folder.File("faults.geojson");
  SaveFaultsGeoJson(path, map.frame, map.faults, names, values);
  std::ifstream in(path);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const QJsonObject doc = QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
  const QJsonArray features = doc["features"].toArray();
  ASSERT_EQ(features.size(), 2);
  const QJsonObject a = features[0].toObject();
  EXPECT_EQ(a["properties"].toObject()["fault_id"].toString(), "A");
  EXPECT_DOUBLE_EQ(a["properties"].toObject()["dpp_to_slip_mpa"].toDouble(), 3.25);
  EXPECT_DOUBLE_EQ(a["properties"].toObject()["fsp_2030"].toDouble(), 0.5);
  EXPECT_TRUE(features[1].toObject()["properties"].toObject()["fsp_2030"].isNull());
  // A trace of 2 km striking east: its ends 1 km either side, on the same latitude.
  const QJsonArray line = a["geometry"].toObject()["coordinates"].toArray();
  ASSERT_EQ(a["geometry"].toObject()["type"].toString(), "LineString");
  const double lon0 = line[0].toArray()[0].toDouble(), lon1 = line[1].toArray()[0].toDouble();
  EXPECT_NEAR(line[0].toArray()[1].toDouble(), 31, 1e-4);
  EXPECT_LT(lon0, -103.5);
  EXPECT_GT(lon1, -103.5);
  EXPECT_NEAR((lon1 - lon0) * M_PI / 180 * 6378137 * std::cos(31 * M_PI / 180), 2000, 10);
  EXPECT_EQ(features[1].toObject()["geometry"].toObject()["type"].toString(), "Point");
  // A folder that does not exist: refused, nothing left behind.
  EXPECT_THROW(SaveFaultsGeoJson(folder.File("none/f.geojson"), map.frame, map.faults, names, values), ESafeSaveError);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"faults.geojson"});
}

TEST(FaultMapFiles, GeoJsonLineTracesAreFaultsWithTheirStrikeFromTheTrace) {
  testing::TempFolder folder;
  const std::string lines = folder.File("traces.geojson");
  std::ofstream(lines) << R"({"type": "FeatureCollection", "features": [
    {"type": "Feature", "properties": {"FaultID": "north-going", "Dip": 60},
     "geometry": {"type": "LineString", "coordinates": [[-103.5, 31.0], [-103.5, 31.01], [-103.5, 31.02]]}},
    {"type": "Feature", "properties": {"FaultID": "given", "Strike": 123, "Dip": 80, "Friction": 0.5},
     "geometry": {"type": "LineString", "coordinates": [[-103.4, 31.0], [-103.39, 31.0]]}},
    {"type": "Feature", "properties": {"Dip": 45},
     "geometry": {"type": "LineString", "coordinates": [[-103.3, 31.01], [-103.3, 31.0]]}}]})";
  const auto faults = ReadFaultMapFile(lines);
  ASSERT_EQ(faults.size(), 3u);
  EXPECT_EQ(faults[0].id, "north-going");
  EXPECT_NEAR(faults[0].strike, 0, 1e-9);  // north along the trace: dips east
  EXPECT_NEAR(faults[0].position.first, 31.01, 1e-6);
  EXPECT_NEAR(faults[0].position.second, -103.5, 1e-9);
  EXPECT_NEAR(*faults[0].lengthKm, MeridianArc(31.0, 31.02) / 1000, 1e-6);
  EXPECT_DOUBLE_EQ(faults[0].dip, 60);
  EXPECT_DOUBLE_EQ(faults[1].strike, 123);
  EXPECT_DOUBLE_EQ(*faults[1].friction, 0.5);
  EXPECT_EQ(faults[2].id, "3");
  EXPECT_NEAR(faults[2].strike, 180, 1e-9);  // drawn southwards: strike south, dips west
  // Points are no traces; a trace without a dip is refused naming its feature.
  const std::string points = folder.File("points.geojson");
  std::ofstream(points) << R"({"type": "FeatureCollection", "features": [
    {"type": "Feature", "properties": {"Dip": 60}, "geometry": {"type": "Point", "coordinates": [-103.5, 31.0]}}]})";
  try {
    ReadFaultMapFile(points);
    ADD_FAILURE() << "points read as faults";
  } catch (const EFaultMapFile& e) {
    EXPECT_NE(std::string(e.what()).find("points.geojson: el rasgo 1 es POINT, no una traza de línea"), std::string::npos)
        << e.what();
  }
  const std::string noDip = folder.File("nodip.geojson");
  std::ofstream(noDip) << R"({"type": "FeatureCollection", "features": [
    {"type": "Feature", "properties": {"Dip": 60}, "geometry": {"type": "LineString", "coordinates": [[0, 0], [0, 0.1]]}},
    {"type": "Feature", "properties": {}, "geometry": {"type": "LineString", "coordinates": [[0, 0], [0, 0.1]]}}]})";
  try {
    ReadFaultMapFile(noDip);
    ADD_FAILURE() << "a trace without a dip read";
  } catch (const EFaultMapFile& e) {
    EXPECT_NE(std::string(e.what()).find("nodip.geojson, rasgo 2, campo Dip: falta el valor"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace faldoran
