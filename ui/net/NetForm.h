#pragma once
// The net window (class TEANetForm): the net of the scene the session shows
// (NetScene.h: by default the equal-area net of the re-activated poles; any
// projection, hemisphere, shading and frame) on the plotting surface
// MathImage1, kept square and as large as the client area allows, with the
// stress labels and rim marks, the gauge of the re-activated share, the
// three-line warning of modified parameters and a status bar that reads
// out, under the cursor, the attitude of the plane whose pole lies there and
// the value shown there (the grey's %Dmax, or the shaded quantity).

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QKeySequence>
#include <QStringList>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <memory>
#include <optional>
#include <vector>

#include "net/ColourBarView.h"
#include "net/Gauge.h"
#include "Language.h"
#include "controls/FileDialogs.h"
#include "net/SweepOutcome.h"
#include "net/MathImageView.h"
#include "mohr/ExactReadout.h"
#include "import/MeasuredPlanes.h"
#include "import/PlanesImportDlg.h"
#include "NetScene.h"
#include "ProjectionNet.h"
#include "ShadedNet.h"
#include "net/StatusBar.h"

namespace faldoran {

class TEANetForm;

/// The menu bar's menus: Archivo, Ver, Datos, Análisis, Ventana, Ayuda.
enum class NetBarMenu : std::uint8_t { File, View, Data, Analysis, Window, Help };
/// An entry of the net window's menus in the menu bar only.
inline constexpr int kMenuBarOnly = -1;

/// One entry of the net window's menus: the context menu and the menu bar
/// are both built from one table of these (TEANetForm::MenuTable()).
struct NetMenuEntry {
  const char* name;      ///< the action's object name
  const char* text;      ///< Spanish (context faldoran::TEANetForm), translated when shown
  QKeySequence shortcut; ///< none: empty
  NetBarMenu bar;        ///< the menu bar's menu it is in
  int contextGroup;      ///< the context menu's group (0..4), or kMenuBarOnly
  const char* inside = nullptr;  ///< the object name of the submenu it is in; none: a menu's own entry
  bool submenu = false;          ///< it is a submenu (its entries name it in `inside`)
  bool separatorBefore = false;  ///< a separator before it in the menu bar's menu
  bool fixedText = false;        ///< the same text in every language (not translated)
  /// What choosing it does (`checked`: the state a checkable entry now has).
  std::function<void(TEANetForm&, bool checked)> run;
  /// When it can be chosen; none: always.
  std::function<bool(const TEANetForm&)> enabled;
  /// Whether it is checked; none: it is not checkable.
  std::function<bool(const TEANetForm&)> checked;
  /// A checkable entry changed by the program runs `run` too (toggled, not
  /// only triggered): the immediate mode and the north-up view.
  bool onToggle = false;
  /// One of its submenu's exclusive choices.
  bool radio = false;
  /// Its text when it is not a fixed Spanish one (the names of shadings
  /// and projections, shared with the figures).
  std::function<QString()> title;
};

class TEANetForm : public QWidget {
  Q_OBJECT
 public:
  /// Builds the window and its controls and runs FormCreate; not shown.
  explicit TEANetForm(QWidget* parent = nullptr);
  ~TEANetForm() override;

  // Controls, by their object names.
  TMathImageView* MathImage1;  ///< the plotting surface's widget; Surface() is the surface
  TGauge* Gauge1;
  QLabel* Label1;  ///< "¡Ojo! Han sido"
  QLabel* Label2;  ///< "modificados los"
  QLabel* Label6;  ///< "parámetros"
  QLabel* dummyLabel3;  ///< hidden; carries the font of the stress labels
  TStatusBar* StatusBar1;

  /// The context menu of the window (right click, or the menu key):
  /// "Planos medidos…", "Orientación de SHmax…", "Quitar planos medidos"
  /// (disabled while no planes are loaded), "Ayuda sobre planos medidos".
  QMenu* NetMenu;
  /// The menu bar over the net: Archivo, Ver, Datos, Análisis, Ventana and
  /// Ayuda, holding every entry of the context menu (the same actions) and
  /// the program's file commands, undo, recent files and "Acerca de".
  QMenuBar* MenuBar;
  /// (pixels) the menu bar's height: the window is this much taller than
  /// its net and status bar.
  int MenuBarHeight() const { return barHeight_; }
  QMenu* FileMenu;
  QMenu* ViewMenu;
  QMenu* DataMenu;
  QMenu* AnalysisMenu;
  QMenu* WindowMenu;
  QMenu* HelpMenu;
  /// "Archivos recientes": the files last opened (parameters or planes),
  /// newest first; a missing one is greyed and says so in its tooltip.
  QMenu* RecentFilesMenu;
  QAction* OpenAction;      ///< "Abrir…" (Ctrl+O): a parameter file
  QAction* SaveAction;      ///< "Guardar" (Ctrl+S)
  QAction* SaveAsAction;    ///< "Guardar como…" (Ctrl+Shift+S)
  QAction* QuitAction;      ///< "Salir" (Ctrl+Q)
  QAction* UndoAction;      ///< "Deshacer" (Ctrl+Z): the session's undo stack
  QAction* RedoAction;      ///< "Rehacer" (Ctrl+Y)
  QAction* ParametersWindowAction;  ///< "Parámetros": the parameter dialog to the front
  QAction* HelpAction;      ///< "Ayuda de Faldoran" (F1)
  QAction* AboutAction;     ///< "Acerca de Faldoran…"
  /// The entries of both menus, in the menu bar's order.
  static const std::vector<NetMenuEntry>& MenuTable();
  /// The action of the entry named `name` (its object name); null if none.
  QAction* EntryAction(const char* name) const;
  /// Every entry's enabled and checked state from its rule.
  void UpdateMenus();
  QAction* OpenPlanesAction;
  /// "Importar…": any file through the import dialog (columns, kind,
  /// encoding chosen there), whether its header tells its columns or not.
  QAction* ImportPlanesAction;
  QAction* ShmaxAction;
  QAction* ClearPlanesAction;
  QAction* TableAction;  ///< "Tabla de planos medidos…", disabled while none are loaded
  QAction* FaultsAction;  ///< "Fallas con estrías…": the stress inversion's faults file
  QAction* PlanesHelpAction;
  QAction* PlaneSetsHelpAction;  ///< "Ayuda sobre conjuntos y densidad de polos"
  /// "Añadir planos medidos…": a planes file's planes join those loaded as
  /// new sets (one, or one per value of the import dialog's "Agrupar por").
  QAction* AddPlanesAction;
  /// "Conjuntos de planos…", disabled while no planes are loaded: the sets'
  /// editor (also a double click on the net's legend).
  QAction* PlaneSetsAction;
  /// "Dibujar planos como": Polos, Círculos máximos, Ambos (PlaneDrawing
  /// order; one checked), for every set.
  QMenu* DrawPlanesMenu;
  QList<QAction*> DrawPlanesActions;
  /// "Densidad de polos": Ninguna, Kamb, Kamb exponencial (one checked) and
  /// "Rellena" (checkable: bands filled between the levels), for every set.
  QMenu* DensityMenu;
  QAction* NoDensityAction;
  QAction* KambAction;
  QAction* ExponentialKambAction;
  QAction* FilledDensityAction;
  QAction* MplstereonetDensityAction;  ///< "Como mplstereonet": the density's half-count convention
  /// "Polo medio, cono del 95 % y círculo π" (in "Dibujar planos como"):
  /// each set's mean pole with its 95 % confidence cone and the best-fit
  /// great circle of its poles with its pole.
  QAction* StatisticsOnNetAction;
  /// How the planes are drawn, as the two menus show it.
  const TPlanesDrawChoice& PlanesDrawChoice() const { return drawChoice_; }
  /// The menus' checks follow `choice`, then PlanesDrawChoiceChanged.
  void SetPlanesDrawChoice(const ::faldoran::TPlanesDrawChoice& choice);
  /// Reads the planes file `path`, asking what is to ask (AskPlanesOfFile),
  /// then PlanesRead; throws as AskPlanesOfFile.
  void OpenPlanesFile(const QString& path, bool add, bool import = false);
  /// Opens the sets' editor on the sets the scene shows; when accepted,
  /// PlaneSetsEdited.
  void EditPlaneSets();
  // Parameter studies and uncertainty, each in a window of its own.
  QAction* UncertaintyAction;  ///< "Incertidumbre…"
  QAction* StudyAction;        ///< "Estudio de parámetros…"
  QAction* FaultMapAction;     ///< "Mapa de fallas…"
  /// "Vista geográfica (norte arriba)": checkable, off at start.
  QAction* GeographicAction;
  // Language and preferences (appended to the menu as one group).
  QMenu* LanguageMenu;             ///< "Idioma / Language": Español, English
  QAction* SpanishAction;          ///< checked while Spanish is the language
  QAction* EnglishAction;          ///< checked while English is the language
  QAction* ResetPreferencesAction; ///< "Restablecer preferencias"
  QAction* LanguageHelpAction;     ///< "Ayuda sobre idioma y preferencias"

  /// The texts of the window and its menu in the program's language; runs
  /// on every LanguageChange.
  void RetranslateUi();
  /// "Cálculo inmediato" (checkable, off at start): every change of a
  /// parameter recomputes and redraws the net at once; its help topic.
  QAction* ImmediateAction;
  QAction* ImmediateHelpAction;

  // Shaded nets and figures: submenus "Sombrear por", "Proyección" and
  // "Hemisferio" (one checked item each) and "Exportar figura…", after the
  // measured planes' items; the colour bar shown in the colour modes.
  QMenu* ShadeMenu;
  QAction* NoShadeAction = nullptr;  ///< "Nada": a plain stereonet
  QList<QAction*> ShadeActions;  ///< in ShadeQuantity order: Margen ... ΔPf
  QMenu* ProjectionMenu;
  QAction* EqualAreaAction;
  QAction* EqualAngleAction;
  QMenu* HemisphereMenu;
  QAction* LowerHemisphereAction;
  QAction* UpperHemisphereAction;
  QAction* ExportFigureAction;
  /// Reads measured planes: the filter "*.csv;*.txt;*.tsv", the file must exist.
  TFileDialogSettings PlanesDialog;
  /// Writes figures: "*.svg", the SVG, PDF and PNG filter list, default
  /// extension "svg", asks before overwriting.
  TFileDialogSettings FigureDialog = FigureDialogSettings();
  /// "Esfuerzo medido…": Sv, SHmax, Shmin, Pp and SHmax's azimuth.
  QAction* MeasuredStressAction;
  /// "Quitar esfuerzo medido", enabled while a measured stress is the net's.
  QAction* ClearMeasuredStressAction;
  QAction* FiguresHelpAction;
  TColourBarView* ColourBar;

  /// What the net shows; the default is the sweep's grey net.
  NetShadeChoice ShadeChoice() const;
  /// Asks for the net as `choice` says (ShadeChoiceChanged), then redraws
  /// it (FormResize): the menus' checks follow the scene the session
  /// answers with, so a choice refused leaves them as they were.
  void SetShadeChoice(const NetShadeChoice& choice);

  // The Mohr diagram: "Diagrama de Mohr…" (Ctrl+M, also while the net
  // window has the focus) and "Exportar diagrama de Mohr…".
  QAction* MohrAction;
  QAction* MohrExportAction;

  /// The read-out mark: moved under the cursor to turn its position into an
  /// attitude; never shown. Null after FormClose.
  std::unique_ptr<TAxis> ReadoutMark;

  /// The plotting surface of MathImage1.
  TMathImage& Surface() { return MathImage1->Surface(); }

  /// Creates ReadoutMark (size 1, azimuth 0, plunge 0, Square, EqualArea, white).
  void FormCreate();
  /// Frees ReadoutMark; no read-out runs afterwards. The window itself
  /// refuses to close (see closeEvent).
  void FormClose();
  /// Lays out the surface and redraws net and labels (see the source).
  void FormResize();
  /// Writes the principal-stress labels of the regime last given (Regime())
  /// at the centre, east and north of the net; nothing for -1 (none).
  void DrawLabels();
  /// A left click at pixel (X, Y): on a symbol, rings it and emits PlaneClicked.
  void MathImage1MousePress(int X, int Y);
  /// The cursor read-out for the pixel (X, Y) of the surface: over a
  /// measured plane's symbol, that plane's values; elsewhere the attitude
  /// and the grey's margin.
  void MathImage1MouseMove(Qt::KeyboardModifiers Shift, int X, int Y);

  /// The regime index the labels follow: the dialog's, 0 ("Normal") until
  /// told otherwise.
  int Regime() const { return regime_; }

  /// Asks for the azimuth of SHmax (degrees, 0 to 360) in a dialog named
  /// "ShmaxDialog"; emits ShmaxAzimuthChosen when accepted.
  void AskShmaxAzimuth();

 public slots:
  /// Follows the dialog's regime index (-1 none) for later label drawing;
  /// draws nothing itself.
  void SetRegime(int regime);
  /// After a sweep: the labels of the outcome's regime, then the gauge.
  void ShowSweep(const ::faldoran::SweepOutcome& outcome);
  /// After a failed sweep (the net shows the bare grid): the labels of
  /// `regime` and an empty gauge, so no percentage of an earlier sweep stays.
  void ShowSweepFailed(int regime);
  /// Shows or hides the three warning labels, in their order (the dialog's
  /// modified state).
  void ShowWarning(bool shown);
  /// The measured planes changed: "Quitar planos medidos" follows `loaded`
  /// and the net is redrawn (FormResize), the planes over it.
  void PlanesChanged(bool loaded);
  /// The places and texts of the symbols now drawn, for the read-out.
  void SetPlaneMarkers(const std::vector<::faldoran::TPlaneMarker>& markers);
  /// Rings the symbol of plane `index` (file order) on screen; -1: none.
  void HighlightPlane(int index);
  /// The view about to be drawn: stress frame, or north up with the labels
  /// turned by `turnDegrees` clockwise and north marked.
  void SetViewTurn(bool geographic, double turnDegrees);
  /// Follows the parameters of the last sweep and its Dmax (MPa) for the
  /// exact read-out of the tooltip.
  void SetReadoutState(const ::faldoran::AnalysisParameters& swept, double dmax);
  /// The scene the net shows (the session's): the menus' checks, the
  /// window's title, the labels and every read-out follow it.
  void SetScene(const ::faldoran::NetScene& scene);
  /// Says in the status bar that the azimuth of SHmax was restored.
  void ShowShmaxRestored(double degrees);
  /// Says `text()` in the status bar (its simple panel), and again in the
  /// new language after a change of language while it is still shown; a
  /// read-out under the cursor replaces it.
  void ShowNotice(std::function<QString()> text);
  /// The net drawn on this window's surface (the session's; null until it
  /// is made): from then on every layout sizes the surface and redraws it.
  /// Before a session is wired, a layout only moves the gauge and draws
  /// the labels.
  void SetNet(::faldoran::TProjectionNet* net) {
    net_ = net;
    wired_ = true;
  }
  /// Whether "Deshacer" and "Rehacer" can be chosen (the session's stack).
  void SetUndoAvailable(bool canUndo, bool canRedo);
  /// The files "Archivos recientes" lists, newest first.
  void SetRecentFiles(const QStringList& paths);
  /// Shows "Acerca de Faldoran" (a window named "AboutDialog").
  void ShowAbout();
  /// Marks these net positions (radius 1, x east, y north) on screen only,
  /// never in the net's bitmap; empty: none.
  void HighlightOrientations(const std::vector<std::array<double, 2>>& positions);

 signals:
  /// "Cálculo inmediato" was turned on or off.
  void ImmediateModeToggled(bool on);
  /// The net and its labels have been redrawn: what lies over them follows.
  void NetRedrawn();
  /// The planes of a file the user chose and confirmed ("Planos
  /// medidos…", or with `add` "Añadir planos medidos…", or a dropped file):
  /// they replace the loaded ones, or join them.
  void PlanesRead(const ::faldoran::TPlanesFileRead& planes, bool add);
  /// Every set is to be drawn as `choice` says.
  void PlanesDrawChoiceChanged(const ::faldoran::TPlanesDrawChoice& choice);
  /// The sets' editor was accepted: each set's looks, and the sets kept.
  void PlaneSetsEdited(const std::vector<::faldoran::PlaneSetStyle>& styles, const std::vector<std::size_t>& kept);
  /// "Tabla de planos medidos…" was chosen.
  void TableRequested();
  /// "Fallas con estrías…" was chosen.
  void FaultsRequested();
  /// A click on the symbol of plane `index` (file order).
  void PlaneClicked(int index);
  /// "Quitar planos medidos" was chosen.
  void ClearPlanesRequested();
  /// An azimuth of SHmax (degrees) was accepted.
  void ShmaxAzimuthChosen(double degrees);
  /// "Incertidumbre…" was chosen.
  void UncertaintyRequested();
  /// "Estudio de parámetros…" was chosen.
  void StudyRequested();
  /// "Mapa de fallas…" was chosen.
  void FaultMapRequested();
  /// A file of mapped faults or wells was opened as planes: the fault map takes it.
  void MapTableOpened(const QString& path);
  /// "Vista geográfica (norte arriba)" was checked (true) or unchecked.
  void GeographicViewChosen(bool on);
  /// A language was chosen in "Idioma / Language".
  void LanguageChosen(::faldoran::Language language);
  /// "Restablecer preferencias" was chosen.
  void ResetPreferencesRequested();
  /// Local files were dropped on the window, in the order given.
  void FilesDropped(const QStringList& paths);
  /// The net shows another quantity, projection or hemisphere (before it is redrawn).
  void ShadeChoiceChanged(const ::faldoran::NetShadeChoice& choice);
  /// "Exportar figura…" chose the file `path` for the net as it is shown.
  void FigureExportRequested(const QString& path);
  /// "Esfuerzo medido…" was accepted with this stress.
  void MeasuredStressChosen(const ::faldoran::MeasuredStress& stress);
  /// "Quitar esfuerzo medido" was chosen.
  void MeasuredStressCleared();
  /// "Diagrama de Mohr…" was chosen.
  void MohrRequested();
  /// "Abrir…", "Guardar", "Guardar como…" (a parameter file), "Salir".
  void OpenRequested();
  void SaveRequested();
  void SaveAsRequested();
  void QuitRequested();
  /// "Deshacer" and "Rehacer".
  void UndoRequested();
  void RedoRequested();
  /// "Parámetros" (menu Ventana).
  void ParametersWindowRequested();
  /// A file of "Archivos recientes" was chosen (it exists).
  void RecentFileChosen(const QString& path);
  /// "Exportar diagrama de Mohr…" was chosen.
  void MohrExportRequested();
  /// The cursor is at (x, y) on the net (radius 1, x east, y north); NaN
  /// for both when it left the net.
  void CursorOnNet(double x, double y);

 public:
  /// The exact read-out of the position (x, y) (radius 1, x east, y
  /// north) as the tooltip shows it; empty off the net or before a sweep.
  QString ExactText(double x, double y) const;
  /// The net positions now marked by HighlightOrientations, where this
  /// net's view shows them.
  const std::vector<std::array<double, 2>>& HighlightedOrientations() const { return orientations_; }

  /// The grey level of a pixel colour (0x00BBGGRR): its blue byte when the
  /// sum of red, green and blue is a multiple of 3, else -1 (not grey). The
  /// invalid colour 0xFFFFFFFF gives -1.
  static int GreyLevel(std::uint32_t colour);

  /// "%Dmax no definido" for grey level -1 or 255; otherwise "%Dmax: " and
  /// (255 - g) * 100 / 255 with 2 decimals in the default locale's notation,
  /// without grouping.
  static QString DmaxText(int greyLevel);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int regime_ = 0;
  std::optional<int> gaugePercent_;  // the last sweep's, none before one or after a failure
  void ShowGauge();
  std::function<QString()> notice_;
  QString noticeShown_;
  int left_ = 0;  // the net's left edge in the window (pixels)
  std::vector<TPlaneMarker> markers_;
  int highlighted_ = -1;
  /// The read-out of the scene shown (none before a sweep or for
  /// parameters without a stress).
  std::optional<NetSceneReadout> sceneReadout_;
  TProjectionNet* net_ = nullptr;
  bool wired_ = false;
  NetScene scene_;
  bool sceneShown_ = false;
  // Empties the status bar's read-out; a notice on screen stays.
  void ClearReadout();
  void MakeSceneReadout();
  void AskMeasuredStress();
  bool geographic_ = false;
  double viewTurn_ = 0;
  // Shaded nets: the choice, the parameters and counts of the sweep shown,
  // and the shading the read-out computes with.
  bool swept_ = false;  // the scene's parameters are a sweep shown (none before one or after a failure)
  SweepCounts sweptCounts_;
  std::unique_ptr<NetShading> shading_;
  void BuildMenus();
  void FillRecentFilesMenu();
  QWidget* client_ = nullptr;  // everything below the menu bar
  int barHeight_ = 0;
  std::map<std::string, QAction*> actions_;  // the menus' entries by name
  bool canUndo_ = false;
  bool canRedo_ = false;
  QStringList recentFiles_;
  TPlanesDrawChoice drawChoice_;
  /// Asks for a planes file (PlanesDialog); none when cancelled.
  std::optional<QString> AskPlanesFile();
  TExactReadout readout_;
  std::vector<std::array<double, 2>> orientations_;
};

}  // namespace faldoran
