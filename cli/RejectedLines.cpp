#include "RejectedLines.h"

#include <algorithm>

namespace faldoran::cli {

void ReportRejectedLines(std::ostream& err, const std::string& file, const std::vector<RejectedLine>& shown,
                         std::size_t count) {
  const std::size_t listed = std::min(shown.size(), kRejectedLinesShown);
  for (std::size_t i = 0; i < listed; ++i) {
    const RejectedLine& r = shown[i];
    err << "faldoran-cli: " << file << ":" << r.line << ": línea rechazada: " << r.reason;
    if (r.azimuthOutOfRange) err << "; --wrap-azimuths toma los azimuts módulo 360";
    err << "\n";
  }
  if (count > listed)
    err << "faldoran-cli: " << file << ": " << count - listed << " líneas rechazadas más (se muestran las "
        << listed << " primeras de " << count << ")\n";
}

}  // namespace faldoran::cli
