// The spin edits: typing, erasing, refused characters, clamping when the
// focus leaves, the arrow keys and buttons, and values set from code.
#include "UiFixture.h"

namespace faldoran::test {
namespace {

using SpinnerTest = StartedProgram;

void EraseAll(TSpinEdit* s) {
  s->setFocus();
  s->end(false);
  while (!s->text().isEmpty()) QTest::keyClick(s, Qt::Key_Backspace);
}

TEST_F(SpinnerTest, DepthTypedBeyondTheRangeStandsUntilTheFocusLeaves) {
  TSpinEdit* depth = ParameterDlg->DepthSpinner;
  EraseAll(depth);
  EXPECT_EQ(depth->text(), "");
  EXPECT_EQ(State().Depth, 0);
  EXPECT_TRUE(InModifiedState());
  QTest::keyClick(depth, Qt::Key_4);
  EXPECT_EQ(State().Depth, 4000);
  QTest::keyClick(depth, Qt::Key_5);
  EXPECT_EQ(depth->text(), "45");
  EXPECT_EQ(State().Depth, 45000);
  ParameterDlg->DensitySpinner->setFocus();  // leaving clamps and rewrites
  EXPECT_EQ(depth->text(), "30");
  EXPECT_EQ(State().Depth, 30000);
}

TEST_F(SpinnerTest, ErasingTheDensityReadsZeroAndModifies) {
  EraseAll(ParameterDlg->DensitySpinner);
  EXPECT_EQ(State().Density, 0);
  EXPECT_TRUE(InModifiedState());
  // Leaving with empty text keeps it: 0 is inside the range.
  ParameterDlg->DepthSpinner->setFocus();
  EXPECT_EQ(ParameterDlg->DensitySpinner->text(), "");
}

TEST_F(SpinnerTest, ArrowsStepFromTheCurrentValueAndClamp) {
  TSpinEdit* density = ParameterDlg->DensitySpinner;
  density->SetValue(29950);
  EXPECT_EQ(State().Density, 29950);
  density->setFocus();
  QTest::keyClick(density, Qt::Key_Up);
  EXPECT_EQ(density->text(), "30000");
  EXPECT_EQ(State().Density, 30000);
  QTest::keyClick(density, Qt::Key_Down);
  EXPECT_EQ(State().Density, 29900);

  TSpinEdit* depth = ParameterDlg->DepthSpinner;
  QTest::mouseClick(depth->UpButton(), Qt::LeftButton);
  EXPECT_EQ(depth->text(), "11");
  EXPECT_EQ(State().Depth, 11000);
  depth->SetValue(0);
  ParameterDlg->DisableButtons();
  QTest::mouseClick(depth->DownButton(), Qt::LeftButton);  // stays at the minimum
  EXPECT_EQ(depth->text(), "0");
  EXPECT_TRUE(InComputedState());  // the text did not change: no handler
  // An arrow from a typed value beyond the range steps from it and clamps.
  EraseAll(depth);
  QTest::keyClicks(depth, "99");
  QTest::keyClick(depth, Qt::Key_Down);
  EXPECT_EQ(depth->text(), "30");
}

TEST_F(SpinnerTest, RefusedCharactersLeaveTheTextAlone) {
  TSpinEdit* c1 = ParameterDlg->spCohesion1Spinner;
  c1->setFocus();
  c1->end(false);
  for (const char* key : {"a", " ", "x", "%"}) {
    QTest::keyClicks(c1, key);
    EXPECT_EQ(c1->text(), "40") << key;
  }
  QTest::keyClick(c1, Qt::Key_Return);
  QTest::keyClick(c1, Qt::Key_Enter);
  EXPECT_EQ(c1->text(), "40");
  EXPECT_TRUE(InComputedState());
  // Signs and the decimal separator are accepted, though they read as 0.
  for (const char* accepted : {"-", "+", "."}) EXPECT_TRUE(TSpinEdit::IsValidChar(QChar(accepted[0])));
  EXPECT_FALSE(TSpinEdit::IsValidChar(QChar('\r')));
  EXPECT_TRUE(TSpinEdit::IsValidChar(QChar('\b')));
}

TEST_F(SpinnerTest, TextThatIsNoWholeNumberReadsAsZero) {
  TSpinEdit* c2 = ParameterDlg->spCohesion2Spinner;
  const struct {
    const char* text;
    int value;
  } cases[] = {{"", 0},    {"-", 0},           {"+", 0},   {".", 0},     {"1.5", 0},
               {"+7", 7},  {"-3", -3},         {"12", 12}, {"0012", 12}, {"2147483647", 2147483647},
               {"2147483648", 0}, {"99999999999", 0}};
  for (const auto& c : cases) {
    c2->setText(QString::fromLatin1(c.text));
    EXPECT_EQ(c2->Value(), c.value) << c.text;
  }
  // A huge typed cohesion is converted without overflow until it is clamped.
  c2->setText("2147483647");
  EXPECT_EQ(State().Cohesion2, 2147483647.0L * 1000000 + 0.0001L);
}

TEST_F(SpinnerTest, ValuesSetFromCodeClampAndReportOnlyAChangedText) {
  TSpinEdit* depth = ParameterDlg->DepthSpinner;
  depth->SetValue(10);  // same text: no handler
  EXPECT_TRUE(InComputedState());
  depth->SetValue(99);
  EXPECT_EQ(depth->text(), "30");
  EXPECT_EQ(State().Depth, 30000);
  EXPECT_TRUE(InModifiedState());
  depth->SetValue(-5);
  EXPECT_EQ(depth->text(), "0");
  EXPECT_EQ(State().Depth, 0);
}

}  // namespace
}  // namespace faldoran::test
