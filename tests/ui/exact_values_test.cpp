// Exact values on the parameter dialog's track bars: typed in a small editor
// over the bar, written into the state as the bar's handler writes a tick,
// kept by the saved file and the picture's caption; a loaded file's value
// held until the bar is moved; a refused or cancelled entry changes nothing.
#include <QLabel>
#include <QLineEdit>
#include <string>

#include "AnnotatedPicture.h"
#include "DecimalText.h"
#include "FaldoranApplication.h"
#include "FileCommandFixture.h"
#include "help/HelpTopics.h"
#include "ParamFile.h"

namespace faldoran::test {
namespace {

using ExactValues = FileCommandTest;

Real ExactDecimal(const char* text) { return *ParseDecimalReal(text); }

/// Types `text` into the bar's editor, opened by a double-click on the bar,
/// then presses `key` (Enter accepts, Escape cancels).
void TypeExactValue(TTrackBar* bar, const QString& text, Qt::Key key = Qt::Key_Return) {
  QTest::mouseDClick(bar, Qt::LeftButton, {}, bar->HandleRect().center());
  QLineEdit* editor = bar->ExactEditor();
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(editor->isVisible());
  editor->clear();
  QTest::keyClicks(editor, text);
  QTest::keyClick(editor, key);
  EXPECT_EQ(bar->ExactEditor(), nullptr);
}

TEST_F(ExactValues, ATypedFrictionIsComputedSavedAndCaptioned) {
  TParameterDlg* d = ParameterDlg;
  ASSERT_TRUE(InComputedState());
  TypeExactValue(d->tbFrictionRock, "0.85");
  EXPECT_EQ(State().FrictionRock, ExactDecimal("0.85"));
  EXPECT_EQ(d->tbFrictionRock->Position(), 8);  // 8.5: halves to even
  ASSERT_TRUE(d->tbFrictionRock->ExactValue());
  EXPECT_EQ(*d->tbFrictionRock->ExactValue(), ExactDecimal("0.85"));
  EXPECT_TRUE(d->tbFrictionRock->ToolTipText().startsWith("Fije"));
  EXPECT_TRUE(d->tbFrictionRock->ToolTipText().endsWith("0.85"));
  EXPECT_TRUE(InModifiedState());
  EXPECT_TRUE(boxes.empty());

  Click(d->btnIterateButton);
  ASSERT_TRUE(InComputedState());
  EXPECT_EQ(State().FrictionRock, ExactDecimal("0.85"));
  answer = Path("exacto.fdr");
  Click(d->sbSaveFile);
  const QList<QByteArray> lines = ReadBytes(Path("exacto.fdr")).split('\n');
  ASSERT_GE(lines.size(), 1);
  EXPECT_EQ(lines[0].toStdString(), " 8.50000000000000E-0001\r");
  EXPECT_TRUE(CaptionLines(State(), ".").filter("0.85").size() == 1)
      << CaptionLines(State(), ".").join('|').toStdString();

  // Moving the bar goes back to the ticks.
  d->tbFrictionRock->setFocus();
  QTest::keyClick(d->tbFrictionRock, Qt::Key_Right);
  EXPECT_FALSE(d->tbFrictionRock->ExactValue());
  EXPECT_EQ(State().FrictionRock, 9 * 0.1L);
  EXPECT_EQ(d->tbFrictionRock->ValueBubble()->text(), "0.9");
}

// Every bar takes its exact value through Enter as through a double-click,
// in the user's decimal notation; R's bar runs from 1 at the top.
TEST_F(ExactValues, EnterOpensTheEditorInTheUsersNotation) {
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  TParameterDlg* d = ParameterDlg;
  const struct {
    TTrackBar* bar;
    Real AnalysisState::*field;
    const char* shown;  // the editor's text before typing
    const char* typed;
    const char* value;
    int position;
  } cases[] = {
      {d->tbPPF1, &AnalysisState::PPF1, "0,4", "0,125", "0.125", 1},
      {d->tbFriction2, &AnalysisState::Friction2, "0,6", "0.35", "0.35", 4},
      {d->tbPPF2, &AnalysisState::PPF2, "0,4", "1", "1", 10},
      {d->tbShapeFactorR, &AnalysisState::ShapeFactorR, "0,5", "0,25", "0.25", 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    c.bar->setFocus();
    QTest::keyClick(c.bar, Qt::Key_Return);
    QLineEdit* editor = c.bar->ExactEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), c.shown);
    editor->selectAll();
    QTest::keyClicks(editor, c.typed);
    QTest::keyClick(editor, Qt::Key_Enter);
    EXPECT_EQ(State().*c.field, ExactDecimal(c.value));
    EXPECT_EQ(c.bar->Position(), c.position);
  }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ExactValues, ABadValueOrEscapeChangesNothing) {
  TParameterDlg* d = ParameterDlg;
  TTrackBar* bar = d->tbFriction2;
  const Real before = State().Friction2;
  const int position = bar->Position();
  const struct {
    const char* typed;
    Qt::Key key;
    const char* message;  // empty: no box
  } cases[] = {
      {"abc", Qt::Key_Return, "«abc» no es un número."},
      {"", Qt::Key_Return, "«» no es un número."},
      {"nan", Qt::Key_Return, "«nan» no es un número."},
      {"0.5.5", Qt::Key_Return, "«0.5.5» no es un número."},
      {"1.5", Qt::Key_Return, "El valor 1.5 está fuera del intervalo de 0 a 1."},
      {"-0.01", Qt::Key_Return, "El valor -0.01 está fuera del intervalo de 0 a 1."},
      {"0.85", Qt::Key_Escape, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    boxes.clear();
    TypeExactValue(bar, c.typed, c.key);
    EXPECT_EQ(State().Friction2, before);
    EXPECT_EQ(bar->Position(), position);
    EXPECT_FALSE(bar->ExactValue());
    EXPECT_TRUE(InComputedState());
    if (*c.message) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].kind, BoxKind::Error);
      EXPECT_EQ(boxes[0].text.toStdString(), c.message);
    } else {
      EXPECT_TRUE(boxes.empty());
    }
  }
  // A refused entry leaves an exact value held before as it was.
  TypeExactValue(bar, "0.33");
  TypeExactValue(bar, "2");
  ASSERT_TRUE(bar->ExactValue());
  EXPECT_EQ(*bar->ExactValue(), ExactDecimal("0.33"));
  EXPECT_EQ(State().Friction2, ExactDecimal("0.33"));
}

TEST_F(ExactValues, ALoadedValueBetweenTicksIsKeptUntilTheBarMoves) {
  TParameterDlg* d = ParameterDlg;
  AnalysisState file = State();
  file.FrictionRock = ExactDecimal("0.65");
  file.ShapeFactorR = ExactDecimal("0.3");  // a tick: no exact value
  WriteBytes(Path("fino.fdr"), QByteArray::fromStdString(FormatParamFile(file, 1)));
  answer = Path("fino.fdr");
  Click(d->sbOpenFile);
  ASSERT_TRUE(boxes.empty());
  ASSERT_TRUE(InComputedState());
  TTrackBar* bar = d->tbFrictionRock;
  EXPECT_EQ(bar->Position(), 6);
  ASSERT_TRUE(bar->ExactValue());
  EXPECT_EQ(*bar->ExactValue(), ExactDecimal("0.65"));
  EXPECT_EQ(State().FrictionRock, ExactDecimal("0.65"));
  EXPECT_TRUE(bar->ToolTipText().endsWith("0.65"));
  EXPECT_FALSE(d->tbShapeFactorR->ExactValue());
  EXPECT_EQ(d->tbShapeFactorR->ToolTipText(), d->tbShapeFactorR->toolTip());

  // Pressing the handle shows the held value; releasing it unmoved keeps it.
  const QPoint grip = bar->HandleRect().center();
  QTest::mousePress(bar, Qt::LeftButton, {}, grip);
  ASSERT_NE(bar->ValueBubble(), nullptr);
  EXPECT_EQ(bar->ValueBubble()->text(), "0.65");
  QTest::mouseRelease(bar, Qt::LeftButton, {}, grip);
  EXPECT_TRUE(bar->ExactValue());

  bar->setFocus();
  QTest::keyClick(bar, Qt::Key_Left);
  EXPECT_FALSE(bar->ExactValue());
  EXPECT_EQ(State().FrictionRock, 5 * 0.1L);
  EXPECT_EQ(bar->ToolTipText(), bar->toolTip());
}

// The dialog's help says how to type an exact value, in either language.
TEST_F(ExactValues, TheHelpExplainsExactValues) {
  EXPECT_TRUE(HelpTopicHtml(10).contains("<b>Valores exactos</b>"));
  EXPECT_TRUE(HelpTopicHtml(10).contains("doble clic"));
  TFaldoranApplication::SetLanguage(Language::English);
  EXPECT_TRUE(HelpTopicHtml(10).contains("<b>Exact values</b>"));
  TFaldoranApplication::SetLanguage(Language::Spanish);
}

}  // namespace
}  // namespace faldoran::test
