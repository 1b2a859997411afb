#include "controls/FileDialogs.h"

#include <QCoreApplication>

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRegularExpression>

#include "controls/Preferences.h"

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
  TPatternFileDialog(QWidget* parent, QStringList filters, const TFileDialogSettings& settings)
      : QFileDialog(parent), filters_(std::move(filters)), settings_(settings) {}

  /// Lists only the files matching `pattern`, ahead of the dialog's filters.
  void ApplyPattern(const QString& pattern) {
    QStringList all = filters_;
    all.removeAll(pattern);
    all.prepend(pattern);
    setNameFilters(all);
    selectNameFilter(pattern);
  }

  void accept() override {
    const QStringList chosen = selectedFiles();
    const QString name = chosen.isEmpty() ? QString() : QFileInfo(chosen.front()).fileName();
    if (IsPattern(name)) {
      ApplyPattern(name);
      return;
    }
    // The type chosen decides: the name takes its extension before Qt asks
    // whether to overwrite, so the question names the file written.
    if (settings_.typeDecides && acceptMode() == AcceptSave && !chosen.isEmpty()) {
      const QString typed = TypedFileName(settings_.filter, settings_.defaultExt,
                                          static_cast<int>(filters_.indexOf(selectedNameFilter())), chosen.front());
      // selectFile() leaves a focused name box as it is: the box is set.
      if (typed != chosen.front()) {
        if (auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
          const QFileInfo info(typed);
          edit->setText(info.absolutePath() == directory().absolutePath() ? info.fileName() : typed);
        } else {
          selectFile(typed);
        }
      }
    }
    QFileDialog::accept();
  }

 private:
  QStringList filters_;
  TFileDialogSettings settings_;
};

std::optional<TFileDialogAnswer> DefaultAnswer(const TFileDialogSettings& settings, const QImage* preview) {
  const std::unique_ptr<QFileDialog> dialog =
      MakeFileDialog(settings, preview, QApplication::activeWindow());
  if (dialog->exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog->selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  return TFileDialogAnswer{chosen.front(),
                           static_cast<int>(QtNameFilters(settings.filter).indexOf(dialog->selectedNameFilter()))};
}

FileDialogPresenter& Presenter() {
  static FileDialogPresenter presenter;
  return presenter;
}

FileAnswerPresenter& AnswerPresenter() {
  static FileAnswerPresenter presenter;
  return presenter;
}

// The extension of each type of a filter list (its first pattern's, "pdf"
// for "*.pdf"; empty for "*"), or `defaultExt` without a list.
QStringList TypeExtensions(const QString& filter, const QString& defaultExt) {
  if (filter.isEmpty()) return {defaultExt};
  QStringList extensions;
  const QStringList parts = filter.split(QLatin1Char('|'));
  for (qsizetype i = 1; i < parts.size(); i += 2) {
    const QString first = parts.at(i).split(QLatin1Char(';')).front().trimmed();
    extensions << (first.startsWith(QStringLiteral("*.")) && !IsPattern(first.mid(2)) ? first.mid(2) : QString());
  }
  return extensions;
}

QLabel* MakePreview(const QImage& picture, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QStringLiteral("PicturePreview"));
  label->setAlignment(Qt::AlignCenter);
  label->setFrameShape(QFrame::StyledPanel);
  label->setMinimumSize(kPreviewWidth, kPreviewHeight);
  if (!picture.isNull()) {
    label->setPixmap(QPixmap::fromImage(picture.scaled(kPreviewWidth, kPreviewHeight,
                                                       Qt::KeepAspectRatio,
                                                       Qt::SmoothTransformation)));
  }
  return label;
}

}  // namespace

QString TypedFileName(const QString& filter, const QString& defaultExt, int chosen, const QString& name) {
  const QStringList extensions = TypeExtensions(filter, defaultExt);
  const QString base = QFileInfo(name).fileName();
  for (const QString& extension : extensions)
    if (!extension.isEmpty() && base.size() > extension.size() + 1 &&
        base.endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive))
      return name;
  QString extension;
  if (chosen >= 0 && chosen < extensions.size()) {
    extension = extensions.at(chosen);
  } else if (base.lastIndexOf(QLatin1Char('.')) <= 0) {
    for (const QString& e : extensions)
      if (!e.isEmpty()) {
        extension = e;
        break;
      }
  }
  return extension.isEmpty() ? name : name + QLatin1Char('.') + extension;
}

QStringList QtNameFilters(const QString& filter) {
  QStringList filters;
  if (filter.isEmpty()) return filters;
  static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
  const QStringList parts = filter.split(QLatin1Char('|'));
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
  auto dialog = std::make_unique<TPatternFileDialog>(parent, filters, settings);
  dialog->setOption(QFileDialog::DontUseNativeDialog, true);
  if (!settings.title.isEmpty()) dialog->setWindowTitle(settings.title);
  const bool open = settings.kind == FileDialogKind::Open;
  dialog->setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog->setFileMode(open && settings.fileMustExist ? QFileDialog::ExistingFile
                                                      : QFileDialog::AnyFile);
  dialog->setOption(QFileDialog::DontConfirmOverwrite, open || !settings.overwritePrompt);
  if (!filters.isEmpty()) {
    dialog->setNameFilters(filters);
  } else if (IsPattern(settings.fileName)) {
    // With no filter list the proposed pattern is what filters the list.
    dialog->ApplyPattern(settings.fileName);
  }
  // A typed dialog adds the chosen type's extension itself (Qt would add
  // the default one whatever the type).
  dialog->setDefaultSuffix(settings.typeDecides && !open ? QString() : settings.defaultExt);
  if (!settings.directory.isEmpty()) dialog->setDirectory(settings.directory);
  dialog->selectFile(settings.fileName);
  if (preview && settings.kind == FileDialogKind::SavePicture) {
    // The dialog's own grid: the file list spans its second row; the
    // preview takes a new column to the right of it.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog->layout())) {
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

FileAnswerPresenter SetFileAnswerPresenter(FileAnswerPresenter presenter) {
  FileAnswerPresenter previous = std::move(AnswerPresenter());
  AnswerPresenter() = std::move(presenter);
  return previous;
}

std::optional<QString> ExecuteFileDialog(const TFileDialogSettings& settings, const QImage* preview) {
  TFileDialogSettings shown = settings;
  if (!shown.folderKey.isEmpty()) shown.directory = LastFolder(shown.folderKey);
  std::optional<TFileDialogAnswer> answer;
  if (AnswerPresenter()) {
    answer = AnswerPresenter()(shown, preview);
  } else if (Presenter()) {
    if (const std::optional<QString> name = Presenter()(shown, preview)) answer = TFileDialogAnswer{*name, -1};
  } else {
    answer = DefaultAnswer(shown, preview);
  }
  std::optional<QString> chosen;
  if (answer) {
    chosen = answer->path;
    if (shown.typeDecides && shown.kind != FileDialogKind::Open)
      chosen = TypedFileName(shown.filter, shown.defaultExt, answer->filter, *chosen);
  }
  if (chosen && !shown.folderKey.isEmpty())
    SetLastFolder(shown.folderKey, QFileInfo(*chosen).absolutePath());
  return chosen;
}

std::optional<QString> AskExportFileName(const QString& title, const QString& fileName, const QString& filter,
                                         const QString& suffix, const char* folderKey) {
  TFileDialogSettings settings;
  settings.kind = FileDialogKind::Save;
  settings.title = title;
  settings.fileName = fileName;
  settings.filter = filter;
  settings.defaultExt = suffix;
  settings.overwritePrompt = true;
  settings.folderKey = QLatin1String(folderKey);
  settings.typeDecides = true;
  return ExecuteFileDialog(settings);
}

TFileDialogSettings FigureDialogSettings() {
  TFileDialogSettings s;
  s.kind = FileDialogKind::Save;
  s.fileName = QStringLiteral("*.svg");
  s.filter = QCoreApplication::translate(
      "FigureCommands", "Figura SVG (*.svg)|*.svg|Figura PDF (*.pdf)|*.pdf|Figura PNG (*.png)|*.png");
  s.defaultExt = QStringLiteral("svg");
  s.overwritePrompt = true;
  s.typeDecides = true;
  return s;
}

}  // namespace faldoran
