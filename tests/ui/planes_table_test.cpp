// The planes table window beyond the computed values: the columns passed
// through from the file, sorted as numbers or as text.
#include <QSortFilterProxyModel>
#include <string>
#include <vector>

#include "FaldoranApplication.h"
#include "PlaneFile.h"
#include "import/PlanesTableForm.h"
#include "UiFixture.h"

namespace faldoran::test {
namespace {

// Four planes with a rake (decimal comma: the file is ";"-separated, one
// rake missing), a site, an id and notes.
const char* const kPassedThrough =
    "dip_direction;dip;rake;site;id;notes\n"
    "10;20;45,5;b;F10;\n"
    "30;40;-10;A;F2;falla principal\n"
    "50;60;100;c;F1;x\n"
    "70;80;;D;F3;\n";

/// The column `column` of the view's rows, top to bottom.
std::vector<std::string> ColumnOf(const QAbstractItemModel& model, int column) {
  std::vector<std::string> out;
  for (int r = 0; r < model.rowCount(); ++r) out.push_back(model.index(r, column).data().toString().toStdString());
  return out;
}

TEST(PlanesTablePassedThrough, EveryColumnOfTheFileIsShownAfterTheComputedOnes) {
  const PlaneSet set = ReadPlaneText(kPassedThrough);
  ASSERT_EQ(set.planes.size(), 4u);
  TPlanesTableModel model;
  model.SetPlanes(set, {});
  const int k = TPlanesTableModel::kColumns;
  ASSERT_EQ(model.columnCount(), k + 4);
  const char* const names[] = {"rake", "site", "id", "notes"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(model.headerData(k + i, Qt::Horizontal).toString(), names[i]);
  EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("Dir. buz. (°)"));
  EXPECT_FALSE(model.headerData(k + 4, Qt::Horizontal).isValid());
  // Shown as written, in file order.
  EXPECT_EQ(ColumnOf(model, k), (std::vector<std::string>{"45,5", "-10", "100", ""}));
  EXPECT_EQ(ColumnOf(model, k + 3), (std::vector<std::string>{"", "falla principal", "x", ""}));
  EXPECT_TRUE(model.ExtraColumnIsNumeric(0));
  EXPECT_FALSE(model.ExtraColumnIsNumeric(1));
  EXPECT_FALSE(model.ExtraColumnIsNumeric(2));  // "F10": text
  EXPECT_EQ(model.data(model.index(0, k), Qt::UserRole).toDouble(), 45.5);
  EXPECT_EQ(model.data(model.index(0, k), Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
  EXPECT_EQ(model.data(model.index(0, k + 1), Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
  // Outside the columns: nothing.
  EXPECT_FALSE(model.data(model.index(0, k + 4)).isValid());

  // A set without passed-through columns has the computed ones only.
  model.SetPlanes(ReadPlaneText("dip_direction,dip\n10,20\n"), {});
  EXPECT_EQ(model.columnCount(), k);
}

TEST(PlanesTablePassedThrough, NumbersSortAsNumbersAndTextAsText) {
  TPlanesTableForm form;
  form.SetPlanes(ReadPlaneText(kPassedThrough), {});
  QSortFilterProxyModel& view = *form.Proxy;
  const int k = TPlanesTableModel::kColumns;
  const struct {
    int column;
    Qt::SortOrder order;
    std::vector<std::string> expected;
  } cases[] = {
      // As text "-10" < "100" < "45,5"; the empty cell first.
      {k, Qt::AscendingOrder, {"", "-10", "45,5", "100"}},
      {k, Qt::DescendingOrder, {"100", "45,5", "-10", ""}},
      // Text without regard to case.
      {k + 1, Qt::AscendingOrder, {"A", "b", "c", "D"}},
      // Ids with letters are text: "F10" before "F2".
      {k + 2, Qt::AscendingOrder, {"F1", "F10", "F2", "F3"}},
      // The computed columns still sort by value.
      {1, Qt::DescendingOrder, {"80.0", "60.0", "40.0", "20.0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    form.Table->sortByColumn(c.column, c.order);
    EXPECT_EQ(ColumnOf(view, c.column), c.expected);
  }
  // A selected row still names its plane in file order.
  form.Table->sortByColumn(k + 1, Qt::AscendingOrder);
  form.Table->selectRow(0);
  EXPECT_EQ(form.SelectedPlane(), 1);
}

// A tight cluster of five poles around 270/30 (planes dipping about 60°
// east); the values checked against numpy's eigen-decomposition and the
// Fisher formulas.
const char* const kTightCluster =
    "dip_direction,dip\n90,60\n94,62\n86,58\n90,55\n90,65\n";

struct PanelTexts {
  const char* count;
  const char* meanPole;
  const char* fisherK;
  const char* alpha95;
  const char* eigenvalues[3];
  const char* eigenvectors[3];
  const char* woodcockK;
  const char* woodcockC;
  const char* girdlePole;
};

void ExpectPanel(const TPoleStatisticsPanel& p, const PanelTexts& t) {
  EXPECT_EQ(p.Count->text().toStdString(), t.count);
  EXPECT_EQ(p.MeanPole->text().toStdString(), t.meanPole);
  EXPECT_EQ(p.FisherK->text().toStdString(), t.fisherK);
  EXPECT_EQ(p.Alpha95->text().toStdString(), t.alpha95);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(p.Eigenvalues[i]->text().toStdString(), t.eigenvalues[i]) << i;
    EXPECT_EQ(p.Eigenvectors[i]->text().toStdString(), t.eigenvectors[i]) << i;
  }
  EXPECT_EQ(p.WoodcockK->text().toStdString(), t.woodcockK);
  EXPECT_EQ(p.WoodcockC->text().toStdString(), t.woodcockC);
  EXPECT_EQ(p.GirdlePole->text().toStdString(), t.girdlePole);
}

TEST(PoleStatisticsPanel, ShowsTheStatisticsOfATightClusterInTheUsersLocale) {
  TPlanesTableForm form;
  TPoleStatisticsPanel& panel = *form.Statistics;
  form.SetPlanes(ReadPlaneText(kTightCluster), {});
  ExpectPanel(panel, {"5", "270.0° / 30.0°", "320.5", "4.3°", {"0.9950", "0.0038", "0.0012"},
                      {"270.0° / 30.0°", "125.4° / 54.7°", "10.1° / 16.9°"}, "4.66", "6.76", "10.1° / 16.9°"});
  EXPECT_TRUE(panel.Hint->text().contains("ejes"));
  EXPECT_TRUE(panel.Hint->text().contains("hemisferio inferior"));
  EXPECT_TRUE(panel.Hint->text().contains("norte-este-abajo"));

  // A decimal comma where the user writes one.
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  form.SetPlanes(ReadPlaneText(kTightCluster), {});
  EXPECT_EQ(panel.FisherK->text().toStdString(), "320,5");
  EXPECT_EQ(panel.Eigenvalues[0]->text().toStdString(), "0,9950");
  QLocale::setDefault(QLocale::c());

  // One pole: the spread is undefined; no planes: no values.
  form.SetPlanes(ReadPlaneText("dip_direction,dip\n90,60\n"), {});
  EXPECT_EQ(panel.Count->text(), "1");
  EXPECT_EQ(panel.MeanPole->text().toStdString(), "270.0° / 30.0°");
  EXPECT_EQ(panel.FisherK->text().toStdString(), "no definido");
  EXPECT_EQ(panel.Alpha95->text().toStdString(), "no definido");
  EXPECT_EQ(panel.WoodcockK->text().toStdString(), "∞");
  // The texts follow the program's language.
  TFaldoranApplication::SetLanguage(Language::English);
  EXPECT_TRUE(panel.Hint->text().startsWith("The poles are treated as axes"));
  EXPECT_EQ(panel.FisherK->text().toStdString(), "undefined");
  TFaldoranApplication::SetLanguage(Language::Spanish);
  EXPECT_EQ(panel.FisherK->text().toStdString(), "no definido");

  form.SetPlanes(PlaneSet{}, {});
  EXPECT_FALSE(panel.Statistics());
  ExpectPanel(panel, {"0", "—", "—", "—", {"—", "—", "—"}, {"—", "—", "—"}, "—", "—", "—"});
}

}  // namespace
}  // namespace faldoran::test
