#include "DataSetCsv.h"

#include "SafeSave.h"

namespace faldoran {

std::string FormatDataSetCsv(const PlaneSet& set, DataKind kind) {
  const bool lines = kind == DataKind::Lines;
  std::string out;
  for (const std::string& name : set.extraNames) out += CsvTextField(name) + ",";
  out += lines ? std::string(kLineTrendColumn) + "," + kLinePlungeColumn : std::string("dip_direction,dip");
  out += "\n";
  for (const MeasuredPlane& row : set.planes) {
    for (std::size_t c = 0; c < set.extraNames.size(); ++c) {
      out += CsvTextField(c < row.extra.size() ? row.extra[c] : std::string());
      out += ",";
    }
    AppendCsvNumber(out, row.plane.dipDirection);
    out += ",";
    AppendCsvNumber(out, row.plane.dip);
    out += "\n";
  }
  return out;
}

void SaveDataSetCsv(const std::string& path, const PlaneSet& set, DataKind kind) {
  const std::string text = FormatDataSetCsv(set, kind);
  AtomicFileWriter file(path);
  file.Write(text);
  file.Commit();
}

}  // namespace faldoran
