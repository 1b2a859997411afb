// The analysis file beside a parameter file: what it writes, that every
// azimuth comes back bit for bit, that a parameter file alone has none, and
// that a bad sidecar is refused with its name and changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AnalysisSidecar.h"
#include "TempFolder.h"

namespace faldoran {
namespace {

using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

TEST(AnalysisSidecar, ItsTextNamesTheFormatAndTheAzimuthInDegrees) {
  EXPECT_EQ(AnalysisSidecarPath("/data/a.fdr"), "/data/a.fdr.json");
  AnalysisSidecar s;
  s.shmaxAzimuth = 60;
  EXPECT_EQ(FormatAnalysisSidecar(s),
            "{\n    \"format\": \"faldoran-analysis\",\n    \"shmax_azimuth_deg\": 60,\n    \"version\": 1\n}\n");
}

TEST(AnalysisSidecar, EveryAzimuthComesBackBitForBitThroughTheFile) {
  TempFolder folder;
  const std::string fdr = folder.File("a.fdr");
  for (const double degrees : {0.0, 60.0, 0.1 + 0.2, 359.99999999999994, 360.0, 1e-300}) {
    AnalysisSidecar s;
    s.shmaxAzimuth = degrees;
    SaveAnalysisSidecar(fdr, s);
    const std::optional<AnalysisSidecar> back = LoadAnalysisSidecar(fdr);
    ASSERT_TRUE(back.has_value()) << degrees;
    EXPECT_EQ(back->shmaxAzimuth, degrees);
  }
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"a.fdr.json"});  // no temporary file stays
}

TEST(AnalysisSidecar, AParameterFileAloneHasNone) {
  TempFolder folder;
  WriteFile(folder.File("a.fdr"), "0.6\n");
  EXPECT_EQ(LoadAnalysisSidecar(folder.File("a.fdr")), std::nullopt);
}

TEST(AnalysisSidecar, ABadSidecarIsRefusedWithItsNameAndLeftAsItIs) {
  struct Case {
    const char* text;
    const char* says;
  };
  const Case cases[] = {
      {"", "no es un objeto JSON válido"},
      {"{\"format\": \"faldoran-analysis\", ", "no es un objeto JSON válido"},
      {"[60]", "no es un objeto JSON válido"},
      {"{\"version\": 1, \"shmax_azimuth_deg\": 60}", "no es de Faldoran"},
      {"{\"format\": \"faldoran-analysis\", \"version\": 2, \"shmax_azimuth_deg\": 60}", "versión"},
      {"{\"format\": \"faldoran-analysis\", \"shmax_azimuth_deg\": 60}", "versión"},
      {"{\"format\": \"faldoran-analysis\", \"version\": 1}", "shmax_azimuth_deg"},
      {"{\"format\": \"faldoran-analysis\", \"version\": 1, \"shmax_azimuth_deg\": \"60\"}", "shmax_azimuth_deg"},
      {"{\"format\": \"faldoran-analysis\", \"version\": 1, \"shmax_azimuth_deg\": -0.5}", "de 0 a 360"},
      {"{\"format\": \"faldoran-analysis\", \"version\": 1, \"shmax_azimuth_deg\": 360.5}", "de 0 a 360"},
      {"{\"format\": \"faldoran-analysis\", \"version\": 1, \"shmax_azimuth_deg\": null}", "de 0 a 360"},
  };
  TempFolder folder;
  const std::string fdr = folder.File("a.fdr");
  for (const Case& c : cases) {
    WriteFile(AnalysisSidecarPath(fdr), c.text);
    try {
      (void)LoadAnalysisSidecar(fdr);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const EAnalysisSidecar& e) {
      const std::string message = e.what();
      EXPECT_EQ(message.rfind(AnalysisSidecarPath(fdr) + ": ", 0), 0u) << message;
      EXPECT_NE(message.find(c.says), std::string::npos) << c.text << " -> " << message;
    }
    EXPECT_EQ(ReadFile(AnalysisSidecarPath(fdr)), c.text);
  }
  // Unknown keys are a later version's additions, not an error.
  WriteFile(AnalysisSidecarPath(fdr),
            "{\"format\": \"faldoran-analysis\", \"version\": 1, \"shmax_azimuth_deg\": 12.5, \"note\": \"x\"}");
  EXPECT_EQ(LoadAnalysisSidecar(fdr)->shmaxAzimuth, 12.5);
}

TEST(AnalysisSidecar, ASidecarThatIsNoFileIsRefused) {
  TempFolder folder;
  const std::string fdr = folder.File("a.fdr");
  std::filesystem::create_directory(AnalysisSidecarPath(fdr));
  EXPECT_THROW((void)LoadAnalysisSidecar(fdr), EAnalysisSidecar);
  WriteFile(folder.File("big.fdr.json"), std::string(70 * 1024, ' '));
  EXPECT_THROW((void)LoadAnalysisSidecar(folder.File("big.fdr")), EAnalysisSidecar);
}

}  // namespace
}  // namespace faldoran
