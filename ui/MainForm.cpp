#include "MainForm.h"

#include <algorithm>

#include <QFile>
#include <cmath>
#include <stdexcept>
#include <QFileInfo>

#include <QCoreApplication>

#include "BusyCursor.h"
#include "ErrorBox.h"
#include "GeographicView.h"
#include "NetSceneDrawing.h"
#include "Regime.h"
#include "PlanesImportDlg.h"
#include "Language.h"
#include "Preferences.h"
#include "PlaneSetLooks.h"
#include "PlaneSymbols.h"
#include "StressLabels.h"

namespace faldoran {

TMainForm::TMainForm(QObject* parent) : QObject(parent) {
  setObjectName(QStringLiteral("MainForm"));
  // Each dialog opens in the folder it last chose from (Preferences.h).
}

TMainForm::~TMainForm() = default;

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
                                 [this](::faldoran::AnalysisState& state, double s, TProjectionNet& n, TMathImage& m,
                                        double t) {
                                   return t == 0 ? DrawCurrentSweep(n, m, s) : DrawTurnedSweep(state, s, n, m, t);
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
    emit PlanesClassified(MeasuredPlanes.Set(), MeasuredPlanes.Values());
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

SweepDrawingResult TMainForm::DrawCurrentSweep(TProjectionNet& net, TMathImage& surface, double step) {
  const int vertical = VerticalIndex(AnalysisState.VerticalAxis);
  if (vertical < 0) return DrawSweep(AnalysisState, step, net, surface);
  CheckSweepStep(step);
  std::unique_ptr<SweepMarkLayout>& layout = warmLayouts_[{step, vertical}];
  if (!layout)
    layout = std::make_unique<SweepMarkLayout>(std::make_shared<const SweepGeometry>(step, static_cast<Regime>(vertical)));
  return DrawWarmSweep(*layout, AnalysisState, net, surface);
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
      return !set.poles.empty() && (set.drawing != PlaneDrawing::Poles || set.density);
    });
    if (crossed && sweptRegime_ >= 0) DrawSceneLabels(scene_, frame, *NetSurface, StressLabelFont());
    // Each symbol found at its set's size.
    std::vector<int> radii;
    const int surfaceSize = PlaneSymbolSize(std::min(NetSurface->Width(), NetSurface->Height()));
    for (std::size_t k = 0; k < scene_.planes.size(); ++k) {
      const PlaneSetLook look = ScenePlaneSetLook(scene_, k);
      const int r = look.classic ? surfaceSize
                                 : static_cast<int>(std::max(3.0, std::round(surfaceSize * look.size)));
      radii.insert(radii.end(), scene_.planes[k].poles.size(), r);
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
  std::size_t at = 0;
  for (const TPlaneSetEntry& entry : planeSets_) {
    const std::size_t n = std::min(entry.planes.planes.size(), all.poles.size() - at);
    ScenePlaneSet set;
    if (named) set.name = entry.name;
    set.poles.assign(all.poles.begin() + static_cast<std::ptrdiff_t>(at),
                     all.poles.begin() + static_cast<std::ptrdiff_t>(at + n));
    set.reactivated.assign(all.reactivated.begin() + static_cast<std::ptrdiff_t>(at),
                           all.reactivated.begin() + static_cast<std::ptrdiff_t>(at + n));
    set.drawing = entry.style.drawing;
    set.symbol = entry.style.symbol;
    set.colour = entry.style.colour;
    set.size = entry.style.size;
    set.density = entry.style.density;
    set.densityFilled = entry.style.densityFilled;
    set.densityConvention = entry.style.densityConvention;
    set.statistics = entry.style.statistics;
    out.push_back(std::move(set));
    at += n;
  }
  return out;
}

void TMainForm::AssignPlaneSets(std::vector<TPlaneSetEntry> sets) {
  TMeasuredPlanes loaded;
  loaded.Assign(CombinedPlaneSet(sets, tr("Conjunto").toStdString()));
  loaded.Classify(scene_);  // a failure here keeps the planes loaded before
  planeSets_ = std::move(sets);
  MeasuredPlanes = std::move(loaded);
  scene_.planes = ScenePlanes();
  emit PlanesClassified(MeasuredPlanes.Set(), MeasuredPlanes.Values());
  emit SceneChanged(scene_);
  emit PlanesChanged(MeasuredPlanes.Loaded());
}

void TMainForm::EditPlaneSets(const std::vector<TPlaneSetStyle>& styles, const std::vector<std::size_t>& kept) {
  if (styles.size() != planeSets_.size())
    throw std::invalid_argument(tr("Los conjuntos de planos han cambiado; vuelva a abrir el editor").toStdString());
  for (const TPlaneSetStyle& style : styles)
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
  for (TPlaneSetEntry& entry : planeSets_) {
    entry.style.drawing = choice.drawing;
    entry.style.density = choice.density;
    entry.style.densityFilled = choice.densityFilled;
    entry.style.densityConvention = choice.densityConvention;
    entry.style.statistics = choice.statistics;
  }
  scene_.planes = ScenePlanes();
  emit SceneChanged(scene_);
  emit PlanesChanged(MeasuredPlanes.Loaded());
}

void TMainForm::LoadPlanesFile(const QString& path, bool add) {
  const QString shortName = QFileInfo(path).fileName();
  PlaneSet set;
  std::string bytes;
  bool needsImport = false;
  {
    TBusyCursor busy;
    bytes = ReadPlanesFileText(path);
    // A header that tells the columns and the notation loads at once;
    // otherwise the user tells them in the import dialog.
    try {
      PlaneReadOptions alone;
      alone.rejectedKept = kRejectedLinesShown;  // the others only counted
      set = ReadPlaneText(bytes, alone);
      needsImport = NeedsPlanesImport(set);
    } catch (const EPlaneFile&) {
      needsImport = true;
    }
  }
  std::optional<std::size_t> groupColumn;
  if (needsImport) {
    std::optional<TImportedPlanes> imported = ExecutePlanesImport(std::move(bytes), shortName);
    if (!imported) return;  // cancelled: the planes loaded stay
    set = std::move(imported->set);
    groupColumn = imported->groupColumn;
  }
  for (const std::string& warning : set.warnings)
    ShowMessage(shortName + QStringLiteral(": ") + TranslateMessage(QString::fromStdString(warning)));
  // The import dialog has shown the rejected lines already.
  if (!needsImport && set.rejectedCount > 0)
    ShowMessage(RejectedLinesText(shortName, set.rejected, set.rejectedCount, 10));
  if (set.planes.empty())
    throw std::runtime_error(tr("%1: el archivo no da ningún plano").arg(shortName).toStdString());
  TPlaneSetStyle style;
  style.drawing = drawChoice_.drawing;
  style.density = drawChoice_.density;
  style.densityFilled = drawChoice_.densityFilled;
  style.densityConvention = drawChoice_.densityConvention;
  style.statistics = drawChoice_.statistics;
  std::vector<TPlaneSetEntry> read;
  if (groupColumn) {
    read = SplitPlaneSet(std::move(set), *groupColumn, tr("(vacío)").toStdString());
  } else {
    TPlaneSetEntry entry;
    entry.name = shortName.toStdString();
    entry.planes = std::move(set);
    read.push_back(std::move(entry));
  }
  for (TPlaneSetEntry& entry : read) entry.style = style;
  std::vector<TPlaneSetEntry> sets = add ? planeSets_ : std::vector<TPlaneSetEntry>{};
  for (TPlaneSetEntry& entry : read) sets.push_back(std::move(entry));
  AssignPlaneSets(std::move(sets));
}

void TMainForm::ClearPlanes() {
  MeasuredPlanes.Clear();
  planeSets_.clear();
  scene_.planes.clear();
  emit PlanesClassified(MeasuredPlanes.Set(), MeasuredPlanes.Values());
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
    emit PlanesClassified(MeasuredPlanes.Set(), MeasuredPlanes.Values());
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
  if (!MeasuredPlanes.Loaded()) return;
  TBusyCursor busy;
  SaveClassificationCsv(QFile::encodeName(path).toStdString(), MeasuredPlanes.Set(), MeasuredPlanes.Values());
}

double TMainForm::ViewTurn() const {
  if (!GeographicView) return 0;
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
