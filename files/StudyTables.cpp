#include "StudyTables.h"

#include <charconv>
#include <stdexcept>

namespace faldoran {

namespace {

void AppendNumber(std::string& out, double value) {
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 17);
  out.append(buf, ec == std::errc() ? end : buf);
}

}  // namespace

std::string StudyCsv(const std::vector<VariedParameter>& varied, const std::vector<StudyRow>& rows, bool withPlanes) {
  std::string csv;
  for (const VariedParameter& v : varied) csv += v.name + ",";
  csv += "sampled,reactivated,gauge,dmax";
  if (withPlanes) csv += ",planes_reactivated,planes_dpf_le_0";
  csv += "\n";
  for (const StudyRow& row : rows) {
    for (const Real value : row.values) csv += StudyNumber(value) + ",";
    csv += std::to_string(row.counts.sampled) + "," + std::to_string(row.counts.reactivated) + "," +
           std::to_string(row.gauge) + ",";
    AppendNumber(csv, row.counts.reactivated > 0 ? row.counts.dmax : 0.0);
    if (withPlanes) csv += "," + std::to_string(row.planesReactivated) + "," + std::to_string(row.planesDpfAtMostZero);
    csv += "\n";
  }
  return csv;
}

std::string ProbabilityCsv(const std::vector<SweepOrientation>& orientations, const std::vector<double>& probability) {
  if (orientations.size() != probability.size())
    throw std::invalid_argument("una probabilidad por orientación muestreada");
  std::string csv = "azimuth,plunge,probability\n";
  csv.reserve(orientations.size() * 48);
  for (std::size_t k = 0; k < orientations.size(); ++k) {
    AppendNumber(csv, orientations[k].azimuth);
    csv += ',';
    AppendNumber(csv, orientations[k].plunge);
    csv += ',';
    AppendNumber(csv, probability[k]);
    csv += '\n';
  }
  return csv;
}

}  // namespace faldoran
