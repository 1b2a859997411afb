// Replays the fuzz corpora (seeds and the inputs the fuzzers found, checked
// in) through the readers: each parameter file is read or refused with
// EInOutError, never a crash or another exception, and what is read writes
// back unchanged; each planes and faults file keeps PlaneReaderCheck.h's
// properties (the classification table's round trip among them).
#include <gtest/gtest.h>

#include "CorpusReplay.h"
#include "ParamReaderCheck.h"
#include "PlaneReaderCheck.h"

namespace faldoran {
namespace {

using testing::ReplayCorpus;

TEST(FuzzCorpus, EveryPlanesFileKeepsTheReadersPropertiesAndItsTableReadsBack) {
  ReplayCorpus(FALDORAN_FUZZ_CORPUS "_planes", [](const std::string& bytes) { return testing::CheckPlaneReader(bytes); });
}

TEST(FuzzCorpus, EveryFaultsFileIsReadAndInvertedOrRefusedCleanly) {
  ReplayCorpus(FALDORAN_FUZZ_CORPUS "_faults", [](const std::string& bytes) { return testing::CheckFaultReader(bytes); });
}

TEST(FuzzCorpus, EveryInputIsReadOrRefusedCleanly) {
  ReplayCorpus(FALDORAN_FUZZ_CORPUS, [](const std::string& bytes) { return testing::CheckParamReader(bytes); });
}

}  // namespace
}  // namespace faldoran
