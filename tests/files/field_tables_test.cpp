// Field files that are no text: a spreadsheet's first sheet, the features
// of GeoJSON and shapefiles, and files of kinds that hold no table, which
// get one sentence instead of a rejected line each.
#include <gtest/gtest.h>

#include <fstream>

#include "FaultFile.h"
#include "FieldTables.h"
#include "PlaneFile.h"
#include "TempFolder.h"

namespace faldoran {
namespace {

using Strings = std::vector<std::string>;

std::string Layout(const char* name) { return std::string(FALDORAN_TEST_DATA "/layouts/") + name; }

TEST(ReadPlaneFile, TheFirstSheetOfASpreadsheet) {
  // planes.xlsx: a header of Spanish names, two rows, an empty cell; a
  // second sheet that is not read.
  const PlaneSet set = ReadPlaneFile(Layout("planes.xlsx"));
  EXPECT_TRUE(set.header);
  EXPECT_TRUE(set.rejected.empty());
  EXPECT_EQ(set.extraNames, (Strings{"Sitio", "Nota"}));
  ASSERT_EQ(set.planes.size(), 2u);
  EXPECT_EQ(set.planes[0].line, 2);  // the sheet's row
  EXPECT_EQ(set.planes[0].plane.dipDirection, 120.5);
  EXPECT_EQ(set.planes[0].extra, (Strings{"Peñón", "falla, sur"}));
  EXPECT_EQ(set.planes[1].extra, (Strings{"Cañada", ""}));
}

TEST(ReadPlaneFile, FeaturesOfMapFilesWithTheirPoints) {
  const PlaneSet geo = ReadPlaneFile(Layout("stations.geojson"));
  EXPECT_EQ(geo.extraNames, (Strings{"longitude", "latitude", "station"}));
  EXPECT_EQ(geo.extraRoles, (std::vector<PlaneColumn>{PlaneColumn::Longitude, PlaneColumn::Latitude, PlaneColumn::Site}));
  ASSERT_EQ(geo.planes.size(), 2u);
  EXPECT_EQ(geo.planes[1].extra[2], "Níjar");
  EXPECT_EQ(geo.planes[1].plane.dipDirection, 300);
  EXPECT_EQ(std::stod(geo.planes[0].extra[0]), -2.05);

  // faults.shp (with .dbf, .shx, .prj; ETRS89 UTM 30N): points with strike,
  // dip, a stria's lazi/linc and a sense, read as faults.
  const FaultSet faults = ReadFaultFile(Layout("faults.shp"));
  EXPECT_TRUE(faults.rejected.empty()) << faults.rejected.front().reason;
  ASSERT_EQ(faults.faults.size(), 3u);
  EXPECT_EQ(faults.extraNames, (Strings{"x", "y", "lazi", "linc", "sense"}));
  EXPECT_EQ(faults.faults[0].extra[0], "580000");
  EXPECT_NEAR(RakeOf(faults.faults[0].fault), 90, 1e-9);  // T: a thrust
  EXPECT_NEAR(RakeOf(faults.faults[1].fault), -90, 1e-9);
}

TEST(ReadPlaneFile, AFileOfAKindThatHoldsNoTableGetsOneSentence) {
  const testing::TempFolder folder;
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"a.pdf", "%PDF-1.4\n1 0 obj\n", "el archivo es un PDF, no una tabla: guarde la tabla como CSV o texto"},
      {"b.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "el archivo es una imagen, no una tabla"},
      {"c.jpg", "\xFF\xD8\xFF\xE0\0\x10JFIF", "el archivo es una imagen, no una tabla"},
      {"d.zip", std::string("PK\x03\x04\x14\0\0\0\0\0a.txt10,20", 20),
       "el archivo es un ZIP que no es una hoja de cálculo (.xlsx u .ods): extraiga la tabla o guárdela como CSV"},
      {"e.gz", "\x1F\x8B\x08\0", "el archivo es un programa o un archivo comprimido, no una tabla"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(folder.File(c.name), std::ios::binary) << c.bytes;
    for (const bool faults : {false, true}) {
      try {
        if (faults)
          ReadFaultFile(folder.File(c.name));
        else
          ReadPlaneFile(folder.File(c.name));
        ADD_FAILURE() << "read";
      } catch (const EPlaneFile& e) {
        EXPECT_STREQ(e.what(), c.reason);
      }
    }
  }
  // A text that starts as a table's is a text, whatever its name.
  EXPECT_EQ(FieldFileKindOf("BM,dip\n10,20\n", "x.bmp"), FieldFileKind::Text);
  EXPECT_EQ(FieldFileKindOf("{\"type\": \"FeatureCollection\", \"features\": []}", "x.json"), FieldFileKind::GeoJson);
  EXPECT_EQ(FieldFileKindOf("{\"a\": 1}", "x.json"), FieldFileKind::Text);
  // A spreadsheet GDAL cannot read says so, not a line at a time.
  std::ofstream(folder.File("broken.xlsx"), std::ios::binary) << std::string("PK\x03\x04xl/workbook.xml", 19);
  EXPECT_THROW(ReadPlaneFile(folder.File("broken.xlsx")), EPlaneFile);
}

}  // namespace
}  // namespace faldoran
