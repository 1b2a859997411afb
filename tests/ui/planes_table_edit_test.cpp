// The planes table's edits: a value typed into a cell, rows added and
// deleted, every view following at once; each edit undone and redone
// through the table's QUndoStack; bad values refused with a reason and
// nothing changed; the data set saved as a table the readers take again.

#include <QTest>

#include "DataSetCsv.h"
#include "FileCommandFixture.h"
#include "import/LineReading.h"
#include "import/PlanesImportDlg.h"
#include "import/PlanesTableForm.h"

namespace faldoran::test {
namespace {

class PlanesTableEditTest : public FileCommandTest {
 protected:
  void SetUp() override {
    FileCommandTest::SetUp();
    QObject::connect(MainForm, &TMainForm::PlanesClassified, MainForm,
                     [this](const PlaneSet& set, const std::vector<PlaneValues>& values) {
                       planesShown = set.planes.size();
                       valuesShown = values;
                     });
    WriteBytes(Path("planos.csv"), "dip_direction,dip,sitio\n10,20,A\n30,40,B\n50,60,C\n");
    answer = Path("planos.csv");
    EANetForm->OpenPlanesAction->trigger();
    ASSERT_EQ(Rows().size(), 3u);
  }

  static TPlanesTableForm& Table() { return *PlanesTableForm; }
  static QUndoStack& Undo() { return *PlanesTableForm->UndoStack(); }
  static const std::vector<MeasuredPlane>& Rows() { return MainForm->MeasuredPlanes.Set().planes; }
  /// Each row's dip direction, dip and site.
  static std::vector<std::tuple<double, double, std::string>> Attitudes() {
    std::vector<std::tuple<double, double, std::string>> out;
    for (const MeasuredPlane& p : Rows()) out.emplace_back(p.plane.dipDirection, p.plane.dip, p.extra.at(0));
    return out;
  }
  /// Types `text` into the cell (row, column) of the view as the user does.
  static void Type(int row, int column, const QString& text) {
    QAbstractItemModel& view = *Table().Proxy;
    view.setData(view.index(row, column), text, Qt::EditRole);
  }

  std::size_t planesShown = 0;
  std::vector<PlaneValues> valuesShown;
};

using Rows3 = std::vector<std::tuple<double, double, std::string>>;

TEST_F(PlanesTableEditTest, EachEditChangesEveryViewAndIsUndoneAndRedone) {
  const Rows3 loaded = {{10, 20, "A"}, {30, 40, "B"}, {50, 60, "C"}};
  const PlaneValues before = MainForm->MeasuredPlanes.Values()[1];
  ASSERT_TRUE(Table().Model->flags(Table().Model->index(1, 1)) & Qt::ItemIsEditable);
  EXPECT_FALSE(Table().Model->flags(Table().Model->index(1, 2)) & Qt::ItemIsEditable);  // computed
  const struct {
    const char* name;
    std::function<void()> edit;
    Rows3 after;
  } cases[] = {
      {"dip", [] { Type(1, 1, "45.5"); }, {{10, 20, "A"}, {30, 45.5, "B"}, {50, 60, "C"}}},
      {"dip direction", [] { Type(0, 0, "360"); }, {{0, 20, "A"}, {30, 40, "B"}, {50, 60, "C"}}},
      {"passed through", [] { Type(2, TPlanesTableModel::kColumns, "sitio C"); },
       {{10, 20, "A"}, {30, 40, "B"}, {50, 60, "sitio C"}}},
      {"added", [] {
         Table().SelectPlane(0);
         Table().AddRow();
       }, {{10, 20, "A"}, {10, 20, ""}, {30, 40, "B"}, {50, 60, "C"}}},
      {"deleted", [] {
         Table().SelectPlane(1);
         Table().DeleteRow();
       }, {{10, 20, "A"}, {50, 60, "C"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(Attitudes(), loaded);
    c.edit();
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].text.toStdString());
    EXPECT_EQ(Attitudes(), c.after);
    // Every view follows: the table, the planes' views, the scene's poles.
    EXPECT_EQ(Table().Model->rowCount(), static_cast<int>(c.after.size()));
    EXPECT_EQ(planesShown, c.after.size());
    EXPECT_EQ(MainForm->Scene().planes.at(0).poles.size(), c.after.size());
    ASSERT_EQ(Undo().count(), 1);
    Undo().undo();
    EXPECT_EQ(Attitudes(), loaded);
    EXPECT_EQ(planesShown, 3u);
    // The row edited is selected again (an added row is gone).
    if (std::string(c.name) != "added") EXPECT_GE(Table().SelectedPlane(), 0);
    EXPECT_EQ(Table().Model->rowCount(), 3);
    Undo().redo();
    EXPECT_EQ(Attitudes(), c.after);
    Undo().undo();
    Undo().clear();
  }
  // The values follow the edit: the plane's stresses are computed again.
  Type(1, 1, "80");
  EXPECT_NE(valuesShown.at(1).sigmaN, before.sigmaN);
  Undo().undo();
  EXPECT_EQ(valuesShown.at(1).sigmaN, before.sigmaN);
}

TEST_F(PlanesTableEditTest, ABadValueIsRefusedWithItsReasonAndNothingChanges) {
  const Rows3 loaded = Attitudes();
  const struct {
    int column;
    const char* text;
    const char* reason;  // part of the box's text
  } cases[] = {
      {1, "95", "buzamiento"},
      {0, "-5", "dirección"},
      {1, "abc", "no es un número"},
      {TPlanesTableModel::kColumns, "a\nb", "saltos de línea"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    boxes.clear();
    Type(0, c.column, QString::fromUtf8(c.text));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains(QString::fromUtf8(c.reason))) << boxes[0].text.toStdString();
    EXPECT_EQ(Attitudes(), loaded);
    EXPECT_EQ(Undo().count(), 0);
  }
}

// A plane's own friction column decides its re-activation in the table, on
// the net and in the Mohr diagram's points; an edit of it is computed again,
// and a value that is no coefficient is refused.
TEST_F(PlanesTableEditTest, APlanesOwnFrictionDecidesItsReactivationAndIsEdited) {
  WriteBytes(Path("friccion.csv"), ReadBytes(QString::fromUtf8(FALDORAN_TEST_DATA "/layouts/own_friction.csv")));
  answer = Path("friccion.csv");
  EANetForm->OpenPlanesAction->trigger();
  ASSERT_EQ(Rows().size(), 4u);
  const auto flags = [] {
    std::vector<bool> table, net;
    for (const PlaneValues& v : MainForm->MeasuredPlanes.Values()) table.push_back(v.reactivated);
    for (const std::uint8_t r : MainForm->Scene().planes.at(0).reactivated) net.push_back(r != 0);
    return std::make_pair(table, net);
  };
  using Flags = std::vector<bool>;
  EXPECT_EQ(flags(), std::make_pair(Flags{true, false, true, false}, Flags{true, false, true, false}));
  EXPECT_EQ(valuesShown.size(), 4u);
  EXPECT_FALSE(valuesShown.at(1).reactivated);  // what the Mohr diagram and the rose are given
  const int friction = TPlanesTableModel::kColumns + 1;
  boxes.clear();
  Type(1, friction, "-1");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(boxes[0].text.contains(QString::fromUtf8("negativo"))) << boxes[0].text.toStdString();
  EXPECT_EQ(Undo().count(), 0);
  Type(1, friction, "0,6");  // "strong" as weak as Friction2: re-activated as "plain"
  EXPECT_EQ(flags(), std::make_pair(Flags{true, true, true, false}, Flags{true, true, true, false}));
  Undo().undo();
  EXPECT_EQ(flags().first, (Flags{true, false, true, false}));
}

TEST_F(PlanesTableEditTest, LoadingOtherPlanesForgetsTheEditsOfTheOnesBefore) {
  Type(0, 1, "25");
  ASSERT_EQ(Undo().count(), 1);
  // A sweep classifies the same rows again: the edits stay.
  MainForm->Compute(1, 0);
  EXPECT_EQ(Undo().count(), 1);
  WriteBytes(Path("otros.csv"), "dip_direction,dip\n100,10\n");
  answer = Path("otros.csv");
  EANetForm->OpenPlanesAction->trigger();
  EXPECT_EQ(Undo().count(), 0);
  EXPECT_FALSE(Undo().canUndo());
}

// "Guardar CSV…" writes the rows as they are now, atomically, in a table
// the reader takes back to the same rows.
TEST_F(PlanesTableEditTest, TheSetIsSavedAsATableThatReadsBackToTheSameRows) {
  Type(1, 1, "45.25");
  Type(2, TPlanesTableModel::kColumns, "coma, y \"comillas\"");
  answer = Path("guardado.csv");
  Click(Table().SaveButton);
  ASSERT_TRUE(boxes.empty()) << boxes[0].text.toStdString();
  const PlaneSet back = ReadPlaneText(ReadBytes(Path("guardado.csv")).toStdString());
  ASSERT_EQ(back.planes.size(), 3u);
  EXPECT_EQ(back.extraNames, std::vector<std::string>{"sitio"});
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(back.planes[i].plane.dipDirection, Rows()[i].plane.dipDirection);
    EXPECT_EQ(back.planes[i].plane.dip, Rows()[i].plane.dip);
    EXPECT_EQ(back.planes[i].extra, Rows()[i].extra);
  }
  EXPECT_EQ(Names(), (QStringList{"guardado.csv", "planos.csv"}));
  // A save that fails says so and writes nothing.
  answer = Path("no_existe/guardado.csv");
  Click(Table().SaveButton);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].kind, BoxKind::Error);
  EXPECT_EQ(Names(), (QStringList{"guardado.csv", "planos.csv"}));
}

// Lines edit by their own ranges and save as line_trend,line_plunge.
TEST_F(PlanesTableEditTest, LinesEditAndSaveAsLines) {
  WriteBytes(Path("lineas.txt"), "0 30\n90 30\n");
  answer = Path("lineas.txt");
  const PlanesImportPresenter previous = SetPlanesImportPresenter([](TPlanesImportDlg& d) {
    d.KindBox->setCurrentIndex(static_cast<int>(DataKind::Lines));
    d.accept();
    return true;
  });
  EANetForm->ImportPlanesAction->trigger();
  SetPlanesImportPresenter(previous);
  ASSERT_EQ(MainForm->PlaneSets().at(0).kind, DataKind::Lines);
  Type(1, 1, "95");  // a plunge beyond 90
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(boxes[0].text.contains(QString::fromUtf8("inmersión"))) << boxes[0].text.toStdString();
  Type(1, 0, "359.5");
  EXPECT_EQ(Rows()[1].plane.dipDirection, 359.5);
  EXPECT_TRUE(MainForm->Scene().planes.at(0).lines);
  Undo().undo();
  EXPECT_EQ(Rows()[1].plane.dipDirection, 90);
  EXPECT_EQ(Table().SaveKind(), DataKind::Lines);
  answer = Path("lineas.csv");
  Click(Table().SaveButton);
  EXPECT_EQ(ReadBytes(Path("lineas.csv")), QByteArray("line_trend,line_plunge\n0,30\n90,30\n"));
  EXPECT_EQ(ReadLineText(ReadBytes(Path("lineas.csv")).toStdString(), {}).planes.size(), 2u);
}

// The table's edits and the net window's "Deshacer"/"Rehacer" share one
// history: an edit is undone from the net window, in order with the others.
TEST_F(PlanesTableEditTest, TheNetWindowUndoesTheTablesEdits) {
  EXPECT_EQ(Undo().count(), 0);
  Type(1, 1, "45.5");
  Type(0, 0, "100");
  ASSERT_EQ(Attitudes(), (Rows3{{100, 20, "A"}, {30, 45.5, "B"}, {50, 60, "C"}}));
  ASSERT_EQ(MainForm->UndoStack(), PlanesTableForm->UndoStack());
  ASSERT_TRUE(EANetForm->UndoAction->isEnabled());
  EANetForm->UndoAction->trigger();
  EXPECT_EQ(Attitudes(), (Rows3{{10, 20, "A"}, {30, 45.5, "B"}, {50, 60, "C"}}));
  EANetForm->UndoAction->trigger();
  EXPECT_EQ(Attitudes(), (Rows3{{10, 20, "A"}, {30, 40, "B"}, {50, 60, "C"}}));
  EXPECT_FALSE(EANetForm->UndoAction->isEnabled());
  EANetForm->RedoAction->trigger();
  EXPECT_EQ(Attitudes(), (Rows3{{10, 20, "A"}, {30, 45.5, "B"}, {50, 60, "C"}}));
}

}  // namespace
}  // namespace faldoran::test
