#pragma once
// The frame window's file dialogs: their settings, the conversion of a
// "Description|pattern|..." filter list to Qt's name filters, and the one
// replaceable function through which every file dialog of the program is
// shown, so that tests can answer the dialogs instead of a user.

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QFileDialog;
class QWidget;

namespace faldoran {

/// What a file dialog is for.
enum class FileDialogKind {
  Open,         ///< choose a file to read
  Save,         ///< choose a file to write
  SavePicture,  ///< choose a file to write a picture to, with a preview of it
};

/// How a file dialog of the frame window is set up.
struct TFileDialogSettings {
  FileDialogKind kind = FileDialogKind::Open;
  QString fileName;               ///< proposed in the file-name box (a pattern such as "*.fdr" filters the list)
  QString filter;                 ///< "Description|pattern|..." pairs, patterns joined by ";"; empty: no filter list
  QString defaultExt;             ///< appended to a name typed without one; empty: the name is used as typed
  bool overwritePrompt = false;   ///< ask before overwriting an existing file (save kinds)
  bool hideReadOnly = true;       ///< no read-only check box (Qt's dialog never has one)
  bool fileMustExist = false;     ///< refuse names of files that do not exist (open kind)
  /// The preference that remembers this dialog's last folder (Preferences.h,
  /// "Folders/<folderKey>"); empty: none is remembered.
  QString folderKey;
  /// The folder the dialog opens in; empty: the current folder.
  /// ExecuteFileDialog fills it from folderKey.
  QString directory;
  /// The dialog's window title; empty: Qt's own for the kind.
  QString title;
  /// (Save kinds) The type chosen decides the file's name: see TypedFileName
  /// (Qt's dialog itself turns the extension in its name box to the type
  /// chosen). The classic program's own dialogs leave it off (a name used
  /// as typed).
  bool typeDecides = false;
};

/// The name a typed save dialog returns for `name` typed with the filter
/// of index `chosen` in `filter` (the settings' list; -1: not known, as for
/// a presenter that answers a name only). A name that ends with the
/// extension of one of the list's types (its first pattern's, "*.pdf") is
/// that type's and is kept; otherwise the chosen type's extension is added
/// ("figura" or "figura.txt" with "Figura PDF" give "figura.pdf",
/// "figura.txt.pdf"). Without a known choice a name with an extension of
/// its own is kept (the export then refuses it) and one without gets the
/// first type's. Without a filter list the one type is `defaultExt`.
QString TypedFileName(const QString& filter, const QString& defaultExt, int chosen, const QString& name);

/// Qt's name filters for a filter list: each description is followed by its
/// patterns in parentheses, separated by blanks. A trailing "(...)" already
/// in the description is replaced by that list, so "All (*.bmp;*.ico)" with
/// the pattern "*.bmp;*.ico" gives "All (*.bmp *.ico)"; other descriptions
/// are kept as given. An empty list gives no filters; a description without
/// a pattern stands alone.
QStringList QtNameFilters(const QString& filter);

/// Qt's widget-based file dialog (never the desktop's native one) for `settings`, not
/// yet shown, with settings.fileName in its file-name box. A name holding
/// "*" or "?" there is a pattern: it filters the list (ahead of the filter
/// list, if any) and is never returned as a file name. Without a filter
/// list the proposed pattern ("*.fdr") is the only filter. With `preview`
/// (SavePicture) a label named "PicturePreview" beside the file list shows
/// the picture scaled to fit 160 x 200 pixels.
std::unique_ptr<QFileDialog> MakeFileDialog(const TFileDialogSettings& settings,
                                            const QImage* preview, QWidget* parent);

/// Shows a file dialog and returns the chosen name, or nothing when the user
/// cancels. `preview` is the picture about to be saved, or null.
using FileDialogPresenter =
    std::function<std::optional<QString>(const TFileDialogSettings& settings, const QImage* preview)>;

/// Replaces the presenter; an empty function restores the default, a modal
/// MakeFileDialog over the active window. Returns the previous one.
FileDialogPresenter SetFileDialogPresenter(FileDialogPresenter presenter);

/// A presenter's answer that also tells the type chosen: the name and the
/// index of the filter selected in the list (-1: not known).
struct TFileDialogAnswer {
  QString path;
  int filter = -1;
};
using FileAnswerPresenter =
    std::function<std::optional<TFileDialogAnswer>(const TFileDialogSettings& settings, const QImage* preview)>;

/// Replaces the answering presenter, which when set is asked before the
/// name presenter; an empty function removes it. Returns the previous one.
FileAnswerPresenter SetFileAnswerPresenter(FileAnswerPresenter presenter);

/// Shows the dialog through the current presenter: the chosen (absolute)
/// file name (with typeDecides, as TypedFileName makes it), or nothing when
/// cancelled. With a folderKey the dialog opens
/// in the folder last chosen there (if it still exists), and a chosen
/// name's folder is remembered for the next time.
std::optional<QString> ExecuteFileDialog(const TFileDialogSettings& settings,
                                         const QImage* preview = nullptr);

/// Asks where to export: a Save dialog titled `title`, proposing `fileName`
/// (may be empty), with the filter list `filter`, default extension
/// `suffix`, an overwrite question and the folder of `folderKey`; the type
/// chosen decides the name (typeDecides). None when cancelled.
std::optional<QString> AskExportFileName(const QString& title, const QString& fileName, const QString& filter,
                                         const QString& suffix, const char* folderKey);

/// The settings of the figure dialog (SVG, PDF or PNG, the type chosen
/// deciding the extension).
TFileDialogSettings FigureDialogSettings();

}  // namespace faldoran
