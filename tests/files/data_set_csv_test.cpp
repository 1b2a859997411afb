// A data set written back as a table: what the planes reader takes back to
// the same rows (names, values, awkward text), lines under their own
// column names, and a save that fails leaving the file before.

#include <gtest/gtest.h>


#include "DataSetCsv.h"
#include "SafeSave.h"
#include "TempFolder.h"

namespace faldoran {
namespace {

PlaneSet SetOf(std::vector<std::string> names, std::vector<MeasuredPlane> rows) {
  PlaneSet set;
  set.extraNames = std::move(names);
  set.planes = std::move(rows);
  return set;
}

TEST(DataSetCsv, PlanesReadBackToTheSameRows) {
  const PlaneSet set = SetOf({"sitio", "nota"}, {{2, {0.1 + 0.2, 45}, {"A", "coma, y \"comillas\""}},
                                                 {3, {359.5, 0}, {" blancos ", "# no es comentario"}},
                                                 {4, {10, 90}, {"", ""}}});
  const std::string text = FormatDataSetCsv(set, DataKind::Planes);
  EXPECT_EQ(text.substr(0, text.find('\n')), "sitio,nota,dip_direction,dip");
  const PlaneSet back = ReadPlaneText(text);
  EXPECT_TRUE(back.rejected.empty());
  EXPECT_EQ(back.extraNames, set.extraNames);
  ASSERT_EQ(back.planes.size(), set.planes.size());
  for (std::size_t i = 0; i < set.planes.size(); ++i) {
    EXPECT_EQ(back.planes[i].plane.dipDirection, set.planes[i].plane.dipDirection) << i;  // 17 digits: exact
    EXPECT_EQ(back.planes[i].plane.dip, set.planes[i].plane.dip) << i;
    EXPECT_EQ(back.planes[i].extra, set.planes[i].extra) << i;
  }
}

TEST(DataSetCsv, LinesAreWrittenUnderTheirOwnNames) {
  const struct {
    DataKind kind;
    const char* expected;
  } cases[] = {
      {DataKind::Lines, "line_trend,line_plunge\n120,35\n0,90\n"},
      {DataKind::Planes, "dip_direction,dip\n120,35\n0,90\n"},
      {DataKind::Faults, "dip_direction,dip\n120,35\n0,90\n"},
  };
  const PlaneSet set = SetOf({}, {{1, {120, 35}, {}}, {2, {0, 90}, {}}});
  for (const auto& c : cases) EXPECT_EQ(FormatDataSetCsv(set, c.kind), c.expected) << static_cast<int>(c.kind);
}

TEST(DataSetCsv, AFailedSaveLeavesTheFileBefore) {
  testing::TempFolder folder;
  const std::string path = folder.File("datos.csv");
  testing::WriteFile(path, "antes");
  EXPECT_THROW(SaveDataSetCsv(folder.File("no_existe/datos.csv"), SetOf({}, {{1, {1, 2}, {}}}), DataKind::Planes),
               ESafeSaveError);
  EXPECT_EQ(testing::ReadFile(path), "antes");
  SaveDataSetCsv(path, SetOf({}, {{1, {1, 2}, {}}}), DataKind::Lines);
  EXPECT_EQ(testing::ReadFile(path), "line_trend,line_plunge\n1,2\n");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"datos.csv"});
}

}  // namespace
}  // namespace faldoran
