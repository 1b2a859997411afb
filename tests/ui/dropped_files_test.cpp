// Files dropped on either window open as their commands open them: a
// parameter file is loaded and computed, a planes file shows its planes,
// and anything else gives the error box and changes nothing.
#include <gtest/gtest.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "net/DroppedFiles.h"
#include "FileCommandFixture.h"
#include "ParamFields.h"
#include "ParamFile.h"

namespace faldoran::test {
namespace {

class DroppedFilesTest : public FileCommandTest {
 protected:
  // Drags `paths` over `window` and drops them there; whether the window
  // accepted the drag.
  static bool Drop(QWidget* window, const QStringList& paths) {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& p : paths) urls << QUrl::fromLocalFile(p);
    data.setUrls(urls);
    const QPoint at(20, 20);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    return true;
  }

  // A parameter file as the program writes it, under a name without .fdr.
  QString ParameterFile() {
    AnalysisState s = State();
    s.Depth = 5000;
    s.Cohesion1 = 25e6L;
    SaveParamFile(Path("parametros.txt").toStdString(), s, 3);
    return Path("parametros.txt");
  }
};

TEST_F(DroppedFilesTest, ParameterFileOnEitherWindowIsLoadedAndComputed) {
  for (QWidget* window : {static_cast<QWidget*>(EANetForm), static_cast<QWidget*>(ParameterDlg)}) {
    State().Depth = 10000;
    ParameterDlg->DepthSpinner->SetValue(10);  // the modified state
    ASSERT_TRUE(Drop(window, {ParameterFile()}));
    EXPECT_EQ(State().Depth, 5000.0L) << window->objectName().toStdString();
    EXPECT_EQ(State().Cohesion1, 25e6L);
    EXPECT_EQ(ParameterDlg->RadioGroup1->ItemIndex(), 2);
    EXPECT_EQ(ParameterDlg->DepthSpinner->Value(), 5);
    EXPECT_TRUE(InComputedState());
  }
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(dialogs.empty());  // no file dialog was shown
}

TEST_F(DroppedFilesTest, PlanesFileShowsItsPlanes) {
  WriteBytes(Path("planos.txt"), "dd,dip\n120,45\n300,60\n");
  ASSERT_TRUE(Drop(ParameterDlg, {Path("planos.txt")}));
  ASSERT_TRUE(MainForm->MeasuredPlanes.Loaded());
  EXPECT_EQ(MainForm->MeasuredPlanes.Set().planes.size(), 2u);
  EXPECT_TRUE(EANetForm->ClearPlanesAction->isEnabled());
  EXPECT_TRUE(boxes.empty());
}

TEST_F(DroppedFilesTest, SpreadsheetShowsItsPlanes) {
  WriteBytes(Path("planos.xlsx"), ReadBytes(QString::fromUtf8(FALDORAN_TEST_DATA "/layouts/planes.xlsx")));
  ASSERT_TRUE(Drop(EANetForm, {Path("planos.xlsx")}));
  EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].text.toStdString());
  ASSERT_EQ(MainForm->MeasuredPlanes.Set().planes.size(), 2u);
  EXPECT_EQ(MainForm->MeasuredPlanes.Set().extraNames.at(0), "Sitio");
}

// The first planes of a session where no analysis was asked for show on
// the plain stereonet, as "Sombrear por -> Nada"; once an analysis was
// computed, or planes were shown, the net stays what it is.
TEST_F(DroppedFilesTest, FirstPlanesOfAFreshSessionShowOnThePlainStereonet) {
  WriteBytes(Path("planos.txt"), "dd,dip\n120,45\n300,60\n");
  WriteBytes(Path("otros.txt"), "dd,dip\n10,30\n");
  struct Case {
    const char* name;
    std::function<void()> before;
    std::function<void()> open;
    bool plain;
  };
  const auto drop = [&] { ASSERT_TRUE(Drop(EANetForm, {Path("planos.txt")})); };
  const Case cases[] = {
      {"dropped on the net window", [] {}, drop, true},
      {"dropped on the dialog", [] {}, [&] { ASSERT_TRUE(Drop(ParameterDlg, {Path("planos.txt")})); }, true},
      {"named on the command line", [] {}, [&] { OpenDroppedFiles({Path("planos.txt")}); }, true},
      {"after Calcular", [] { ParameterDlg->ComputeNow(); }, drop, false},
      {"after planes were shown and the margin chosen again",
       [&] {
         OpenDroppedFiles({Path("otros.txt")});
         NetShadeChoice margin = EANetForm->ShadeChoice();
         margin.plain = false;
         MainForm->SetNetView(margin);
       },
       drop, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StopProgram();
    ResetPreferences();
    StartProgram();
    ASSERT_FALSE(MainForm->Scene().plain);  // the classic start
    c.before();
    c.open();
    ASSERT_TRUE(MainForm->MeasuredPlanes.Loaded());
    EXPECT_EQ(MainForm->Scene().plain, c.plain);
    EXPECT_EQ(EANetForm->NoShadeAction->isChecked(), c.plain);
    // The window shows what its scene says: drawn again, it is the same net.
    const QImage shown = EANetForm->Surface().Picture().copy();
    EANetForm->FormResize();
    EXPECT_EQ(EANetForm->Surface().Picture(), shown);
    EXPECT_TRUE(boxes.empty());
  }
}

TEST_F(DroppedFilesTest, GarbageGivesTheErrorBoxAndChangesNothing) {
  WriteBytes(Path("planos.txt"), "dd,dip\n120,45\n");
  ASSERT_TRUE(Drop(EANetForm, {Path("planos.txt")}));
  const AnalysisState before = State();
  const QByteArray garbage("\x7f" "ELF\x01\x02 basura sin sentido\n\xff\xfe", 24);
  WriteBytes(Path("basura.bin"), garbage);
  WriteBytes(Path("roto.fdr"), "1.0\n2.0\nno\n");
  for (const QString& name : {QStringLiteral("basura.bin"), QStringLiteral("roto.fdr"), QStringLiteral("falta.txt")}) {
    boxes.clear();
    ASSERT_TRUE(Drop(EANetForm, {Path(name)}));
    ASSERT_FALSE(boxes.empty()) << name.toStdString();
    EXPECT_EQ(boxes.back().kind, BoxKind::Error) << name.toStdString();
    for (const ParamField& f : kParamFields) EXPECT_EQ(before.*f.field, State().*f.field) << f.name;
    EXPECT_EQ(before.VerticalAxis, State().VerticalAxis);
    EXPECT_EQ(MainForm->MeasuredPlanes.Set().planes.size(), 1u) << name.toStdString();
    EXPECT_TRUE(InComputedState());
  }
  EXPECT_EQ(ReadBytes(Path("basura.bin")), garbage);  // dropped files are only read
}

TEST_F(DroppedFilesTest, DragsWithoutLocalFilesAreRefused) {
  QMimeData data;
  data.setText("120,45");
  data.setUrls({QUrl("https://example.org/planos.csv")});
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(EANetForm, &enter);
  EXPECT_FALSE(enter.isAccepted());
}

TEST(ParamFileForm, FixedFormIsToldFromOtherText) {
  AnalysisState s;
  DefaultAnalysisState(s);
  const std::string saved = FormatParamFile(s, 2);
  const QByteArray file = QByteArray::fromStdString(saved);
  struct Case {
    QByteArray text;
    bool parameters;
  } cases[] = {
      {file, true},
      {QByteArray(file).replace("\r\n", "\n"), true},
      {file + "\r\n\r\n", true},
      {file + "otra cosa\r\n", false},
      {file.left(file.lastIndexOf("2\r\n")), false},  // nine values
      {QByteArray(file).replace("2\r\n", "2.5\r\n"), false},  // the regime is whole
      {"dd,dip\n120,45\n300,60\n", false},
      {"120 45\n130 50\n140 55\n150 60\n160 65\n170 70\n180 75\n190 80\n200 85\n210 30\n", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(HasParamFileForm(c.text), c.parameters) << c.text.toStdString();
}

}  // namespace
}  // namespace faldoran::test
