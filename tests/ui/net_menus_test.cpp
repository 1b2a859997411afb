// The net window's menus: the menu bar holds every entry of the context
// menu (the same actions) with the standard shortcuts; "Deshacer" and
// "Rehacer" work the session's undo stack; "Archivos recientes" keeps the
// files opened; "Acerca de Faldoran" names the version, the licence and the
// libraries.

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QSet>
#include <QTemporaryDir>
#include <QUndoStack>

#include "help/AboutFaldoran.h"
#include "FileCommandFixture.h"
#include "controls/Preferences.h"

namespace faldoran::test {
namespace {

// Every action of `menu` and of its submenus, submenus' own actions too.
void CollectActions(const QMenu* menu, QSet<QAction*>& out) {
  for (QAction* a : menu->actions()) {
    if (a->isSeparator()) continue;
    out.insert(a);
    if (a->menu()) CollectActions(a->menu(), out);
  }
}

class NetMenusTest : public FileCommandTest {};

TEST_F(NetMenusTest, TheMenuBarHoldsEveryEntryOfTheContextMenuInItsSixMenus) {
  QStringList titles;
  QSet<QAction*> bar;
  for (QAction* title : EANetForm->MenuBar->actions()) {
    titles << title->text();
    CollectActions(title->menu(), bar);
  }
  EXPECT_EQ(titles, (QStringList{"&Archivo", "&Ver", "&Datos", "A&nálisis", "Ve&ntana", "A&yuda"}));
  QSet<QAction*> context;
  CollectActions(EANetForm->NetMenu, context);
  ASSERT_FALSE(context.isEmpty());
  for (QAction* a : context) EXPECT_TRUE(bar.contains(a)) << a->text().toStdString();
  // And each entry of the table is in the menu bar once.
  for (const NetMenuEntry& e : TEANetForm::MenuTable()) {
    QAction* a = EANetForm->EntryAction(e.name);
    ASSERT_NE(a, nullptr) << e.name;
    EXPECT_TRUE(bar.contains(a)) << e.name;
  }
}

TEST_F(NetMenusTest, TheStandardShortcutsAreOnTheirEntriesAndNoKeyIsTwice) {
  const struct {
    QAction* action;
    QKeySequence key;
  } cases[] = {
      {EANetForm->OpenAction, QKeySequence(Qt::CTRL | Qt::Key_O)},
      {EANetForm->SaveAction, QKeySequence(Qt::CTRL | Qt::Key_S)},
      {EANetForm->SaveAsAction, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
      {EANetForm->ExportFigureAction, QKeySequence(Qt::CTRL | Qt::Key_E)},
      {EANetForm->QuitAction, QKeySequence(Qt::CTRL | Qt::Key_Q)},
      {EANetForm->HelpAction, QKeySequence(Qt::Key_F1)},
      {EANetForm->MohrAction, QKeySequence(Qt::CTRL | Qt::Key_M)},
      {EANetForm->UndoAction, QKeySequence(Qt::CTRL | Qt::Key_Z)},
      {EANetForm->RedoAction, QKeySequence(Qt::CTRL | Qt::Key_Y)},
  };
  for (const auto& c : cases) EXPECT_EQ(c.action->shortcut(), c.key) << c.action->text().toStdString();
  QSet<QKeySequence> seen;
  for (const NetMenuEntry& e : TEANetForm::MenuTable()) {
    if (e.shortcut.isEmpty()) continue;
    EXPECT_FALSE(seen.contains(e.shortcut)) << e.name;
    seen.insert(e.shortcut);
  }
}

TEST_F(NetMenusTest, UndoAndRedoBringTheMeasuredStressBackAndForth) {
  EXPECT_FALSE(EANetForm->UndoAction->isEnabled());
  EXPECT_FALSE(EANetForm->RedoAction->isEnabled());
  MeasuredStressInput in;
  MainForm->ChooseMeasuredStress(MeasuredStressOf(in));
  ASSERT_TRUE(MainForm->Scene().measured.has_value());
  EXPECT_TRUE(EANetForm->UndoAction->isEnabled());
  EANetForm->UndoAction->trigger();
  EXPECT_FALSE(MainForm->Scene().measured.has_value());
  EXPECT_FALSE(EANetForm->ClearMeasuredStressAction->isEnabled());
  EXPECT_TRUE(EANetForm->RedoAction->isEnabled());
  EANetForm->RedoAction->trigger();
  ASSERT_TRUE(MainForm->Scene().measured.has_value());
  EXPECT_EQ(MainForm->Scene().measured->magnitudes[0].value, 70);
  // "Quitar esfuerzo medido" is undone too.
  EANetForm->ClearMeasuredStressAction->trigger();
  EXPECT_FALSE(MainForm->Scene().measured.has_value());
  EANetForm->UndoAction->trigger();
  EXPECT_TRUE(MainForm->Scene().measured.has_value());
  EXPECT_EQ(MainForm->UndoStack()->count(), 2);
  // A stress refused pushes nothing.
  in.shmax = 10;  // below Shmin
  EXPECT_THROW(MainForm->ChooseMeasuredStress(MeasuredStressOf(in)), EStressInput);
  EXPECT_EQ(MainForm->UndoStack()->count(), 2);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(NetMenusTest, SaveAsksOnceThenSavesToTheSameFile) {
  answer = Path("analysis.fdr");
  EANetForm->SaveAction->trigger();  // no file yet: asked as "Guardar como…"
  ASSERT_EQ(dialogs.size(), 1u);
  ASSERT_TRUE(QFileInfo::exists(*answer));
  const QByteArray first = ReadBytes(*answer);
  WriteBytes(*answer, "cambiado");
  answer.reset();  // a dialog now would be cancelled
  EANetForm->SaveAction->trigger();
  EXPECT_EQ(dialogs.size(), 1u);  // not asked again
  EXPECT_EQ(ReadBytes(Path("analysis.fdr")), first);
  EANetForm->SaveAsAction->trigger();  // always asks
  EXPECT_EQ(dialogs.size(), 2u);
  EXPECT_EQ(SavedRecentFiles(), QStringList{QFileInfo(Path("analysis.fdr")).absoluteFilePath()});
  EXPECT_TRUE(boxes.empty());
}

TEST(RecentFiles, NewestFirstOnceAndAtMostEight) {
  const QString a = QStringLiteral("/tmp/a.fdr"), b = QStringLiteral("/tmp/b.csv");
  const struct {
    const char* what;
    QStringList before;
    QString added;
    QStringList after;
  } cases[] = {
      {"into none", {}, a, {a}},
      {"before the others", {b}, a, {a, b}},
      {"moved to the front, not twice", {b, a}, a, {a, b}},
      {"a name not clean", {b}, QStringLiteral("/tmp/./x/../a.fdr"), {a, b}},
      {"the oldest goes",
       {"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8"},
       a,
       {a, "/1", "/2", "/3", "/4", "/5", "/6", "/7"}},
  };
  for (const auto& c : cases) EXPECT_EQ(WithRecentFile(c.before, c.added), c.after) << c.what;
}

TEST_F(NetMenusTest, AnOpenedFileIsRecentAGoneOneGreyedAndAChosenOneOpens) {
  const QString planes = Path("planes.csv");
  WriteBytes(planes, "dip_direction,dip\n120,40\n300,70\n");
  answer = planes;
  EANetForm->OpenPlanesAction->trigger();
  ASSERT_TRUE(MainForm->MeasuredPlanes.Loaded());
  ASSERT_EQ(SavedRecentFiles(), QStringList{QFileInfo(planes).absoluteFilePath()});
  QList<QAction*> items = EANetForm->RecentFilesMenu->actions();
  ASSERT_EQ(items.size(), 1);
  EXPECT_TRUE(items[0]->isEnabled());
  EXPECT_EQ(items[0]->text(), QStringLiteral("planes.csv"));

  EANetForm->ClearPlanesAction->trigger();
  items[0]->trigger();  // opened again from the list
  EXPECT_TRUE(MainForm->MeasuredPlanes.Loaded());

  // Gone since: greyed, and it says so.
  ASSERT_TRUE(QFile::remove(planes));
  EANetForm->SetRecentFiles(SavedRecentFiles());
  items = EANetForm->RecentFilesMenu->actions();
  ASSERT_EQ(items.size(), 1);
  EXPECT_FALSE(items[0]->isEnabled());
  EXPECT_TRUE(items[0]->toolTip().contains(QStringLiteral("ya no existe")));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(NetMenusTest, AboutNamesTheVersionTheLicenceAndTheLibraries) {
  EANetForm->AboutAction->trigger();
  auto* about = EANetForm->findChild<QDialog*>(QStringLiteral("AboutDialog"));
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->isVisible());
  const QString text = about->findChild<QLabel*>(QStringLiteral("AboutText"))->text();
  EXPECT_TRUE(text.contains(QStringLiteral("Faldoran " FALDORAN_TEST_VERSION))) << text.toStdString();
  EXPECT_EQ(FaldoranVersion(), QStringLiteral(FALDORAN_TEST_VERSION));
  EXPECT_TRUE(text.contains(QStringLiteral("MIT")));
  for (const char* library : {"Qt ", "oneTBB ", "Eigen ", "zlib "})
    EXPECT_TRUE(text.contains(QLatin1String(library))) << library;
  EXPECT_TRUE(text.contains(QStringLiteral("Qt ") + QLatin1String(qVersion())));
  about->close();
}

}  // namespace
}  // namespace faldoran::test
