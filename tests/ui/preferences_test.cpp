// What the program remembers between runs (in a settings folder of the test
// run): the file dialogs' folders, the azimuth of SHmax, the planes table's
// place; "Restablecer preferencias" asks first, then forgets them all.
#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>

#include "FileCommandFixture.h"
#include "import/PlanesTableForm.h"
#include "controls/Preferences.h"
#include "controls/Question.h"

namespace faldoran::test {
namespace {

class PreferencesTest : public FileCommandTest {
 protected:
  // The end of one run and the start of the next, in the same settings.
  static void Restart() {
    StopProgram();
    StartProgram();
  }

  // Opens a planes file through the net window's menu; the dialog answers `name`.
  void OpenPlanes(const QString& name) {
    answer = name;
    EANetForm->OpenPlanesAction->trigger();
  }
};

TEST_F(PreferencesTest, RememberedAcrossTwoRuns) {
  ASSERT_TRUE(QDir().mkpath(Path("campo")));
  WriteBytes(Path("campo/planos.csv"), "dd,dip\n120,45\n300,60\n");
  OpenPlanes(Path("campo/planos.csv"));
  ASSERT_TRUE(MainForm->MeasuredPlanes.Loaded());
  EXPECT_TRUE(dialogs.back().settings.directory.isEmpty());  // a first run: no folder yet
  MainForm->SetShmaxAzimuth(35.5);
  PlanesTableForm->show();
  PlanesTableForm->setGeometry(140, 90, 500, 300);
  const QRect place = PlanesTableForm->geometry();

  Restart();
  EXPECT_EQ(MainForm->AnalysisState.ShmaxAzimuth, 35.5L);
  EXPECT_EQ(MainForm->SweptState.ShmaxAzimuth, 35.5L);
  answer.reset();
  EANetForm->OpenPlanesAction->trigger();
  EXPECT_EQ(QDir(dialogs.back().settings.directory), QDir(Path("campo")));
  // The other dialogs keep their own folders: none chosen yet.
  ParameterDlg->sbSaveFileClick();
  EXPECT_TRUE(dialogs.back().settings.directory.isEmpty());
  PlanesTableForm->show();
  EXPECT_EQ(PlanesTableForm->geometry(), place);
  // The designed windows keep their designed places.
  EXPECT_EQ(ParameterDlg->pos(), QPoint(2, 1));
  EXPECT_EQ(EANetForm->pos(), QPoint(295, 1));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(PreferencesTest, ShadingAndProjectionRememberedAcrossTwoRuns) {
  EANetForm->ShadeActions[4]->trigger();  // dPf
  EANetForm->EqualAngleAction->trigger();
  EANetForm->UpperHemisphereAction->trigger();
  Restart();
  EXPECT_TRUE(EANetForm->ShadeActions[4]->isChecked());
  EXPECT_TRUE(EANetForm->EqualAngleAction->isChecked());
  EXPECT_TRUE(EANetForm->UpperHemisphereAction->isChecked());
  EXPECT_EQ(EANetForm->ShadeChoice().quantity, ShadeQuantity::Dpf);
  // Back to the grey net: the next run starts with it.
  EANetForm->ShadeActions[0]->trigger();
  EANetForm->EqualAreaAction->trigger();
  EANetForm->LowerHemisphereAction->trigger();
  Restart();
  EXPECT_TRUE(EANetForm->ShadeChoice().IsSweepDrawing());
  EXPECT_TRUE(boxes.empty());
}

TEST_F(PreferencesTest, ResetAsksThenForgetsEverything) {
  MainForm->SetShmaxAzimuth(120);
  SaveLanguage(Language::English);
  // What Qt's file dialog keeps in its own settings, and another program's
  // group there, which stays.
  {
    QSettings qt(QSettings::UserScope, QStringLiteral("QtProject"));
    qt.setValue(QStringLiteral("FileDialog/history"), QStringList{QStringLiteral("/tmp/datos")});
    qt.setValue(QStringLiteral("Other/kept"), 1);
  }
  std::vector<QString> asked;
  bool yes = false;
  const QuestionPresenter previous = SetQuestionPresenter([&](const QString&, const QString& text) {
    asked.push_back(text);
    return yes;
  });
  EANetForm->ResetPreferencesAction->trigger();  // answered no: nothing is forgotten
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(SavedShmaxAzimuth(), 120.0);
  EXPECT_EQ(SavedLanguage(), Language::English);

  yes = true;
  EANetForm->ResetPreferencesAction->trigger();
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_EQ(SavedShmaxAzimuth(), std::nullopt);
  EXPECT_EQ(SavedLanguage(), Language::Spanish);
  {
    QSettings qt(QSettings::UserScope, QStringLiteral("QtProject"));
    EXPECT_FALSE(qt.contains(QStringLiteral("FileDialog/history")));
    EXPECT_TRUE(qt.contains(QStringLiteral("Other/kept")));
    qt.remove(QStringLiteral("Other"));
  }
  SetQuestionPresenter(previous);
  Restart();
  EXPECT_EQ(MainForm->AnalysisState.ShmaxAzimuth, 0.0L);
}

// Where a new window goes: the first place beside the dialog or the net
// window that fits the screen and covers neither; on a screen without one,
// the place covering them least, still on the screen.
TEST(PlaceClear, BesideTheWindowsOnTheScreenAndCoveringNone) {
  const QRect screen(0, 0, 1920, 1080);
  struct Case {
    const char* what;
    QSize size;
    QRect available;
    std::vector<QRect> clearOf;
    QPoint expected;
  };
  const std::vector<Case> cases = {
      {"nothing to avoid: the screen's corner", {600, 400}, screen, {}, {0, 0}},
      {"right of the dialog is the net: below the dialog", {600, 400}, screen,
       {{2, 1, 400, 600}, {410, 1, 500, 500}}, {2, 609}},
      {"a tall dialog: right of the net", {600, 400}, screen, {{0, 0, 400, 900}, {410, 0, 500, 500}}, {918, 0}},
      {"moved inside the screen's edge", {600, 400}, QRect(0, 0, 1200, 1000), {{0, 0, 800, 300}}, {0, 308}},
      {"a work area off the origin", {300, 200}, QRect(100, 50, 800, 600), {{100, 50, 300, 600}}, {408, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QPoint p = PlaceClear(c.size, c.available, c.clearOf);
    EXPECT_EQ(p, c.expected);
    EXPECT_TRUE(c.available.contains(QRect(p, c.size)));
    for (const QRect& r : c.clearOf) EXPECT_FALSE(QRect(p, c.size).intersects(r));
  }
  // A screen the two windows fill: on the screen, covering as little as any place.
  const QRect small(0, 0, 800, 600);
  const std::vector<QRect> full = {{0, 0, 400, 600}, {400, 0, 400, 450}};
  const QPoint p = PlaceClear({300, 200}, small, full);
  EXPECT_TRUE(small.contains(QRect(p, QSize(300, 200))));
  const QRect placed(p, QSize(300, 200));
  EXPECT_EQ(placed.intersected(full[0]).isEmpty() + placed.intersected(full[1]).isEmpty(), 1)
      << p.x() << "," << p.y();  // it overlaps one window only, not both
}

TEST(SavedValues, UnreadableValuesGiveTheDefaults) {
  ResetPreferences();
  QSettings settings;
  for (const char* bad : {"abc", "-1", "400", "nan"}) {
    settings.setValue(QLatin1String(kShmaxAzimuthKey), QString::fromLatin1(bad));
    settings.setValue(QLatin1String(kLanguageKey), QString::fromLatin1(bad));
    settings.sync();
    EXPECT_EQ(SavedShmaxAzimuth(), std::nullopt) << bad;
    EXPECT_EQ(SavedLanguage(), Language::Spanish) << bad;
  }
  // A folder that no longer exists is not proposed.
  SetLastFolder(QLatin1String(kPlanesFolder), QStringLiteral("/no/such/folder/here"));
  EXPECT_TRUE(LastFolder(QLatin1String(kPlanesFolder)).isEmpty());
  ResetPreferences();
}

}  // namespace
}  // namespace faldoran::test
