/*
 * Builds and runs the program's file dialogs from a TFileDialogSettings record. ExecuteFileDialog
 * is the central path: it fills in the remembered folder, hands the settings to the replaceable
 * presenter or the default one, and remembers the folder of the chosen file. The default presenter
 * gets its dialog from MakeFileDialog, which converts the filter string and uses a dialog class
 * that treats wildcard names as filters. AskExportFileName wraps this path for exports.
 */
#include "FileDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>

#include "Preferences.h"

namespace faldoran {

namespace {

// The largest size of the picture preview beside the file list.
constexpr int kPreviewWidth = 160;
constexpr int kPreviewHeight = 200;

// A name holding wildcards ("*.fdr") is a pattern, not a file.
bool IsPattern(const QString& name) {
  return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

// Qt's own dialog would take a pattern in the file-name box as a file name
// (and a save would create a file called "*.fdr"). Here a pattern filters
// the list instead and the dialog stays open, so the proposed "*.fdr" is a filter.
class TPatternFileDialog : public QFileDialog {
 public:
  TPatternFileDialog(QWidget* parent, QStringList filters)
      : QFileDialog(parent), filters_(std::move(filters)) {}

  /// Lists only the files matching `pattern`, ahead of the dialog's filters.
  void ApplyPattern(const QString& pattern) {
    // Starts from the original filters each time, so patterns typed one after another do not pile
    // up. Removing an equal entry first keeps the new one from appearing twice.
    QStringList all = filters_;
    all.removeAll(pattern);
    all.prepend(pattern);
    setNameFilters(all);
    selectNameFilter(pattern);
  }

  // Runs when the user confirms. Returning without the base call is what keeps the dialog open
  // after a pattern.
  void accept() override {
    const QStringList chosen = selectedFiles();
    const QString name = chosen.isEmpty() ? QString() : QFileInfo(chosen.front()).fileName();
    if (IsPattern(name)) {
      ApplyPattern(name);
      return;
    }
    QFileDialog::accept();
  }

 private:
  QStringList filters_;
};

// Cancelling and an empty selection both give nullopt, so callers have one case to test.
std::optional<QString> DefaultPresenter(const TFileDialogSettings& settings, const QImage* preview) {
  const std::unique_ptr<QFileDialog> dialog =
      MakeFileDialog(settings, preview, QApplication::activeWindow());
  if (dialog->exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog->selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.front();
}

FileDialogPresenter& Presenter() {
  static FileDialogPresenter presenter;
  return presenter;
}

QLabel* MakePreview(const QImage& picture, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QStringLiteral("PicturePreview"));
  label->setAlignment(Qt::AlignCenter);
  label->setFrameShape(QFrame::StyledPanel);
  label->setMinimumSize(kPreviewWidth, kPreviewHeight);
  // A null picture leaves an empty frame. Otherwise the picture is scaled to fit with its
  // proportions kept: 800 x 500 becomes 160 x 100, limited by the width.
  if (!picture.isNull()) {
    label->setPixmap(QPixmap::fromImage(picture.scaled(kPreviewWidth, kPreviewHeight,
                                                       Qt::KeepAspectRatio,
                                                       Qt::SmoothTransformation)));
  }
  return label;
}

}  // namespace

// Turns "Description|pattern" pairs into Qt's form. "Figura SVG (*.svg)|*.svg" first loses its
// bracketed ending and then gets one built from the pattern, giving "Figura SVG (*.svg)" with no
// doubled brackets. Patterns parted by semicolons are joined with blanks: "*.jpg;*.png" becomes
// "(*.jpg *.png)".
QStringList QtNameFilters(const QString& filter) {
  QStringList filters;
  if (filter.isEmpty()) return filters;
  static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
  const QStringList parts = filter.split(QLatin1Char('|'));
  // Steps over pairs; a last description without a partner counts as having no pattern and is
  // passed on unchanged.
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    const QString description = parts.at(i);
    const QString patterns = i + 1 < parts.size() ? parts.at(i + 1).trimmed() : QString();
    if (patterns.isEmpty()) {
      filters.push_back(description);
      continue;
    }
    QString name = description;
    name.remove(trailingPatterns);
    const QStringList list = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    filters.push_back(name + QStringLiteral(" (") + list.join(QLatin1Char(' ')) + QLatin1Char(')'));
  }
  return filters;
}

std::unique_ptr<QFileDialog> MakeFileDialog(const TFileDialogSettings& settings,
                                            const QImage* preview, QWidget* parent) {
  const QStringList filters = QtNameFilters(settings.filter);
  auto dialog = std::make_unique<TPatternFileDialog>(parent, filters);
  // Needed for the rest of this class to work: a native dialog would bypass the accept override
  // and has no Qt grid to hold the preview.
  dialog->setOption(QFileDialog::DontUseNativeDialog, true);
  if (!settings.title.isEmpty()) dialog->setWindowTitle(settings.title);
  const bool open = settings.kind == FileDialogKind::Open;
  dialog->setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog->setFileMode(open && settings.fileMustExist ? QFileDialog::ExistingFile
                                                      : QFileDialog::AnyFile);
  // The option is a negative one: a save with overwritePrompt set gives false here, and Qt then
  // asks. Opening never asks.
  dialog->setOption(QFileDialog::DontConfirmOverwrite, open || !settings.overwritePrompt);
  if (!filters.isEmpty()) {
    dialog->setNameFilters(filters);
  } else if (IsPattern(settings.fileName)) {
    // With no filter list the proposed pattern is what filters the list.
    dialog->ApplyPattern(settings.fileName);
  }
  dialog->setDefaultSuffix(settings.defaultExt);
  if (!settings.directory.isEmpty()) dialog->setDirectory(settings.directory);
  // Comes after setDirectory so that a bare name is taken relative to the folder just set.
  dialog->selectFile(settings.fileName);
  if (preview && settings.kind == FileDialogKind::SavePicture) {
    // The dialog's own grid: the file list spans its second row; the
    // preview takes a new column to the right of it.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog->layout())) {
      // columnCount is one past the last column in use, which makes it the index of the new one.
      // The dialog is the label's parent and deletes it.
      grid->addWidget(MakePreview(*preview, dialog.get()), 1, grid->columnCount(), 1, 1);
    }
  }
  return dialog;
}

FileDialogPresenter SetFileDialogPresenter(FileDialogPresenter presenter) {
  FileDialogPresenter previous = std::move(Presenter());
  Presenter() = std::move(presenter);
  return previous;
}

// Works on a copy because a folderKey overrides the caller's directory with the remembered folder.
// Without a key the directory is used as given and nothing is remembered.
std::optional<QString> ExecuteFileDialog(const TFileDialogSettings& settings, const QImage* preview) {
  TFileDialogSettings shown = settings;
  if (!shown.folderKey.isEmpty()) shown.directory = LastFolder(shown.folderKey);
  const std::optional<QString> chosen =
      Presenter() ? Presenter()(shown, preview) : DefaultPresenter(shown, preview);
  // A cancelled dialog leaves the remembered folder as it was.
  if (chosen && !shown.folderKey.isEmpty())
    SetLastFolder(shown.folderKey, QFileInfo(*chosen).absolutePath());
  return chosen;
}

std::optional<QString> AskExportFileName(const QString& title, const QString& fileName, const QString& filter,
                                         const QString& suffix, const char* folderKey, bool addSuffix) {
  TFileDialogSettings settings;
  settings.kind = FileDialogKind::Save;
  settings.title = title;
  settings.fileName = fileName;
  settings.filter = filter;
  settings.defaultExt = suffix;
  settings.overwritePrompt = true;
  settings.folderKey = QLatin1String(folderKey);
  std::optional<QString> chosen = ExecuteFileDialog(settings);
  // Covers names that already carry another extension, to which Qt's default suffix is not added:
  // with suffix "csv", "datos.txt" becomes "datos.txt.csv", while "DATOS.CSV" stays because case
  // is ignored.
  if (chosen && addSuffix && !chosen->endsWith(QLatin1Char('.') + suffix, Qt::CaseInsensitive))
    *chosen += QLatin1Char('.') + suffix;
  return chosen;
}

}  // namespace faldoran
