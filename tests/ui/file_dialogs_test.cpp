// The frame window's file dialogs: the filter lists in Qt's form, the
// dialogs as they are built from their settings, and the real dialog behind
// the replaceable presenter (answered by a timer, as a user would).
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "MainForm.h"
#include "ParameterDlg.h"
#include "controls/FileDialogs.h"
#include "UiFixture.h"

namespace faldoran::test {
namespace {

TEST(QtNameFilters, WritesEachDescriptionWithItsPatternsSeparatedByBlanks) {
  const struct {
    const char* filter;
    QStringList expected;
  } cases[] = {
      {"All (*.bmp;*.ico;*.emf;*.wmf)|*.bmp;*.ico;*.emf;*.wmf|Bitmaps (*.bmp)|*.bmp|Icons "
       "(*.ico)|*.ico|Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf",
       {"All (*.bmp *.ico *.emf *.wmf)", "Bitmaps (*.bmp)", "Icons (*.ico)",
        "Enhanced Metafiles (*.emf)", "Metafiles (*.wmf)"}},
      {"", {}},
      {"Parámetros|*.fdr", {"Parámetros (*.fdr)"}},
      {"Texto (*.txt)|*.txt;*.asc;", {"Texto (*.txt *.asc)"}},
      {"Todo", {"Todo"}},
  };
  for (const auto& c : cases) EXPECT_EQ(QtNameFilters(QString::fromUtf8(c.filter)), c.expected) << c.filter;
}

QString FileNameBoxText(const QFileDialog& dialog) {
  const auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  return edit ? edit->text() : QStringLiteral("<none>");
}

// Types `text` into the dialog's file-name box and presses Enter.
void TypeName(QFileDialog* dialog, const QString& text) {
  auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(edit, nullptr);
  edit->setText(text);
  QTest::keyClick(edit, Qt::Key_Return);
}

TEST(FileDialogs, AreBuiltFromTheDialogsSettings) {
  TParameterDlg frame;
  const QImage picture = [] {
    QImage p(421, 521, QImage::Format_RGB32);
    p.fill(Qt::gray);
    return p;
  }();
  const struct {
    const char* what;
    const TFileDialogSettings& settings;
    QFileDialog::AcceptMode mode;
    const char* name;
    bool confirmOverwrite;
    QStringList filters;
  } cases[] = {
      // Without a filter list the proposed pattern filters the list.
      {"open", frame.OpenDialog1, QFileDialog::AcceptOpen, "*.fdr", false, {"*.fdr"}},
      {"save", frame.SaveDialog1, QFileDialog::AcceptSave, "*.fdr", true, {"*.fdr"}},
      {"picture", frame.SavePictureDialog1, QFileDialog::AcceptSave, "*.bmp", true,
       QtNameFilters(frame.SavePictureDialog1.filter)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto dialog = MakeFileDialog(c.settings, &picture, nullptr);
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(dialog->acceptMode(), c.mode);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::AnyFile);  // the file need not exist
    if (c.mode == QFileDialog::AcceptSave) {
      EXPECT_EQ(!dialog->testOption(QFileDialog::DontConfirmOverwrite), c.confirmOverwrite);
    }
    EXPECT_TRUE(dialog->defaultSuffix().isEmpty());
    EXPECT_EQ(FileNameBoxText(*dialog), c.name);
    EXPECT_EQ(dialog->nameFilters(), c.filters);

    // Only the picture dialog previews the picture, kept in proportion.
    const auto* preview = dialog->findChild<QLabel*>(QStringLiteral("PicturePreview"));
    EXPECT_EQ(preview != nullptr, c.settings.kind == FileDialogKind::SavePicture);
    if (preview) {
      const QPixmap shown = preview->pixmap();
      EXPECT_EQ(shown.width(), 160);
      EXPECT_EQ(shown.height(), 198);  // 521 * 160 / 421
    }
  }
}

// Answers the modal windows of the real dialog as they come up, by the
// functions given for a file dialog and for the overwrite question. Each
// answer is posted, so that an answer which opens a nested modal window
// (the question) leaves the timer free to answer that one too.
class ModalAnswerer {
 public:
  ModalAnswerer(std::function<void(QFileDialog*)> onDialog, std::function<void(QMessageBox*)> onQuestion)
      : onDialog_(std::move(onDialog)), onQuestion_(std::move(onQuestion)) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    timer_.start();
  }
  int questions = 0;

 private:
  void Tick() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == pending_) return;
    if (++answers_ > kMaxAnswers) {  // a dialog that does not react must not hang the run
      ADD_FAILURE() << "the dialog did not close";
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
      return;
    }
    pending_ = modal;
    QTimer::singleShot(0, modal, [this, modal] {
      pending_ = nullptr;
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        ++questions;
        onQuestion_(box);
      } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        onDialog_(dialog);
      }
    });
  }

  static constexpr int kMaxAnswers = 20;
  int answers_ = 0;
  QPointer<QWidget> pending_;
  QTimer timer_;
  std::function<void(QFileDialog*)> onDialog_;
  std::function<void(QMessageBox*)> onQuestion_;
};

TEST(FileDialogs, TheDefaultPresenterShowsTheRealDialog) {
  const FileDialogPresenter previous = SetFileDialogPresenter({});
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString existing = folder.filePath("existe.fdr");
  {
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  TParameterDlg frame;
  const auto choose = [](const QString& name) {
    return [name](QFileDialog* d) { TypeName(d, name); };
  };
  const auto answer = [](QMessageBox::StandardButton b) {
    return [b](QMessageBox* box) { box->button(b)->click(); };
  };

  {  // A name that need not exist, opened.
    ModalAnswerer user(choose(folder.filePath("nuevo.fdr")), answer(QMessageBox::No));
    EXPECT_EQ(ExecuteFileDialog(frame.OpenDialog1), folder.filePath("nuevo.fdr"));
  }
  {  // A pattern typed into the box filters the list; the dialog stays open.
    int shown = 0;
    QStringList filtersSeen;
    ModalAnswerer user(
        [&](QFileDialog* d) {
          if (++shown == 1) {
            TypeName(d, "*.txt");
          } else {
            filtersSeen = d->nameFilters();
            TypeName(d, folder.filePath("elegido.fdr"));
          }
        },
        answer(QMessageBox::No));
    EXPECT_EQ(ExecuteFileDialog(frame.SaveDialog1), folder.filePath("elegido.fdr"));
    EXPECT_EQ(filtersSeen, QStringList({"*.txt"}));
  }
  {  // Cancelled.
    ModalAnswerer user([](QFileDialog* d) { d->reject(); }, answer(QMessageBox::No));
    EXPECT_EQ(ExecuteFileDialog(frame.SaveDialog1), std::nullopt);
  }
  {  // Overwriting an existing file is asked first; "Yes" chooses it.
    ModalAnswerer user(choose(existing), answer(QMessageBox::Yes));
    EXPECT_EQ(ExecuteFileDialog(frame.SaveDialog1), existing);
    EXPECT_EQ(user.questions, 1);
  }
  {  // "No" goes back to the dialog, which is then cancelled.
    bool asked = false;
    ModalAnswerer user(
        [&](QFileDialog* d) {
          if (asked) {
            d->reject();
          } else {
            TypeName(d, existing);
          }
        },
        [&](QMessageBox* box) {
          asked = true;
          box->button(QMessageBox::No)->click();
        });
    EXPECT_EQ(ExecuteFileDialog(frame.SaveDialog1), std::nullopt);
    EXPECT_EQ(user.questions, 1);
  }
  SetFileDialogPresenter(previous);
}

// The type chosen decides a typed dialog's name: its extension is added
// unless the name already ends with one of the list's types.
TEST(TypedFileName, TheChosenTypeDecidesAndItsExtensionIsAddedWhenMissing) {
  const QString figures = QStringLiteral("Figura SVG (*.svg)|*.svg|Figura PDF (*.pdf)|*.pdf|Figura PNG (*.png)|*.png");
  const struct {
    const char* filter;
    int chosen;
    const char* name;
    const char* expected;
  } cases[] = {
      {"", 1, "/d/figura", "/d/figura.pdf"},             // "Figura PDF" chosen, no extension typed
      {"", 2, "/d/figura.PDF", "/d/figura.PDF"},         // an offered type's extension, any case, is that type
      {"", 1, "/d/figura.txt", "/d/figura.txt.pdf"},     // another extension: the chosen type's is added
      {"", 0, "/d/v1.2/figura", "/d/v1.2/figura.svg"},   // a dot in a folder is no extension
      {"", -1, "/d/figura", "/d/figura.svg"},            // a name only: the first type's
      {"", -1, "/d/figura.bmp", "/d/figura.bmp"},        // a name only, with its own extension: kept
      {"", -1, "/d/.svg", "/d/.svg.svg"},                // a hidden name is no extension
      {"Tablas CSV (*.csv)|*.csv", 0, "/d/tabla", "/d/tabla.csv"},
      {"Todos|*", 0, "/d/x", "/d/x"},                    // a type without an extension adds none
  };
  for (const auto& c : cases) {
    const QString filter = *c.filter ? QString::fromUtf8(c.filter) : figures;
    EXPECT_EQ(TypedFileName(filter, QStringLiteral("svg"), c.chosen, QString::fromUtf8(c.name)), c.expected) << c.name;
  }
  // Without a filter list the one type is the default extension.
  EXPECT_EQ(TypedFileName(QString(), QStringLiteral("csv"), -1, QStringLiteral("/d/planos")), "/d/planos.csv");
  EXPECT_EQ(TypedFileName(QString(), QStringLiteral("csv"), 0, QStringLiteral("/d/planos.txt")), "/d/planos.txt.csv");
}

// The real dialog with a type chosen: the name gets the type's extension
// before the overwrite question, which asks about the file written; the
// classic program's dialogs keep the name as typed.
TEST(FileDialogs, TheRealDialogTakesTheTypeChosen) {
  const FileDialogPresenter previous = SetFileDialogPresenter({});
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  TFileDialogSettings figure;
  figure.kind = FileDialogKind::Save;
  figure.fileName = QStringLiteral("*.svg");
  figure.filter = QStringLiteral("Figura SVG (*.svg)|*.svg|Figura PDF (*.pdf)|*.pdf|Figura PNG (*.png)|*.png");
  figure.defaultExt = QStringLiteral("svg");
  figure.overwritePrompt = true;
  figure.typeDecides = true;
  const auto chooseType = [](int type, const QString& name) {
    return [type, name](QFileDialog* d) {
      d->selectNameFilter(d->nameFilters().at(type));
      TypeName(d, name);
    };
  };
  const auto no = [](QMessageBox* box) { box->button(QMessageBox::No)->click(); };
  {  // "Figura PDF" and a name without extension: the PDF's name, nothing asked.
    ModalAnswerer user(chooseType(1, folder.filePath("figura")), no);
    EXPECT_EQ(ExecuteFileDialog(figure), folder.filePath("figura.pdf"));
    EXPECT_EQ(user.questions, 0);
  }
  {  // An existing "figura.pdf" is what the question is about ("figura.svg" exists too, untouched).
    for (const char* name : {"figura.pdf", "figura.svg"}) {
      QFile f(folder.filePath(name));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QString asked;
    ModalAnswerer user(chooseType(1, folder.filePath("figura")), [&](QMessageBox* box) {
      asked = box->text();
      box->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(ExecuteFileDialog(figure), folder.filePath("figura.pdf"));
    EXPECT_EQ(user.questions, 1);
    EXPECT_TRUE(asked.contains("figura.pdf")) << asked.toStdString();
  }
  {  // "Figura PNG" and "figura.txt": the PNG's extension is added.
    ModalAnswerer user(chooseType(2, folder.filePath("figura.txt")), no);
    EXPECT_EQ(ExecuteFileDialog(figure), folder.filePath("figura.txt.png"));
  }
  {  // The parameter file's dialog: the name as typed.
    TParameterDlg frame;
    ModalAnswerer user(chooseType(0, folder.filePath("parametros")), no);
    EXPECT_EQ(ExecuteFileDialog(frame.SaveDialog1), folder.filePath("parametros"));
  }
  SetFileDialogPresenter(previous);
}

// A presenter that tells the type chosen is asked first; without one, a
// presenter of names only answers, its name kept when it has an extension.
TEST(FileDialogs, AnAnsweringPresenterTellsTheTypeChosen) {
  TFileDialogSettings mohr;
  mohr.kind = FileDialogKind::Save;
  mohr.filter = QStringLiteral("Imagen PNG (*.png)|*.png|Gráfico SVG (*.svg)|*.svg");
  mohr.defaultExt = QStringLiteral("png");
  mohr.typeDecides = true;
  const FileDialogPresenter names = SetFileDialogPresenter(
      [](const TFileDialogSettings&, const QImage*) -> std::optional<QString> { return QStringLiteral("/d/mohr.bmp"); });
  EXPECT_EQ(ExecuteFileDialog(mohr), "/d/mohr.bmp");
  const FileAnswerPresenter before = SetFileAnswerPresenter(
      [](const TFileDialogSettings&, const QImage*) -> std::optional<TFileDialogAnswer> {
        return TFileDialogAnswer{QStringLiteral("/d/mohr"), 1};
      });
  EXPECT_EQ(ExecuteFileDialog(mohr), "/d/mohr.svg");
  TFileDialogSettings classic = mohr;
  classic.typeDecides = false;
  EXPECT_EQ(ExecuteFileDialog(classic), "/d/mohr");
  SetFileAnswerPresenter(before);
  SetFileDialogPresenter(names);
}

}  // namespace
}  // namespace faldoran::test
