// The parameter file's two buttons of the dialog, driven through the real
// handlers with the file dialogs answered by the test: what a save writes,
// what a load does to the fields, the controls, the dialog state and the
// net, and what a failure leaves behind.
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "ReferenceParamFile.h"
#include "FileCommandFixture.h"
#include "ParamFile.h"

namespace faldoran::test {
namespace {

using ParamFileCommands = FileCommandTest;
using Fields = std::array<Real, 9>;  // in the file's order

const char* const kDefaultFile = faldoran::test::kDefaultParamFile;

constexpr Fields kDefaultFields = {0.6L, 0.6L, 2650, 0.4L, 0.4L, 10000, 40000000, 0.0001L, 0.5L};

/// The default file with some lines (1-based) replaced.
QByteArray DefaultFileWith(const std::map<int, const char*>& lines) {
  QList<QByteArray> all = QByteArray(kDefaultFile).split('\n');
  for (const auto& [line, text] : lines) all[line - 1] = QByteArray(text) + '\r';
  return all.join('\n');
}

/// The default fields with some (0-based, file order) replaced.
Fields DefaultFieldsWith(const std::map<int, Real>& changed) {
  Fields f = kDefaultFields;
  for (const auto& [i, v] : changed) f[i] = v;
  return f;
}

Fields FieldsOf(const AnalysisState& s) {
  Fields f{};
  for (std::size_t i = 0; i < f.size(); ++i) f[i] = s.*kParamFileFields[i];
  return f;
}

std::array<int, 5> BarPositions() {
  const TParameterDlg* d = ParameterDlg;
  return {d->tbFrictionRock->Position(), d->tbPPF1->Position(), d->tbShapeFactorR->Position(),
          d->tbFriction2->Position(), d->tbPPF2->Position()};
}

std::array<QString, 4> SpinnerTexts() {
  const TParameterDlg* d = ParameterDlg;
  return {d->DepthSpinner->text(), d->DensitySpinner->text(), d->spCohesion1Spinner->text(),
          d->spCohesion2Spinner->text()};
}

TEST_F(ParamFileCommands, SavesTheComputedSetUnderTheChosenName) {
  answer = Path("defecto.fdr");
  Click(ParameterDlg->sbSaveFile);
  EXPECT_EQ(ReadBytes(Path("defecto.fdr")), QByteArray(kDefaultFile));

  // The name is used as chosen: none is added to a name without an extension.
  answer = Path("sin_extension");
  Click(ParameterDlg->sbSaveFile);
  EXPECT_EQ(ReadBytes(Path("sin_extension")), QByteArray(kDefaultFile));
  EXPECT_EQ(Names(), QStringList({"defecto.fdr", "sin_extension"}));

  // Nothing is recomputed and the dialog stays as it was.
  EXPECT_EQ(MainForm->Net->Points.Count(), 2638);
  EXPECT_TRUE(InComputedState());
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ParamFileCommands, WritesTheRegimeOfTheRadioGroup) {
  const struct {
    int index;
    const char* lastLine;
  } cases[] = {{1, "2\r\n"}, {2, "3\r\n"}, {-1, "0\r\n"}, {0, "1\r\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    ParameterDlg->RadioGroup1->SetItemIndex(c.index);
    ParameterDlg->DisableButtons();
    answer = Path("regimen.fdr");
    Click(ParameterDlg->sbSaveFile);
    const QByteArray bytes = ReadBytes(Path("regimen.fdr"));
    EXPECT_TRUE(bytes.endsWith(QByteArray(" 5.00000000000000E-0001\r\n") + c.lastLine)) << bytes.toStdString();
  }
}

TEST_F(ParamFileCommands, CancellingTheSaveWritesNothing) {
  answer.reset();
  const AnalysisState before = State();
  Click(ParameterDlg->sbSaveFile);
  EXPECT_EQ(dialogs.size(), 1u);
  EXPECT_TRUE(Names().isEmpty());
  EXPECT_EQ(FieldsOf(State()), FieldsOf(before));
  EXPECT_TRUE(InComputedState());
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ParamFileCommands, AFailedSaveShowsTheErrorAndLeavesNoFileChanged) {
  EXPECT_EQ(SaveIntoMissingFolder(ParameterDlg->sbSaveFile, "parametros.fdr"), "Invalid filename.");
  EXPECT_EQ(SaveOverFileOnFullDisk(ParameterDlg->sbSaveFile, "viejo.fdr"), "Disk full.");
}

constexpr int kAnyMarks = -2;

struct LoadCase {
  const char* what;
  QByteArray file;
  std::function<void()> before = {};  // controls set up before the load
  std::array<int, 5> bars = {6, 4, 5, 6, 4};
  int regimeIndex = 0;
  std::array<QString, 4> spinners = {"10", "2650", "40", "0"};
  Fields fields = kDefaultFields;
  Vector3 axis = {1, 0, 0};
  int marks = 2638;  // or kAnyMarks (not checked)
  /// The lines of the message box that says which values were out of their
  /// control's range (none: no box at all).
  QStringList clamped = {};
};

// Sets a spinner or the regime as the user would and computes, so that the
// dialog is back in the computed state with the control showing `value`.
void ComputeWith(const std::function<void(TParameterDlg*)>& set) {
  set(ParameterDlg);
  ParameterDlg->btnIterateButtonClick();
}

TEST_F(ParamFileCommands, LoadingStoresTheFieldsSetsTheControlsAndRecomputes) {
  const LoadCase cases[] = {
      {.what = "the default file after other parameters",
       .file = kDefaultFile,
       .before =
           [] {
             ComputeWith([](TParameterDlg* d) {
               d->tbFrictionRock->SetPosition(2);
               d->DepthSpinner->SetValue(20);
               d->spCohesion2Spinner->SetValue(7);
               d->RadioGroup1->SetItemIndex(1);
             });
           }},
      {.what = "R 0.3",
       .file = DefaultFileWith({{9, " 3.00000000000000E-0001"}}),
       .bars = {6, 4, 7, 6, 4},
       .fields = DefaultFieldsWith({{8, 0.3L}}),
       .marks = kAnyMarks},
      {.what = "depth 45000 m",
       .file = DefaultFileWith({{6, "45000"}}),
       .spinners = {"30", "2650", "40", "0"},
       .fields = DefaultFieldsWith({{5, 30000}}),
       .marks = kAnyMarks,
       .clamped = {"Profundidad: 45000 → 30000"}},
      // A bar's field takes the end of the bar that shows it: what is
      // computed is what the dialog shows.
      {.what = "fracture friction -7",
       .file = DefaultFileWith({{2, "-7"}}),
       .bars = {6, 4, 5, 0, 4},
       .fields = DefaultFieldsWith({{1, 0}}),
       .marks = kAnyMarks,
       .clamped = {"Coeficiente de fricción de las fracturas: -7 → 0"}},
      {.what = "R 1.5 and rock pore factor -0.25",
       .file = DefaultFileWith({{4, "-0.25"}, {9, "1.5"}}),
       .bars = {6, 0, 0, 6, 4},
       .fields = DefaultFieldsWith({{3, 0}, {8, 1}}),
       .marks = kAnyMarks,
       .clamped = {"Factor de presión de fluido en poro de la roca intacta: -0.25 → 0",
                   "Factor de forma del elipsoide de esfuerzos: 1.5 → 1"}},
      // What the box showed before makes no difference: the program computes
      // what its controls show.
      {.what = "depth 12500 m, box at 12",
       .file = DefaultFileWith({{6, "12500"}}),
       .before = [] { ComputeWith([](TParameterDlg* d) { d->DepthSpinner->SetValue(12); }); },
       .spinners = {"12", "2650", "40", "0"},
       .fields = DefaultFieldsWith({{5, 12000}}),
       .marks = kAnyMarks},
      {.what = "depth 12500 m, box at 10",
       .file = DefaultFileWith({{6, "12500"}}),
       .spinners = {"12", "2650", "40", "0"},
       .fields = DefaultFieldsWith({{5, 12000}}),
       .marks = kAnyMarks},
      {.what = "regime 2", .file = DefaultFileWith({{10, "2"}}), .regimeIndex = 1,
       .axis = {0, 1, 0}, .marks = 1899},
      {.what = "regime 0", .file = DefaultFileWith({{10, "0"}}), .regimeIndex = -1},
      {.what = "regime 5", .file = DefaultFileWith({{10, "5"}}), .regimeIndex = 2,
       .axis = {0, 0, 1}, .marks = 803},
      {.what = "regime 5, Inverso already selected",
       .file = DefaultFileWith({{10, "5"}}),
       .before = [] { ComputeWith([](TParameterDlg* d) { d->RadioGroup1->SetItemIndex(2); }); },
       .regimeIndex = 2, .axis = {0, 0, 1}, .marks = 803},
      {.what = "empty file",
       .file = "",
       .bars = {0, 0, 10, 0, 0},
       .regimeIndex = -1,
       .spinners = {"0", "0", "0", "0"},
       .fields = {0, 0, 0, 0, 0, 0, 0, 0.0001L, 0},
       .marks = kAnyMarks},
      {.what = "empty file, fracture cohesion box at 5",
       .file = "",
       .before = [] { ComputeWith([](TParameterDlg* d) { d->spCohesion2Spinner->SetValue(5); }); },
       .bars = {0, 0, 10, 0, 0},
       .regimeIndex = -1,
       .spinners = {"0", "0", "0", "0"},
       .fields = {0, 0, 0, 0, 0, 0, 0, 0.0001L, 0},
       .marks = kAnyMarks},
      {.what = "values far beyond every range",
       .file = "1e4000\r\n1e4000\r\n1e4000\r\n1e4000\r\n1e4000\r\n1e4000\r\n1e4000\r\n1e4000\r\n"
               "1e4000\r\n2147483647\r\n",
       .bars = {10, 10, 0, 10, 10},
       .regimeIndex = 2,
       .spinners = {"30", "30000", "200", "200"},
       .fields = {1, 1, 30000, 1, 1, 30000, 200000000, 200 * 1000000.0L + 0.0001L, 1},
       .axis = {0, 0, 1},
       .marks = kAnyMarks,
       .clamped = {"Coeficiente de fricción de la roca intacta: inf → 1",
                   "Coeficiente de fricción de las fracturas: inf → 1", "Densidad: inf → 30000",
                   "Factor de presión de fluido en poro de la roca intacta: inf → 1",
                   "Factor de presión de fluido en poro de las fracturas: inf → 1",
                   "Profundidad: inf → 30000", "Cohesión de la roca intacta: inf → 200000000",
                   "Cohesión de las fracturas: inf → 200000000.0001",
                   "Factor de forma del elipsoide de esfuerzos: inf → 1"}},
      {.what = "values far below every range",
       .file = "-1e4000\r\n-1e4000\r\n-1e4000\r\n-1e4000\r\n-1e4000\r\n-1e4000\r\n-1e4000\r\n"
               "-1e4000\r\n-1e4000\r\n-2147483648\r\n",
       .bars = {0, 0, 10, 0, 0},
       .regimeIndex = -1,
       .spinners = {"0", "0", "0", "0"},
       .fields = {0, 0, 0, 0, 0, 0, 0, 0.0001L, 0},
       .marks = kAnyMarks,
       .clamped = {"Coeficiente de fricción de la roca intacta: -inf → 0",
                   "Coeficiente de fricción de las fracturas: -inf → 0", "Densidad: -inf → 0",
                   "Factor de presión de fluido en poro de la roca intacta: -inf → 0",
                   "Factor de presión de fluido en poro de las fracturas: -inf → 0", "Profundidad: -inf → 0",
                   "Cohesión de la roca intacta: -inf → 0", "Cohesión de las fracturas: -inf → 0.0001",
                   "Factor de forma del elipsoide de esfuerzos: -inf → 0"}},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    boxes.clear();
    dialogs.clear();
    if (c.before) c.before();
    ASSERT_TRUE(InComputedState());
    ASSERT_TRUE(boxes.empty());
    WriteBytes(Path("carga.fdr"), c.file);
    answer = Path("carga.fdr");
    Click(ParameterDlg->sbOpenFile);

    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(BarPositions(), c.bars);
    EXPECT_EQ(ParameterDlg->RadioGroup1->ItemIndex(), c.regimeIndex);
    EXPECT_EQ(SpinnerTexts(), c.spinners);
    EXPECT_EQ(FieldsOf(State()), c.fields);
    EXPECT_EQ(State().VerticalAxis, c.axis);
    if (c.clamped.isEmpty()) {
      EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].text.toStdString());
    } else {
      // One message box names each value that was changed, after the sweep.
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].kind, BoxKind::Message);
      const QStringList lines =
          QStringList{"carga.fdr: valores fuera del intervalo de sus controles, cargados como los muestran:"} +
          c.clamped;
      EXPECT_EQ(boxes[0].text, lines.join('\n'));
    }
    EXPECT_TRUE(InComputedState());
    if (c.marks != kAnyMarks) {
      EXPECT_EQ(MainForm->Net->Points.Count(), c.marks);
    }
  }
}

TEST_F(ParamFileCommands, SavingAndLoadingGivesBackTheSetAndTheControls) {
  ComputeWith([](TParameterDlg* d) {
    QTest::keyClick(d->tbFrictionRock, Qt::Key_End);
    QTest::keyClick(d->tbPPF2, Qt::Key_Home);
    QTest::keyClick(d->tbShapeFactorR, Qt::Key_Up);
    d->DepthSpinner->SetValue(25);
    d->DensitySpinner->SetValue(2800);
    d->spCohesion1Spinner->SetValue(15);
    d->spCohesion2Spinner->SetValue(5);
    d->RadioGroup1->SetItemIndex(1);
  });
  const Fields saved = FieldsOf(State());
  const std::array<int, 5> bars = BarPositions();
  const std::array<QString, 4> spinners = SpinnerTexts();
  answer = Path("ida_y_vuelta.fdr");
  Click(ParameterDlg->sbSaveFile);
  EXPECT_TRUE(ReadBytes(Path("ida_y_vuelta.fdr")).contains(" 5.00000000010000E+0006\r\n"));

  WriteBytes(Path("defecto.fdr"), kDefaultFile);
  answer = Path("defecto.fdr");
  Click(ParameterDlg->sbOpenFile);
  ASSERT_EQ(FieldsOf(State()), kDefaultFields);

  answer = Path("ida_y_vuelta.fdr");
  Click(ParameterDlg->sbOpenFile);
  const Fields loaded = FieldsOf(State());
  for (std::size_t i = 0; i < saved.size(); ++i) {
    EXPECT_LE(std::fabs(loaded[i] - saved[i]), std::fabs(saved[i]) * 1e-15L) << "line " << i + 1;
  }
  EXPECT_EQ(BarPositions(), bars);
  EXPECT_EQ(SpinnerTexts(), spinners);
  EXPECT_EQ(ParameterDlg->RadioGroup1->ItemIndex(), 1);
  EXPECT_EQ(State().VerticalAxis, (Vector3{0, 1, 0}));
  EXPECT_TRUE(InComputedState());
  EXPECT_TRUE(boxes.empty());
}

// A load that fails changes nothing: the lines read before the failing one
// are not kept either (they went into a copy of the state).
TEST_F(ParamFileCommands, AFailedLoadChangesNothingAndRecomputesNothing) {
  const struct {
    const char* what;
    const char* name;
    QByteArray file;  // written under `name` unless empty
    const char* message;
  } cases[] = {
      {"decimal comma on line 3", "coma.fdr",
       "0.7\r\n0.8\r\n0,6\r\n0.1\r\n0.1\r\n20000\r\n1e6\r\n1e6\r\n0.9\r\n3\r\n",
       "Invalid numeric input."},
      {"decimal comma on line 2", "coma2.fdr", "0.9\r\n0,6\r\n", "Invalid numeric input."},
      {"a word on line 1", "palabra.fdr", "fricción\r\n", "Invalid numeric input."},
      {"missing file", "no_hay.fdr", "", "File not found."},
      {"missing folder", "no_existe/carga.fdr", "", "Invalid filename."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.clear();
    if (!c.file.isEmpty()) WriteBytes(Path(c.name), c.file);
    const AnalysisState before = State();
    const std::array<int, 5> bars = BarPositions();
    const std::array<QString, 4> spinners = SpinnerTexts();
    const QImage net = EANetForm->Surface().Picture();
    const int gauge = EANetForm->Gauge1->Progress();

    answer = Path(c.name);
    Click(ParameterDlg->sbOpenFile);

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, BoxKind::Error);
    EXPECT_EQ(boxes[0].title, "FaldoranW");
    EXPECT_EQ(boxes[0].text, c.message);
    EXPECT_EQ(FieldsOf(State()), FieldsOf(before));
    EXPECT_EQ(State().VerticalAxis, before.VerticalAxis);
    EXPECT_EQ(BarPositions(), bars);
    EXPECT_EQ(SpinnerTexts(), spinners);
    EXPECT_EQ(ParameterDlg->RadioGroup1->ItemIndex(), 0);
    EXPECT_TRUE(InComputedState());
    EXPECT_EQ(EANetForm->Surface().Picture(), net);
    EXPECT_EQ(MainForm->Net->Points.Count(), 2638);
    EXPECT_EQ(EANetForm->Gauge1->Progress(), gauge);
  }
}

// After a failed load, a cancelled Open computes with what the controls
// show, and a save writes that: no value of the failed file hides behind them.
TEST_F(ParamFileCommands, AfterAFailedLoadTheNetAndTheSavedFileFollowTheControls) {
  WriteBytes(Path("coma.fdr"), "0.9\r\n0,6\r\n");
  answer = Path("coma.fdr");
  Click(ParameterDlg->sbOpenFile);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(State().FrictionRock, 0.6L);
  EXPECT_EQ(ParameterDlg->tbFrictionRock->Position(), 6);

  answer.reset();
  Click(ParameterDlg->sbOpenFile);
  EXPECT_EQ(MainForm->Net->Points.Count(), 2638);
  EXPECT_EQ(EANetForm->Gauge1->Progress(), 50);
  answer = Path("guardado.fdr");
  Click(ParameterDlg->sbSaveFile);
  EXPECT_EQ(ReadBytes(Path("guardado.fdr")), QByteArray(kDefaultFile));
  EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(ParamFileCommands, CancellingTheOpenDialogRecomputesTheCurrentParameters) {
  // A field changed behind the controls' back: the net does not show it yet.
  State().VerticalAxis = {0, 1, 0};
  const QImage before = EANetForm->Surface().Picture();
  answer.reset();
  Click(ParameterDlg->sbOpenFile);
  EXPECT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(MainForm->Net->Points.Count(), 1899);
  EXPECT_EQ(EANetForm->Gauge1->Progress(), 36);
  EXPECT_NE(EANetForm->Surface().Picture(), before);
  EXPECT_EQ(ParameterDlg->RadioGroup1->ItemIndex(), 0);  // the controls are not touched

  // From the modified state the handler returns to the computed one.
  ParameterDlg->EnableButtons();
  State().VerticalAxis = {1, 0, 0};
  RunGuarded([] { ParameterDlg->sbOpenFileClick(); });
  EXPECT_EQ(MainForm->Net->Points.Count(), 2638);
  EXPECT_TRUE(InComputedState());
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ParamFileCommands, FileButtonsDoNothingInTheModifiedState) {
  answer = Path("nada.fdr");
  WriteBytes(Path("nada.fdr"), DefaultFileWith({{1, "0.1"}}));
  QTest::keyClick(ParameterDlg->tbPPF1, Qt::Key_Right);
  ASSERT_TRUE(InModifiedState());
  const QImage net = EANetForm->Surface().Picture();
  for (QToolButton* b : {ParameterDlg->sbOpenFile, ParameterDlg->sbSaveFile, ParameterDlg->sbSaveImage})
    Click(b);
  EXPECT_TRUE(dialogs.empty());
  EXPECT_EQ(ReadBytes(Path("nada.fdr")), DefaultFileWith({{1, "0.1"}}));
  EXPECT_EQ(State().FrictionRock, 0.6L);
  EXPECT_EQ(EANetForm->Surface().Picture(), net);
  EXPECT_TRUE(InModifiedState());
}

TEST_F(ParamFileCommands, EachDialogStartsFromItsSettings) {
  // A name left in a dialog from before is not proposed again.
  ParameterDlg->OpenDialog1.fileName = "anterior.fdr";
  ParameterDlg->SaveDialog1.fileName = "anterior.fdr";
  ParameterDlg->SavePictureDialog1.fileName = "anterior.bmp";
  answer.reset();
  Click(ParameterDlg->sbOpenFile);
  Click(ParameterDlg->sbSaveFile);
  Click(ParameterDlg->sbSaveImage);
  ASSERT_EQ(dialogs.size(), 3u);
  const struct {
    FileDialogKind kind;
    const char* fileName;
    const char* filter;
    bool overwritePrompt;
    bool preview;
  } expected[] = {
      {FileDialogKind::Open, "*.fdr", "", false, false},
      {FileDialogKind::Save, "*.fdr", "", true, false},
      {FileDialogKind::SavePicture, "*.bmp",
       "All (*.bmp;*.ico;*.emf;*.wmf)|*.bmp;*.ico;*.emf;*.wmf|Bitmaps (*.bmp)|*.bmp|Icons "
       "(*.ico)|*.ico|Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf",
       true, true},
  };
  for (std::size_t i = 0; i < dialogs.size(); ++i) {
    SCOPED_TRACE(i);
    const TFileDialogSettings& s = dialogs[i].settings;
    EXPECT_EQ(s.kind, expected[i].kind);
    EXPECT_EQ(s.fileName, expected[i].fileName);
    EXPECT_EQ(s.filter, expected[i].filter);
    EXPECT_TRUE(s.defaultExt.isEmpty());
    EXPECT_EQ(s.overwritePrompt, expected[i].overwritePrompt);
    EXPECT_TRUE(s.hideReadOnly);
    EXPECT_FALSE(s.fileMustExist);
    EXPECT_EQ(!dialogs[i].preview.isNull(), expected[i].preview);
  }
}

}  // namespace
}  // namespace faldoran::test
