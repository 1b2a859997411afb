#include "ParameterStudy.h"

#include <charconv>
#include <cmath>
#include <new>

namespace faldoran {

std::string StudyNumber(Real value) {
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 17);
  return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

void CheckVariedParameter(const VariedParameter& v) {
  const auto range = v.field ? ValidRange(v.field) : std::nullopt;
  if (!range) throw EStudyInput("el parámetro \"" + v.name + "\" no se puede variar");
  if (v.count < 2 || v.count > kMaxStudyValues)
    throw EStudyInput("el número de valores de " + v.name + " debe estar entre 2 y " +
                      std::to_string(kMaxStudyValues) + ", no " + std::to_string(v.count));
  for (const Real end : {v.from, v.to})
    if (!range->Contains(end))
      throw EStudyInput("el valor " + StudyNumber(end) + " de " + v.name + " está fuera de su intervalo válido, de " +
                        StudyNumber(range->min) + " a " + StudyNumber(range->max));
}

std::vector<Real> GridValues(const VariedParameter& v) {
  CheckVariedParameter(v);
  std::vector<Real> values(static_cast<std::size_t>(v.count));
  const Real span = v.to - v.from;
  for (int i = 0; i < v.count; ++i) {
    // Each value is the one its 17 significant digits name, so that a row
    // written by the study is reproduced by setting the values it shows.
    const Real exact = v.from + span * static_cast<Real>(i) / static_cast<Real>(v.count - 1);
    const std::string text = StudyNumber(exact);
    Real named = exact;
    std::from_chars(text.data(), text.data() + text.size(), named);
    values[static_cast<std::size_t>(i)] = named;
  }
  values.front() = v.from;
  values.back() = v.to;
  return values;
}

namespace {

std::vector<StudyRow> StudyRows(const AnalysisParameters& base, SamplingStep step, const std::vector<VariedParameter>& varied,
                                const std::vector<std::vector<Real>>& grids, const StudyPlanes* planes,
                                const RunControl& control, std::size_t orientations) {
  const std::size_t inner = grids.size() == 2 ? grids[1].size() : 1;
  const std::size_t total = grids[0].size() * inner;
  std::vector<StudyRow> rows(total);
  for (std::size_t i = 0; i < total; ++i) {
    rows[i].values.push_back(grids[0][i / inner]);
    if (grids.size() == 2) rows[i].values.push_back(grids[1][i % inner]);
  }
  // A worker holds one sweep at a time, and no more workers run at once
  // than the memory budget allows.
  RunControl bounded = control;
  bounded.threads = ThreadsWithinMemory(control.threads, SweepRunBytes(orientations, false));
  ParallelRuns(static_cast<long>(total), bounded, [&](long index, int) {
    StudyRow& row = rows[static_cast<std::size_t>(index)];
    AnalysisParameters state = base;
    std::string where;
    for (std::size_t k = 0; k < varied.size(); ++k) {
      state.*(varied[k].field) = row.values[k];
      where += (k ? ", " : "") + varied[k].name + " = " + StudyNumber(row.values[k]);
    }
    try {
      const SweepRunResult run = RunOneSweep(state, step);
      row.counts = run.counts;
      row.gauge = run.gauge;
      if (planes) {
        const PlaneClassifier classifier = StudyClassifier(*planes, state);
        for (const Vector3& pole : planes->poles) {
          const PlaneValues values = classifier.ClassifyPole(pole);
          if (values.reactivated) ++row.planesReactivated;
          if (values.criticalDpf <= 0) ++row.planesDpfAtMostZero;
        }
      }
    } catch (const ERunsCancelled&) {
      throw;
    } catch (const std::bad_alloc&) {
      throw;
    } catch (const std::exception& e) {
      throw std::runtime_error(std::string(e.what()) + " (con " + where + ")");
    }
  });
  return rows;
}

}  // namespace

std::vector<StudyRow> RunParameterStudy(const AnalysisParameters& base, SamplingStep step,
                                        const std::vector<VariedParameter>& varied, const StudyPlanes* planes,
                                        const RunControl& control) {
  if (varied.empty() || varied.size() > 2) throw EStudyInput("un estudio varía uno o dos parámetros");
  if (varied.size() == 2 && varied[0].field == varied[1].field)
    throw EStudyInput("el parámetro " + varied[0].name + " se varía dos veces");
  std::vector<std::vector<Real>> grids;
  for (const VariedParameter& v : varied) grids.push_back(GridValues(v));
  const std::size_t inner = grids.size() == 2 ? grids[1].size() : 1;
  const std::size_t total = grids[0].size() * inner;

  const std::size_t orientations = SweepOrientationCount(base.VerticalAxis, step);
  try {
    return StudyRows(base, step, varied, grids, planes, control, orientations);
  } catch (const std::bad_alloc&) {
    throw std::runtime_error("sin memoria suficiente para el estudio de parámetros: " + std::to_string(total) +
                             " combinaciones de " + std::to_string(orientations) + " orientaciones");
  }
}

}  // namespace faldoran
