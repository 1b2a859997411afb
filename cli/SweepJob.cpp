// The sweep: what faldoran-cli does when it is asked for no other job. It
// samples the orientations of the analysis, draws --picture while it does,
// writes the re-activated poles (--poles) and the parameters
// (--save-params); its parts add the outputs made from the sweep or from
// the measured planes: the planes' table, the figure, the Mohr diagram and
// the rose of strikes.

#include <string>
#include <vector>

#include <sys/stat.h>

#include "AnalysisSidecar.h"
#include "CliDrawing.h"
#include "CliJob.h"
#include "CliRun.h"
#include "FigureFormat.h"
#include "GeneralNumberText.h"
#include "GreyShade.h"
#include "ParamFile.h"
#include "SceneGreatCircles.h"
#include "StandardOutput.h"

namespace faldoran::cli {

namespace {

// Whether anything (a file, a folder, a link) has the name `path`.
bool PathExists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

// The poles CSV, one row per re-activated orientation, written to its
// temporary file as the sweep finds them.
class PolesCsv {
 public:
  explicit PolesCsv(OutputFiles& files) : files_(files), index_(files.IndexOf("--poles")) {
    files_.Write(index_, "azimuth,plunge,dip_direction,dip,margin_mpa,grey_level\n");
  }
  void Add(const ReactivatedPole& p, double dmax) {
    row_.clear();
    for (double v : {p.azimuth, p.plunge, p.dipDirection, p.dip, p.margin}) {
      AppendGeneral17(row_, v);
      row_ += ',';
    }
    row_ += std::to_string(ShadeLevel(p.margin, dmax));
    row_ += '\n';
    files_.Write(index_, row_);
  }

 private:
  OutputFiles& files_;
  std::size_t index_;
  std::string row_;
};

// What a sweep holds while its parts work.
struct SweepRun {
  const CliOptions& o;
  PreparedAnalysis& analysis;
  OutputFiles& files;
  std::ostream& err;
  NetScene scene;  ///< what the picture and the figure show
  SweepCounts counts;
  int gauge = 0;
};

// An output of the sweep: one class each, with the option that names its
// file.
class SweepPart {
 public:
  virtual ~SweepPart() = default;
  virtual bool Wanted(const CliOptions& o) const = 0;
  virtual void Outputs(const CliOptions& o, std::vector<OutputTarget>& targets) const = 0;
  /// Before the sweep: the checks that would otherwise waste it.
  virtual void Prepare(SweepRun&) const {}
  /// After the sweep: the part's bytes into its file.
  virtual void Write(SweepRun& run) const = 0;
};

// --classify: the measured planes' table.
class ClassifyPart final : public SweepPart {
 public:
  bool Wanted(const CliOptions& o) const override { return !o.classifyFile.empty(); }
  void Outputs(const CliOptions& o, std::vector<OutputTarget>& targets) const override {
    targets.push_back({"--classify", o.classifyFile, OutputKind::Other});
  }
  void Write(SweepRun& run) const override {
    const MeasuredPlanes& planes = *run.analysis.planes;
    const std::size_t index = run.files.IndexOf("--classify");
    WriteClassificationCsv(planes.set, planes.values, [&](std::string_view bytes) { run.files.Write(index, bytes); });
  }
};

// --figure: the net for publishing, with its legend and caption.
class FigurePart final : public SweepPart {
 public:
  bool Wanted(const CliOptions& o) const override { return !o.figureFile.empty(); }
  void Outputs(const CliOptions& o, std::vector<OutputTarget>& targets) const override {
    targets.push_back({"--figure", o.figureFile, OutputKind::Other});
  }
  void Prepare(SweepRun& run) const override {
    const CliOptions& o = run.o;
    if (!run.analysis.planes) return;  // the size without a legend is checked with the options
    // The figure's size with its legend, before the work it would waste.
    try {
      CheckFigureSize(o.figureWidthMm.value_or(160), o.figureDpi.value_or(300),
                      o.groupBy.empty() ? 0 : static_cast<int>(run.scene.planes.size()));
    } catch (const EFigureInput& e) {
      throw std::runtime_error(std::string("--figure: ") + e.what());
    }
    const std::optional<FigureFormat> format = FigureFormatOfName(o.figureFile);
    std::size_t circles = 0;
    for (const ScenePlaneSet& set : run.scene.planes)
      if (DrawsCircles(set.style.drawing)) circles += set.poles.size();
    if (format && *format != FigureFormat::Png && circles > kMaxVectorGreatCircles)
      Warn(run.err, MakeMessage(MessageId::CirclesAsImage, circles, kMaxVectorGreatCircles));
  }
  void Write(SweepRun& run) const override {
    std::string bytes;
    try {
      bytes = DrawFigure(run.o, run.scene, run.counts);
    } catch (const EFloatingPointFault& fault) {
      ReportFault(fault, run.analysis.given, run.o.step, run.analysis.sources);
    }
    run.files.Write(run.files.IndexOf("--figure"), bytes);
  }
};

// --mohr: the analysis stress with the sampled orientations, or the
// measured stress of --stress; the planes over it.
class MohrPart final : public SweepPart {
 public:
  bool Wanted(const CliOptions& o) const override { return !o.mohrFile.empty(); }
  void Outputs(const CliOptions& o, std::vector<OutputTarget>& targets) const override {
    targets.push_back({"--mohr", o.mohrFile, OutputKind::Other});
  }
  void Write(SweepRun& run) const override {
    const PreparedAnalysis& a = run.analysis;
    std::optional<StressState> measuredStress;
    if (a.measured) measuredStress = a.measured->stress;
    run.files.Write(run.files.IndexOf("--mohr"),
                    DrawMohr(run.o, a.given, measuredStress, a.planes ? a.planes->values : std::vector<PlaneValues>{}));
  }
};

// --rose: the rose of the measured planes' strikes.
class RosePart final : public SweepPart {
 public:
  bool Wanted(const CliOptions& o) const override { return !o.roseFile.empty(); }
  void Outputs(const CliOptions& o, std::vector<OutputTarget>& targets) const override {
    targets.push_back({"--rose", o.roseFile, OutputKind::Other});
  }
  void Write(SweepRun& run) const override {
    run.files.Write(run.files.IndexOf("--rose"), DrawRose(run.o, run.analysis.planes->set));
  }
};

// The parts, in the order their files are checked and put in place.
const std::vector<const SweepPart*>& SweepParts() {
  static const ClassifyPart classify;
  static const FigurePart figure;
  static const MohrPart mohr;
  static const RosePart rose;
  static const std::vector<const SweepPart*> parts = {&classify, &figure, &mohr, &rose};
  return parts;
}

class Sweep final : public CliJob {
 public:
  std::string_view Name() const override { return "sweep"; }
  bool Wanted(const CliOptions&) const override { return true; }
  void Outputs(const CliOptions& o, std::vector<OutputTarget>& targets) const override;
  int Run(JobContext& context) const override;
};

void Sweep::Outputs(const CliOptions& o, std::vector<OutputTarget>& targets) const {
  if (!o.saveParamsFile.empty()) {
    targets.push_back({"--save-params", o.saveParamsFile, OutputKind::ParamFile});
    // The SHmax azimuth goes beside it, in the analysis file the program
    // reads with it: when it is not the default 0 (it may come from the
    // --params file's), or when the file is there already, so that it never
    // says another azimuth. A run at 0 leaves the classic file alone.
    const bool azimuthGiven = o.shmaxAzimuth ? *o.shmaxAzimuth != 0 : !o.paramsFile.empty() && PathExists(AnalysisSidecarPath(o.paramsFile));
    if (azimuthGiven || PathExists(AnalysisSidecarPath(o.saveParamsFile)))
      targets.push_back({"--save-params", AnalysisSidecarPath(o.saveParamsFile), OutputKind::ParamSidecar});
  }
  if (!o.polesFile.empty()) targets.push_back({"--poles", o.polesFile, OutputKind::Other});
  if (!o.pictureFile.empty()) targets.push_back({"--picture", o.pictureFile, OutputKind::Picture});
  for (const SweepPart* part : SweepParts())
    if (part->Wanted(o)) part->Outputs(o, targets);
}

int Sweep::Run(JobContext& context) const {
  const CliOptions& o = context.options;
  OutputFiles& files = context.files;
  PreparedAnalysis a = PrepareAnalysis(o, context.err);
  const AnalysisParameters& given = a.given;
  SweepRun run{o, a, files, context.err, {}, {}, 0};

  std::string pictureBytes;
  // The poles of a step of 0.1 degree or coarser (at most about half a
  // million) are kept from the sweep for the poles file; finer steps (and
  // the turned picture, whose marks are made otherwise) sweep again for it
  // rather than hold millions.
  bool keepPoles = !o.polesFile.empty() && o.step.Degrees() >= 0.1 && !(o.geographic && !o.pictureFile.empty());
  std::vector<ReactivatedPole> keptPoles;
  const PoleSink keep = keepPoles ? PoleSink([&](const ReactivatedPole& p) { keptPoles.push_back(p); }) : PoleSink();
  // What the picture and the figure show: one scene.
  NetScene& scene = run.scene;
  scene.parameters = given;
  scene.step = o.step;
  scene.measured = a.measured;
  if (a.inversion) scene.turnedAxes = a.inversion->stress.axes;
  scene.frame = o.geographic ? NetFrame::Geographic : NetFrame::Stress;
  scene.quantity = o.shade.value_or(ShadeQuantity::Margin);
  scene.plain = o.plainNet;
  scene.projection = o.projection.value_or(EqualArea);
  scene.hemisphere = o.hemisphere.value_or(Hemisphere::Lower);
  if (a.planes) {
    scene.planes = a.planes->onNet;
    // Every set is drawn as the options say.
    PlaneSetStyle style;
    style.drawing = o.draw.value_or(PlaneDrawing::Poles);
    style.density = o.density;
    style.densityLevels = o.densityLevels;
    style.densityFilled = o.densityFill;
    style.densityConvention = o.densityConvention.value_or(DensityConvention::Faldoran);
    style.statistics = o.netStatistics;
    for (ScenePlaneSet& set : scene.planes) set.style = style;
  }
  std::vector<const SweepPart*> parts;
  for (const SweepPart* part : SweepParts())
    if (part->Wanted(o)) parts.push_back(part);
  for (const SweepPart* part : parts) part->Prepare(run);
  try {
    if (o.pictureFile.empty()) {
      run.counts = SampleOrientations(a.state, o.step, keep);
      run.gauge = GaugePercent(run.counts.reactivated, run.counts.sampled);
    } else {
      SweepPicture drawn = DrawSweepPicture(o, scene, keep);
      run.counts = drawn.counts;
      run.gauge = drawn.gauge;
      if (!drawn.polesReported) keepPoles = false;
      pictureBytes = std::move(drawn.bytes);
    }
  } catch (const EFloatingPointFault& fault) {
    ReportFault(fault, given, o.step, a.sources);
  }
  for (const SweepPart* part : parts) part->Write(run);

  // The poles go to their temporary file now that Dmax (and so each grey
  // level) is known: those kept from the sweep, or those a second sweep
  // finds again.
  const SweepCounts& counts = run.counts;
  if (!o.polesFile.empty()) {
    PolesCsv poles(files);
    const double dmax = counts.dmax;
    if (keepPoles) {
      for (const ReactivatedPole& p : keptPoles) poles.Add(p, dmax);
    } else {
      const SweepCounts second =
          SampleOrientations(given, o.step, [&](const ReactivatedPole& p) { poles.Add(p, dmax); }).counts;
      if (second.reactivated != counts.reactivated || second.dmax != counts.dmax)
        throw std::logic_error("the second sweep found other poles");
    }
  }
  if (!o.saveParamsFile.empty()) {
    files.Write(files.IndexOf("--save-params"), FormatParamFile(a.state, RegimeFileCode(a.regime)));
    if (const std::optional<std::size_t> sidecar = files.FindKind(OutputKind::ParamSidecar)) {
      AnalysisSidecar analysis;
      analysis.shmaxAzimuth = static_cast<double>(given.ShmaxAzimuth);
      files.Write(*sidecar, FormatAnalysisSidecar(analysis));
    }
  }
  if (!o.pictureFile.empty()) files.Write(files.IndexOf("--picture"), pictureBytes);

  std::optional<PlaneCounts> planeCounts;
  if (a.planes) planeCounts = a.planes->Counts();
  if (o.json) {
    JsonWriter json;
    json.BeginObject();
    WriteSummaryJson(json, a.state, a.regime, o.step, counts, run.gauge, planeCounts);
    if (a.inversion) {
      json.Key("stress_from_inversion");
      WriteStressFromInversionJson(json, *a.inversion);
    }
    json.EndObject();
    context.out << json.Text() << "\n";
  } else {
    context.out << SummaryText(a.state, a.regime, o.step, counts, run.gauge, planeCounts);
  }
  // The summary goes out once every file is complete and before any is put
  // in place: a standard output that cannot take it leaves the old files.
  files.CommitAll([&] { PublishOutput(context.out); });
  return 0;
}

}  // namespace

const CliJob& SweepJob() {
  static const Sweep job;
  return job;
}

}  // namespace faldoran::cli
