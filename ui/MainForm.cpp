#include "MainForm.h"

#include <algorithm>

#include <QFile>
#include <cmath>
#include <stdexcept>
#include <QFileInfo>

#include <QCoreApplication>

#include "controls/BusyCursor.h"
#include "DataSetCsv.h"
#include "import/PlanesTableModel.h"
#include <QLocale>
#include "controls/ErrorBox.h"
#include "GeographicView.h"
#include "NetSceneDrawing.h"
#include "Regime.h"
#include "import/PlanesImportDlg.h"
#include "Language.h"
#include "controls/Preferences.h"
#include "PlaneSetLooks.h"
#include "PlaneSymbols.h"
#include "StressLabels.h"

namespace faldoran {

TMainForm::TMainForm(QObject* parent) : QObject(parent) {
  setObjectName(QStringLiteral("MainForm"));
  // Each dialog opens in the folder it last chose from (Preferences.h).
}

TMainForm::~TMainForm() = default;

// The surface is kept as a bare pointer and must outlive its use here. NetMade goes out before the
// first sweep, so receivers have the net before any sweep signal. If that sweep throws, NetCreated
// is not emitted, but Net and NetSurface stay set and Compute can try again.
void TMainForm::FormCreate(TMathImage& surface, double step, int regime) {
  NetSurface = &surface;
  DefaultAnalysisState(AnalysisState);
  emit DefaultsApplied(AnalysisState);
  emit ParametersChanged(AnalysisState);
  emit ShowForms();
  Net = std::make_unique<TProjectionNet>(EqualArea, PolarGrid, true, surface);
  emit NetMade(Net.get());
  FaultPlanes(*Net, surface, step, regime);
  emit NetCreated();
}

SweepOutcome TMainForm::FaultPlanes(TProjectionNet& net, TMathImage& surface, double step,
                                    int regime) {
  const int givenRegime = regime;
  TBusyCursor busy;
  SweepOutcome outcome;
  // With an inversion's stress the sweep takes its regime, R and axes; the
  // parameters given come back afterwards.
  const ::faldoran::AnalysisParameters given = AnalysisState;
  std::optional<std::array<Vector3, 3>> turnedAxes;
  if (inverted_) {
    const StressState turned = StressAtRockFailureAlong(given, *inverted_);
    AnalysisState.Parameters() = *turned.analysis;
    turnedAxes = turned.axes;
    regime = static_cast<int>(RegimeOfFit(*inverted_));
  }
  try {
    swept_ = false;
    // The sweep's own marks are always drawn (in the frame chosen), so the
    // net window can shade over them and go back to them without a sweep.
    NetScene scene = SceneFor(AnalysisState, step);
    scene.measured.reset();
    scene.quantity = ShadeQuantity::Margin;
    scene.projection = EqualArea;
    scene.hemisphere = Hemisphere::Lower;
    const double turn = GeographicView && !measured_ ? GeographicTurn(RegimeOfVerticalAxis(AnalysisState.VerticalAxis),
                                                                      static_cast<double>(AnalysisState.ShmaxAzimuth))
                                                     : 0.0;
    emit ViewTurned(GeographicView, turn);
    outcome.found = DrawNetScene(scene, net, surface,
                                 [this](::faldoran::AnalysisState&, SamplingStep s, TProjectionNet& n, TMathImage& m,
                                        double t) {
                                   return t == 0 ? DrawCurrentSweep(n, m, s) : DrawCurrentTurnedSweep(n, m, s, t);
                                 },
                                 &AnalysisState);
  } catch (...) {
    // The marks of the failed sweep were never shaded or shown: none stays
    // behind for a later redraw.
    net.ClearMarks(surface);
    emit PlanesDrawn({});  // no symbol is drawn over the bare grid
    emit SweepFailed(regime);
    AnalysisState.Parameters() = given;  // the working values stay those of the faulting orientation
    throw;
  }
  outcome.regime = regime;
  SweptState = AnalysisState;
  sweptGiven_ = given;
  AnalysisState.Parameters() = given;  // the working values stay those of the last orientation
  sweptStep_ = step;
  sweptRegime_ = givenRegime;
  swept_ = true;
  SweptCounts = outcome.found.counts;
  SweptStep = step;
  outcome.state = SweptState;
  scene_ = SceneFor(SweptState, step);
  scene_.turnedAxes = turnedAxes;
  emit SceneChanged(scene_);
  emit Swept(outcome);
  emit AnalysisShown(SweptState);
  if (MeasuredPlanes.Loaded()) {
    MeasuredPlanes.Classify(scene_);
    scene_.planes = ScenePlanes();
    EmitClassified();
    DrawPlanes();
  }
  return outcome;
}

void TMainForm::SetParameter(::faldoran::ParameterField field, Real value) {
  AnalysisState.*field = value;
  emit ParametersChanged(AnalysisState);
}

void TMainForm::SetVerticalAxisIndex(int index) {
  AnalysisState.VerticalAxis = VerticalAxisForItemIndex(index);
  emit ParametersChanged(AnalysisState);
}

void TMainForm::SetParameters(const ::faldoran::AnalysisState& state) {
  // A loaded analysis brings its SHmax azimuth: the one the net, a measured
  // stress and the SHmax dialog all take.
  const bool turned = state.ShmaxAzimuth != AnalysisState.ShmaxAzimuth;
  const std::optional<MeasuredStress> measured = MeasuredAt(static_cast<double>(state.ShmaxAzimuth));
  AnalysisState = state;
  measured_ = measured;
  emit ParametersChanged(AnalysisState);
  if (turned) emit ShmaxAzimuthChanged(static_cast<double>(AnalysisState.ShmaxAzimuth));
}

std::optional<MeasuredStress> TMainForm::MeasuredAt(double degrees) const {
  if (!measured_ || measured_->shmaxAzimuth == degrees) return measured_;
  const std::vector<NamedMagnitude>& m = measured_->magnitudes;
  if (m.size() != 3 || std::string(m[0].name) != "Sv")
    throw std::invalid_argument(
        tr("El esfuerzo medido da sus propios ejes: quítelo antes de cambiar la orientación de SHmax").toStdString());
  MeasuredStress turned = *measured_;
  turned.stress = StressFromMagnitudes(m[0].value, m[1].value, m[2].value,
                                       static_cast<double>(measured_->stress.porePressure), degrees);
  turned.shmaxAzimuth = degrees;
  return turned;
}

void TMainForm::Compute(double step, int regime) {
  // Only a start-up that failed before the net was made leaves it missing;
  // the error box then says so instead of the program stopping.
  if (!Net || !NetSurface)
    throw std::runtime_error(
        QCoreApplication::translate("faldoran::TParameterDlg", "La red de proyección no está disponible").toStdString());
  computeAsked_ = true;
  FaultPlanes(*Net, *NetSurface, step, regime);
}

NetScene TMainForm::SceneFor(const ::faldoran::AnalysisParameters& parameters, double step) const {
  NetScene scene;
  scene.parameters = parameters;
  scene.step = step;
  scene.measured = measured_;
  scene.frame = GeographicView ? NetFrame::Geographic : NetFrame::Stress;
  scene.quantity = choice_.quantity;
  scene.projection = choice_.view.projection;
  scene.hemisphere = choice_.view.hemisphere;
  scene.planes = ScenePlanes();
  return scene;
}

void TMainForm::SetNetView(const NetShadeChoice& choice) {
  NetScene next = scene_;
  next.quantity = choice.quantity;
  next.projection = choice.view.projection;
  next.hemisphere = choice.view.hemisphere;
  next.plain = choice.plain;
  CheckScene(next);  // the margin of a measured stress is refused, and nothing changes
  choice_ = choice;
  scene_ = next;
  emit SceneChanged(scene_);
}

bool TMainForm::FreshSession() const {
  return !computeAsked_ && !measured_ && !inverted_ && !MeasuredPlanes.Loaded();
}

void TMainForm::SetMeasuredStress(const MeasuredStress& stress) {
  // The inversion's stress in use turns the net to its own axes, which a
  // measured stress replaces: refused before any change, or every later
  // drawing would fail.
  if (inverted_) throw EStressInput("un esfuerzo medido no admite ejes girados: ya da los suyos");
  measured_ = stress;
  // Its azimuth is the session's one azimuth of SHmax from now on.
  const double degrees = stress.shmaxAzimuth;
  if (std::isfinite(degrees) && degrees >= 0 && degrees <= 360 && AnalysisState.ShmaxAzimuth != degrees) {
    AnalysisState.ShmaxAzimuth = degrees;
    sweptGiven_.ShmaxAzimuth = degrees;
    if (!inverted_) SweptState.ShmaxAzimuth = degrees;
    emit ShmaxAzimuthChanged(degrees);
    emit ParametersChanged(AnalysisState);
    if (!inverted_) emit AnalysisShown(SweptState);
  }
  if (choice_.quantity == ShadeQuantity::Margin) choice_.quantity = ShadeQuantity::Dpf;
  scene_ = SceneFor(SweptState, sweptStep_);
  RedrawSweptNet();
}

void TMainForm::ClearMeasuredStress() {
  if (!measured_) return;
  measured_.reset();
  scene_ = SceneFor(SweptState, sweptStep_);
  RedrawSweptNet();
}

namespace {

// A change of the net's measured stress, done already when pushed: undo
// and redo set the stress before and after again.
class MeasuredStressCommand : public QUndoCommand {
 public:
  MeasuredStressCommand(TMainForm& session, std::optional<MeasuredStress> before, std::optional<MeasuredStress> after)
      : session_(session), before_(std::move(before)), after_(std::move(after)) {
    setText(after_ ? QCoreApplication::translate("faldoran::TMainForm", "esfuerzo medido")
                   : QCoreApplication::translate("faldoran::TMainForm", "quitar esfuerzo medido"));
  }
  void undo() override { Set(before_); }
  void redo() override {
    if (done_) {
      done_ = false;  // pushed once done
      return;
    }
    Set(after_);
  }

 private:
  void Set(const std::optional<MeasuredStress>& m) {
    if (m) session_.SetMeasuredStress(*m);
    else session_.ClearMeasuredStress();
  }
  TMainForm& session_;
  std::optional<MeasuredStress> before_, after_;
  bool done_ = true;
};

}  // namespace

void TMainForm::ChooseMeasuredStress(const std::optional<MeasuredStress>& stress) {
  const std::optional<MeasuredStress> before = measured_;
  if (stress) SetMeasuredStress(*stress);
  else if (!measured_) return;  // nothing to clear, nothing to undo
  else ClearMeasuredStress();
  undoStack_.push(new MeasuredStressCommand(*this, before, stress));
}

void TMainForm::UseInvertedStress(const std::optional<StressFit>& fit) {
  // A measured stress gives its own axes: the inversion's are refused while
  // it is shown, whether or not a net is drawn to find that out.
  if (fit && measured_) throw EStressInput("un esfuerzo medido no admite ejes girados: ya da los suyos");
  if (fit) (void)StressAtRockFailureAlong(swept_ ? sweptGiven_ : AnalysisState, *fit);  // refused before any change
  const std::optional<StressFit> before = inverted_;
  inverted_ = fit;
  try {
    RedrawSweptNet();
  } catch (...) {
    inverted_ = before;
    throw;
  }
  emit InvertedStressChanged(inverted_);
}

SweepDrawingResult TMainForm::DrawCurrentSweep(TProjectionNet& net, TMathImage& surface, SamplingStep step) {
  const int vertical = VerticalIndex(AnalysisState.VerticalAxis);
  if (vertical < 0) return DrawSweep(AnalysisState, step, net, surface);
  return DrawWarmSweep(WarmLayout(step, vertical), AnalysisState, net, surface);
}

SweepDrawingResult TMainForm::DrawCurrentTurnedSweep(TProjectionNet& net, TMathImage& surface, SamplingStep step,
                                                     double turn) {
  const int vertical = VerticalIndex(AnalysisState.VerticalAxis);
  if (vertical < 0) return DrawTurnedSweep(AnalysisState, step, net, surface, turn);
  return DrawTurnedWarmSweep(WarmLayout(step, vertical), turnedPixels_, AnalysisState, net, surface, turn);
}

SweepMarkLayout& TMainForm::WarmLayout(SamplingStep step, int vertical) {
  std::unique_ptr<SweepMarkLayout>& layout = warmLayouts_[{step.Degrees(), vertical}];
  if (!layout)
    layout = std::make_unique<SweepMarkLayout>(std::make_shared<const SweepGeometry>(step, static_cast<Regime>(vertical)));
  return *layout;
}

void TMainForm::DrawPlanes() {
  std::vector<TPlaneMarker> markers;
  if (NetSurface && MeasuredPlanes.Loaded() && swept_) {
    const SceneFrame frame = ResolveSceneFrame(scene_);
    // Density, great circles, symbols and legend over the net and its labels.
    DrawScenePlanes(scene_, frame, *NetSurface, StressLabelFont());
    // Great circles and density lines cross the stress labels the net window
    // drew with the net: the labels go over them again. Poles alone keep
    // the labels as they were drawn.
    const bool crossed = std::any_of(scene_.planes.begin(), scene_.planes.end(), [](const ScenePlaneSet& set) {
      return !set.poles.empty() && (set.style.drawing != PlaneDrawing::Poles || set.style.density);
    });
    if (crossed && sweptRegime_ >= 0) DrawSceneLabels(scene_, frame, *NetSurface, StressLabelFont());
    // Each symbol found at its set's size.
    // Each symbol found at its set's size (the rows of set k begin at its
    // combined offset: the lines' sets come after the planes').
    std::vector<int> radii(MeasuredPlanes.Set().planes.size(), 0);
    const int surfaceSize = PlaneSymbolSize(std::min(NetSurface->Width(), NetSurface->Height()));
    for (std::size_t k = 0; k < scene_.planes.size() && k < planeSets_.size(); ++k) {
      const PlaneSetLook look = ScenePlaneSetLook(scene_, k);
      const int r = look.classic ? surfaceSize
                                 : static_cast<int>(std::max(3.0, std::round(surfaceSize * look.size)));
      const std::size_t at = CombinedOffset(planeSets_, k);
      for (std::size_t i = at; i < at + scene_.planes[k].poles.size() && i < radii.size(); ++i) radii[i] = r;
    }
    markers = MeasuredPlanes.Markers(*NetSurface, frame, radii);
  }
  emit PlanesDrawn(markers);
}

std::vector<ScenePlaneSet> TMainForm::ScenePlanes() const {
  std::vector<ScenePlaneSet> out;
  if (!MeasuredPlanes.Loaded()) return out;
  const ScenePlaneSet all = MeasuredPlanes.OnNet();
  const bool named = NamedPlaneSets(planeSets_);
  for (std::size_t k = 0; k < planeSets_.size(); ++k) {
    const TPlaneSetEntry& entry = planeSets_[k];
    const std::size_t at = std::min(CombinedOffset(planeSets_, k), all.poles.size());
    const std::size_t n = std::min(entry.planes.planes.size(), all.poles.size() - at);
    ScenePlaneSet set;
    // A set of lines is always named: its legend tells what it holds.
    const bool lines = entry.kind == DataKind::Lines;
    if (named || lines) set.name = entry.name;
    set.lines = lines;
    set.poles.assign(all.poles.begin() + static_cast<std::ptrdiff_t>(at),
                     all.poles.begin() + static_cast<std::ptrdiff_t>(at + n));
    set.reactivated.assign(all.reactivated.begin() + static_cast<std::ptrdiff_t>(at),
                           all.reactivated.begin() + static_cast<std::ptrdiff_t>(at + n));
    set.style = entry.style;
    if (lines) set.style.drawing = PlaneDrawing::Poles;  // a line is a point: it has no great circle
    out.push_back(std::move(set));
  }
  return out;
}

void TMainForm::AssignPlaneSets(std::vector<TPlaneSetEntry> sets) {
  TMeasuredPlanes loaded;
  loaded.Assign(CombinedPlaneSet(sets, tr("Conjunto").toStdString()), CombinedFirstLine(sets));
  loaded.Classify(scene_);  // a failure here keeps the planes loaded before
  planeSets_ = std::move(sets);
  MeasuredPlanes = std::move(loaded);
  if (!editing_) ++setsGeneration_;  // other sets: the table's edits of the ones before are forgotten
  scene_.planes = ScenePlanes();
  EmitClassified();
  emit SceneChanged(scene_);
  emit PlanesChanged(MeasuredPlanes.Loaded());
}

void TMainForm::AssignEditedSets(std::vector<TPlaneSetEntry> sets) {
  editing_ = true;
  try {
    AssignPlaneSets(std::move(sets));
  } catch (...) {
    editing_ = false;
    throw;
  }
  editing_ = false;
}

TRowPlace TMainForm::PlaceOf(int row) const {
  for (std::size_t k = 0; k < planeSets_.size(); ++k) {
    const std::size_t at = CombinedOffset(planeSets_, k);
    if (row >= 0 && static_cast<std::size_t>(row) >= at &&
        static_cast<std::size_t>(row) < at + planeSets_[k].planes.planes.size())
      return {k, static_cast<std::size_t>(row) - at};
  }
  throw std::out_of_range(tr("La fila %1 no está en la tabla").arg(row + 1).toStdString());
}

int TMainForm::RowOf(const TRowPlace& place) const {
  if (place.set >= planeSets_.size() || place.row >= planeSets_[place.set].planes.planes.size()) return -1;
  return static_cast<int>(CombinedOffset(planeSets_, place.set) + place.row);
}

MeasuredPlane TMainForm::Row(const TRowPlace& place) const {
  return planeSets_.at(place.set).planes.planes.at(place.row);
}

namespace {

// A number typed in a cell: in the user's notation, or with a point.
double TypedNumber(const QString& text) {
  bool ok = false;
  double v = QLocale().toDouble(text.trimmed(), &ok);
  if (!ok) v = QLocale::c().toDouble(text.trimmed(), &ok);
  if (!ok || !std::isfinite(v))
    throw std::invalid_argument(TMainForm::tr("«%1» no es un número").arg(text).toStdString());
  return v;
}

}  // namespace

MeasuredPlane TMainForm::Edited(const TRowPlace& place, int column, const QString& text) const {
  const TPlaneSetEntry& entry = planeSets_.at(place.set);
  MeasuredPlane row = entry.planes.planes.at(place.row);
  const bool lines = entry.kind == DataKind::Lines;
  if (column == 0 || column == 1) {
    const double v = TypedNumber(text);
    double direction = column == 0 ? v : row.plane.dipDirection;
    const double dip = column == 1 ? v : row.plane.dip;
    if (lines) {
      if (!(direction >= 0 && direction <= 360))
        throw std::invalid_argument(tr("La dirección de una línea debe estar entre 0 y 360 grados").toStdString());
      if (!(dip >= 0 && dip <= 90))
        throw std::invalid_argument(tr("La inmersión de una línea debe estar entre 0 y 90 grados").toStdString());
      if (direction == 360) direction = 0;
      row.plane = RowOfLine({direction + 0.0, dip + 0.0});
    } else {
      try {
        row.plane = MeasuredDipDirectionPlane(direction, dip);  // the reader's rule
      } catch (const EPlaneNotation& e) {
        throw std::invalid_argument(TranslateMessage(std::string(e.what())));
      }
    }
    return row;
  }
  // A passed-through column, by its name among the table's.
  const std::vector<std::string>& names = MeasuredPlanes.Set().extraNames;
  const int extra = column - TPlanesTableModel::kColumns;
  if (extra < 0 || static_cast<std::size_t>(extra) >= names.size())
    throw std::invalid_argument(tr("Esta columna se calcula: no se edita").toStdString());
  if (NamedPlaneSets(planeSets_) && extra == 0)
    throw std::invalid_argument(tr("La columna del conjunto no se edita: es el nombre del conjunto").toStdString());
  const std::string value = text.toStdString();
  if (HasControlCharacters(value) || value.find_first_of("\r\n") != std::string::npos)
    throw std::invalid_argument(tr("Un valor no puede tener saltos de línea ni caracteres de control").toStdString());
  const std::string& name = names[static_cast<std::size_t>(extra)];
  const auto own = std::find(entry.planes.extraNames.begin(), entry.planes.extraNames.end(), name);
  if (own == entry.planes.extraNames.end())
    throw std::invalid_argument(
        tr("El conjunto «%1» no tiene la columna «%2»").arg(QString::fromStdString(entry.name), QString::fromStdString(name)).toStdString());
  const std::size_t c = static_cast<std::size_t>(own - entry.planes.extraNames.begin());
  // A plane's own friction is used for it: only a coefficient is taken.
  if (!lines && c < entry.planes.extraRoles.size() && entry.planes.extraRoles[c] == PlaneColumn::Friction) {
    try {
      PlaneFrictionOf(value);
    } catch (const EPlaneNotation& e) {
      throw std::invalid_argument(TranslateMessage(std::string(e.what())));
    }
  }
  if (row.extra.size() < entry.planes.extraNames.size()) row.extra.resize(entry.planes.extraNames.size());
  row.extra[c] = value;
  return row;
}

void TMainForm::ReplaceRow(const TRowPlace& place, const MeasuredPlane& row) {
  std::vector<TPlaneSetEntry> next = planeSets_;
  next.at(place.set).planes.planes.at(place.row) = row;
  AssignEditedSets(std::move(next));
}

void TMainForm::InsertRow(const TRowPlace& place, const MeasuredPlane& row) {
  std::vector<TPlaneSetEntry> next = planeSets_;
  std::vector<MeasuredPlane>& rows = next.at(place.set).planes.planes;
  if (place.row > rows.size()) throw std::out_of_range(tr("La fila no está en la tabla").toStdString());
  rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(place.row), row);
  AssignEditedSets(std::move(next));
}

void TMainForm::RemoveRow(const TRowPlace& place) {
  std::vector<TPlaneSetEntry> next = planeSets_;
  std::vector<MeasuredPlane>& rows = next.at(place.set).planes.planes;
  if (place.row >= rows.size()) throw std::out_of_range(tr("La fila no está en la tabla").toStdString());
  rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(place.row));
  AssignEditedSets(std::move(next));
}

void TMainForm::SaveRowsCsv(const QString& path, DataKind kind) {
  const bool lines = kind == DataKind::Lines;
  std::vector<TPlaneSetEntry> chosen;
  for (const TPlaneSetEntry& entry : planeSets_)
    if ((entry.kind == DataKind::Lines) == lines) chosen.push_back(entry);
  // Named as the table names them: by their sets when the table does.
  if (chosen.size() == 1 && NamedPlaneSets(planeSets_)) chosen.front().grouped = true;
  const PlaneSet set = CombinedPlaneSet(chosen, tr("Conjunto").toStdString());
  if (set.planes.empty())
    throw std::runtime_error((lines ? tr("No hay líneas que guardar") : tr("No hay planos que guardar")).toStdString());
  TBusyCursor busy;
  SaveDataSetCsv(QFile::encodeName(path).toStdString(), set, lines ? DataKind::Lines : DataKind::Planes);
}

void TMainForm::EditPlaneSets(const std::vector<PlaneSetStyle>& styles, const std::vector<std::size_t>& kept) {
  if (styles.size() != planeSets_.size())
    throw std::invalid_argument(tr("Los conjuntos de planos han cambiado; vuelva a abrir el editor").toStdString());
  for (const PlaneSetStyle& style : styles)
    if (!(std::isfinite(style.size) && style.size > 0 && style.size <= 10))
      throw std::invalid_argument(tr("El tamaño de los símbolos debe estar entre 0 y 10").toStdString());
  std::vector<TPlaneSetEntry> next;
  for (const std::size_t k : kept) {
    if (k >= planeSets_.size())
      throw std::invalid_argument(tr("Los conjuntos de planos han cambiado; vuelva a abrir el editor").toStdString());
    next.push_back(planeSets_[k]);
    next.back().style = styles[k];
  }
  if (next.size() == planeSets_.size()) {
    // Only the looks changed: the planes and their values stay.
    planeSets_ = std::move(next);
    scene_.planes = ScenePlanes();
    emit SceneChanged(scene_);
    emit PlanesChanged(MeasuredPlanes.Loaded());
    return;
  }
  AssignPlaneSets(std::move(next));
}

void TMainForm::SetPlanesDrawChoice(const TPlanesDrawChoice& choice) {
  drawChoice_ = choice;
  for (TPlaneSetEntry& entry : planeSets_) entry.style = choice.AppliedTo(entry.style);
  scene_.planes = ScenePlanes();
  emit SceneChanged(scene_);
  emit PlanesChanged(MeasuredPlanes.Loaded());
}

void TMainForm::TakePlanes(const TPlanesFileRead& planes, bool add) {
  PlaneSet set = planes.set;
  const std::optional<std::size_t> groupColumn = planes.groupColumn;
  const QString shortName = planes.fileName;
  const DataKind kind = planes.kind;
  if (set.planes.empty())
    throw std::runtime_error((kind == DataKind::Lines ? tr("%1: el archivo no da ninguna línea")
                                                      : tr("%1: el archivo no da ningún plano"))
                                 .arg(shortName)
                                 .toStdString());
  const PlaneSetStyle style = drawChoice_.AppliedTo({});
  std::vector<TPlaneSetEntry> read;
  if (groupColumn) {
    read = SplitPlaneSet(std::move(set), *groupColumn, tr("(vacío)").toStdString());
  } else {
    TPlaneSetEntry entry;
    entry.name = shortName.toStdString();
    entry.planes = std::move(set);
    read.push_back(std::move(entry));
  }
  for (TPlaneSetEntry& entry : read) {
    entry.style = style;
    entry.kind = kind;
  }
  if (!planes.lines.planes.empty()) {
    TPlaneSetEntry lines;
    lines.name = shortName.toStdString();
    lines.planes = planes.lines;
    lines.style = style;
    lines.kind = DataKind::Lines;
    read.push_back(std::move(lines));
  }
  std::vector<TPlaneSetEntry> sets = add ? planeSets_ : std::vector<TPlaneSetEntry>{};
  for (TPlaneSetEntry& entry : read) sets.push_back(std::move(entry));
  AssignPlaneSets(std::move(sets));
  emit PlanesFileLoaded(planes.path);
}

void TMainForm::ClearPlanes() {
  MeasuredPlanes.Clear();
  planeSets_.clear();
  ++setsGeneration_;
  scene_.planes.clear();
  EmitClassified();
  emit SceneChanged(scene_);
  emit PlanesChanged(false);
}

void TMainForm::SetShmaxAzimuth(double degrees) {
  if (!(std::isfinite(degrees) && degrees >= 0 && degrees <= 360))
    throw std::invalid_argument(tr("La orientación de SHmax debe estar entre 0 y 360 grados").toStdString());
  // The inversion's axes place SHmax while its stress is used: a new
  // azimuth is refused rather than kept aside to come back at "Quitar".
  if (inverted_)
    throw std::invalid_argument(tr("El esfuerzo de la inversión da sus propios ejes: pulse «Quitar» en la ventana "
                                   "de la inversión antes de cambiar la orientación de SHmax")
                                    .toStdString());
  // A measured stress turns with it (refused, and nothing changes, for one
  // given by its own axes).
  const std::optional<MeasuredStress> measured = MeasuredAt(degrees);
  const bool measuredTurned = measured_ && measured_->shmaxAzimuth != degrees;
  AnalysisState.ShmaxAzimuth = degrees;
  SaveShmaxAzimuth(degrees);
  sweptGiven_.ShmaxAzimuth = degrees;
  measured_ = measured;
  emit ParametersChanged(AnalysisState);
  SweptState.ShmaxAzimuth = degrees;
  scene_.parameters.ShmaxAzimuth = degrees;
  emit ShmaxAzimuthChanged(degrees);
  emit AnalysisShown(SweptState);
  if ((GeographicView && !measured_) || measuredTurned) {
    RedrawSweptNet();  // the marks turn with the azimuth; the planes follow
    return;
  }
  if (MeasuredPlanes.Loaded() && swept_) {
    MeasuredPlanes.Classify(scene_);
    scene_.planes = ScenePlanes();
    EmitClassified();
  }
  emit SceneChanged(scene_);
  emit PlanesChanged(MeasuredPlanes.Loaded());  // the net is redrawn with SHmax on its rim
}

void TMainForm::RestoreShmaxAzimuth() {
  const std::optional<double> saved = SavedShmaxAzimuth();
  if (!saved) return;
  AnalysisState.ShmaxAzimuth = *saved;
  SweptState.ShmaxAzimuth = *saved;
  sweptGiven_.ShmaxAzimuth = *saved;
  scene_.parameters.ShmaxAzimuth = *saved;
  emit ShmaxAzimuthChanged(*saved);
  emit ParametersChanged(AnalysisState);
  if (*saved != 0) {
    emit SceneChanged(scene_);
    emit PlanesChanged(MeasuredPlanes.Loaded());
    emit ShmaxRestored(*saved);
  }
}

void TMainForm::ExportPlanes(const QString& path) {
  if (MeasuredPlanes.FirstLine() == 0) return;  // no plane (lines are not classified)
  TBusyCursor busy;
  SaveClassificationCsv(QFile::encodeName(path).toStdString(), MeasuredPlanes.PlanesOnly(),
                        MeasuredPlanes.PlaneValuesOnly());
}

void TMainForm::EmitClassified() {
  // The views of planes take the planes alone; the table every row.
  if (MeasuredPlanes.FirstLine() == MeasuredPlanes.Set().planes.size())
    emit PlanesClassified(MeasuredPlanes.Set(), MeasuredPlanes.Values());
  else
    emit PlanesClassified(MeasuredPlanes.PlanesOnly(), MeasuredPlanes.PlaneValuesOnly());
  emit RowsClassified(MeasuredPlanes.Set(), MeasuredPlanes.Values(), MeasuredPlanes.FirstLine());
}

double TMainForm::ViewTurn() const {
  if (!GeographicView) return 0;
  // Taken from the swept parameters, so a vertical axis chosen but not yet computed does not alter
  // the turn reported.
  return GeographicTurn(RegimeOfVerticalAxis(SweptState.VerticalAxis), static_cast<double>(SweptState.ShmaxAzimuth));
}

void TMainForm::SetGeographicView(bool on) {
  if (on == GeographicView) return;
  GeographicView = on;
  RedrawSweptNet();
}

void TMainForm::RedrawSweptNet() {
  if (!Net || !NetSurface || !swept_) {
    emit ViewTurned(GeographicView, ViewTurn());
    emit PlanesChanged(MeasuredPlanes.Loaded());  // the labels and planes redrawn in the view
    return;
  }
  // Drawn from the parameters the net shows; pending changes stay pending.
  const ::faldoran::AnalysisParameters pending = AnalysisState;
  // FaultPlanes reads its inputs from AnalysisState, so the recorded ones are lent to it for the
  // call. The pending ones are put back on both paths: a value typed but not computed survives a
  // change of view and stays out of the redrawn net.
  AnalysisState.Parameters() = sweptGiven_;
  try {
    FaultPlanes(*Net, *NetSurface, sweptStep_, sweptRegime_);
  } catch (...) {
    AnalysisState.Parameters() = pending;
    throw;
  }
  AnalysisState.Parameters() = pending;
  emit PlanesChanged(MeasuredPlanes.Loaded());  // the window lays out its surface again
}

}  // namespace faldoran
