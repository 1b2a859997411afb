#pragma once
// The import dialog of a planes file whose layout the file does not tell
// (no header, or a header that does not say the notation), or of any file
// through "Importar…": the first lines as a table, what the file holds
// (planes, lines, faults), the lines to skip at the top, the separator, the
// decimal mark, the encoding, whether the first line is a header, the
// notation, the meaning of each column and whether azimuths are taken
// modulo 360, chosen by the user and remembered for the next file whose
// columns look the same; the count of accepted and rejected lines,
// with the first reasons, follows every choice (the only report of the
// rejected lines: only those listed are kept, the others counted).
// The file is read by the same reader as everywhere (ReadPlaneText), with
// the options chosen here.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "import/LineReading.h"
#include "PlaneFile.h"

namespace faldoran {

class TPlanesImportDlg : public QDialog {
  Q_OBJECT
 public:
  /// The dialog for the bytes `text` of the file `fileName` (shown in the
  /// title). It starts from what the reader tells by itself: the separator,
  /// a header when one was found, the notation and the columns.
  TPlanesImportDlg(std::string text, const QString& fileName, QWidget* parent = nullptr);

  /// How many lines with content the preview shows.
  static constexpr std::size_t kPreviewLines = 20;

  /// What the file holds: "Planos", "Líneas", "Fallas" (DataKind's order);
  /// proposed from the columns' names.
  QComboBox* KindBox;
  QSpinBox* SkipBox;        ///< lines skipped at the top (a title above the header)
  QComboBox* SeparatorBox;  ///< "Automático", "Coma", "Punto y coma", "Tabulador", "Espacios"
  /// The decimal mark: "Automático" (a comma after ";"), "Punto", "Coma";
  /// chosen for lines only (the planes reader tells it by the separator,
  /// and the box stays at "Automático", disabled).
  QComboBox* DecimalBox;
  /// The text's encoding, in TextEncoding's order; the one guessed is chosen.
  QComboBox* EncodingBox;
  QCheckBox* HeaderBox;     ///< "La primera línea es una cabecera"
  /// "Tomar los azimuts módulo 360": azimuths outside 0 to 360 wrapped
  /// (PlaneReadOptions::wrapAzimuths) instead of their lines rejected.
  QCheckBox* WrapBox;
  QComboBox* NotationBox;   ///< the four notations, in PlaneNotation's order
  /// "Agrupar por": "Ninguna" (the default), then the passed-through
  /// columns read; a column's values split the file into sets.
  QComboBox* GroupBox;
  QTableWidget* PreviewTable;  ///< row 0: the columns' meanings; then the lines
  QLabel* CountsLabel;      ///< accepted planes and rejected lines
  QLabel* RejectedLabel;    ///< the first rejected lines and why, or why nothing reads
  QLabel* DoubtLabel;       ///< why "Cargar" is not the default; hidden while it is
  QDialogButtonBox* Buttons;
  QPushButton* LoadButton;  ///< "Cargar": disabled while no plane is read; the
                            ///< default button only while most lines are read
  QPushButton* CancelButton;  ///< the default button while most lines are rejected

  /// The meaning chosen for column `i` (0-based); its box is ColumnBox(i).
  QComboBox* ColumnBox(int i) const;
  int ColumnCount() const { return static_cast<int>(columnBoxes_.size()); }
  /// Sets the meaning of column `i` as the user would.
  void SetColumnRole(int i, PlaneColumn role);

  /// The reader's options that the choices make.
  PlaneReadOptions Options() const;
  /// What the file holds, as chosen.
  DataKind Kind() const;
  DecimalMark Decimal() const;
  /// The signature of the file's columns the choices are remembered under:
  /// its header's names, or without one the count of columns and which
  /// hold numbers.
  const QString& Signature() const { return signature_; }
  /// Remembers the choices (all but "Agrupar por") for the next file of
  /// the same signature (settings "PlanesImport/..."): ExecutePlanesImport
  /// does it on "Cargar".
  void RememberChoices() const;
  /// Whether the choices shown were remembered from an earlier file.
  bool ChoicesRemembered() const { return remembered_; }
  /// What those options read (empty when the layout is refused).
  const PlaneSet& Result() const { return result_; }
  /// The passed-through column chosen in "Agrupar por" (an index into
  /// Result().extraNames); none by default.
  std::optional<std::size_t> GroupColumn() const;

  /// The text of the meanings, in PlaneColumn's order.
  static QString RoleText(PlaneColumn role);

 private:
  void RebuildColumns();
  void Refresh();
  void ApplyRemembered();
  QString SettingsGroup() const;
  // The file's text decoded as `encoding` (UTF-8), kept for the next choice.
  const std::string& Decoded(TextEncoding encoding);
  std::string decoded_;
  std::optional<TextEncoding> decodedAs_;
  void NotationChosen();
  void RoleChosen(int column);
  PlaneColumn RoleOf(int column) const;

  std::string text_;
  PlaneTextPreview preview_;
  std::vector<QComboBox*> columnBoxes_;
  PlaneSet result_;
  bool updating_ = false;
  QString signature_;
  bool remembered_ = false;
};

/// How many rejected lines the dialog lists (the others are counted).
inline constexpr std::size_t kImportRejectedListed = 3;

/// Whether a reading is doubtful enough that Enter must not load it: more
/// than half of the lines with content were rejected (a wrong guess of the
/// columns or the notation rejects most lines, and may still accept some).
bool MostLinesRejected(const PlaneSet& read);

/// Whether a file read without options needs the import dialog: it had no
/// header, or the header left the notation to be assumed.
bool NeedsPlanesImport(const PlaneSet& readAlone);

/// The text of a planes or faults file at `path` as the program takes it:
/// a regular file of bounded size (ReadPlaneFileBytes); a spreadsheet
/// (.xlsx, .ods, .xls), GeoJSON or a shapefile as the CSV text of its table
/// (FieldTableOf, as the CLI reads them); a text without control
/// characters, so that a picture or a program is refused rather than shown
/// as columns of noise. Errors (std::runtime_error) name the file and speak
/// the program's language, and call it a planes or a faults file by `kind`.
std::string ReadPlanesFileText(const QString& path, PlaneFileKind kind = PlaneFileKind::Planes);

/// Shows the dialog and returns whether the user loaded (true) or
/// cancelled. Tests replace it to answer through the dialog's controls.
using PlanesImportPresenter = std::function<bool(TPlanesImportDlg& dialog)>;

/// Replaces the presenter; an empty function restores the default, a modal
/// exec over the active window. Returns the previous one.
PlanesImportPresenter SetPlanesImportPresenter(PlanesImportPresenter presenter);

/// What the import dialog loads: the planes read as chosen and the column
/// that splits them into sets, if one was chosen.
struct TImportedPlanes {
  PlaneSet set;
  std::optional<std::size_t> groupColumn;
  DataKind kind = DataKind::Planes;  ///< a lines set's rows hold trend and plunge (LineOfRow)
};

/// Shows the import dialog for `text` through the current presenter: the
/// planes it reads as chosen, or nothing when cancelled.
std::optional<TImportedPlanes> ExecutePlanesImport(std::string text, const QString& fileName);

/// The planes of a file as the user confirmed them, for the session to take.
struct TPlanesFileRead {
  QString path;      ///< as chosen
  QString fileName;  ///< its name without the folder (the set's name)
  PlaneSet set;
  std::optional<std::size_t> groupColumn;  ///< "Agrupar por": one set per value of this column
  DataKind kind = DataKind::Planes;        ///< a lines set's rows hold trend and plunge (LineOfRow)
  /// The lines of a file that holds planes and lines (a structure column,
  /// "S1"/"L3"), as a lines set of their own; empty otherwise.
  PlaneSet lines;
};

/// The lines the reader found in `set` (PlaneSet::lines) as rows of a lines
/// set (LineOfRow), with the set's passed-through columns.
PlaneSet LineRowsOf(const PlaneSet& set);

/// Reads the planes file `path`, asking the user what is to ask: a file
/// whose header tells its columns and notation loads at once, any other
/// through the import dialog (cancelled: nothing). The rejected lines are
/// reported once (in the import dialog, or in a message box when the file
/// loads at once: the first of them and their count), and the reader's
/// warnings in message boxes. A file that cannot be read or gives no plane
/// throws; nothing is loaded anywhere. With `import` ("Importar…") the
/// import dialog is shown whatever the file tells.
std::optional<TPlanesFileRead> AskPlanesOfFile(const QString& path, bool import = false);

}  // namespace faldoran
