#include "RejectedLines.h"

#include <algorithm>

#include "Language.h"

namespace faldoran::cli {

void ReportRejectedLines(std::ostream& err, const std::string& file, const std::vector<RejectedLine>& shown,
                         std::size_t count) {
  const std::size_t listed = std::min(shown.size(), kRejectedLinesShown);
  for (std::size_t i = 0; i < listed; ++i) {
    const RejectedLine& r = shown[i];
    err << ShownText(MakeMessage(r.azimuthOutOfRange ? MessageId::LineRejectedWrap : MessageId::LineRejected, file,
                                 r.line, SpanishMessage(r.reason)))
        << "\n";
  }
  if (count > listed)
    err << ShownText(MakeMessage(MessageId::MoreLinesRejected, file, count - listed, listed, count)) << "\n";
}

}  // namespace faldoran::cli
