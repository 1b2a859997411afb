// The classification table saved row by row: the same bytes as the table
// formatted whole, over many buffers; a full disk leaves an old file as it was.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <limits>

#include "PlaneFile.h"
#include "SaveFaults.h"
#include "TempFolder.h"

namespace faldoran {
namespace {

// `n` planes with extra columns that need quoting and values of every kind
// the table writes (NaN, infinities, no margin).
std::pair<PlaneSet, std::vector<PlaneValues>> Table(std::size_t n) {
  PlaneSet set;
  set.extraNames = {"site", "note \"q\""};
  std::vector<PlaneValues> values;
  for (std::size_t i = 0; i < n; ++i) {
    MeasuredPlane p;
    p.line = static_cast<int>(i + 2);
    p.plane = {std::fmod(i * 37.3, 360.0), std::fmod(i * 11.7, 90.0)};
    p.extra = {"s" + std::to_string(i), i % 3 ? "a,b" : ""};
    set.planes.push_back(p);
    PlaneValues v{};
    v.sigmaN = 1.0 / (i + 3);
    v.tau = i * 0.1;
    v.slipTendency = i % 7 ? v.tau / v.sigmaN : std::numeric_limits<double>::quiet_NaN();
    v.slipTendencyNorm = 0.5;
    v.dilationTendency = 1.0 / 3;
    v.criticalDpf = i % 5 ? -v.tau : -std::numeric_limits<double>::infinity();
    if (i % 2) v.margin = 1e-300 * i;
    v.reactivated = i % 4 == 0;
    values.push_back(v);
  }
  return {set, values};
}

TEST(SaveClassificationCsv, StreamsTheSameBytesAsTheWholeTable) {
  for (const std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{5000}}) {
    SCOPED_TRACE(n);
    const auto [set, values] = Table(n);
    const std::string whole = FormatClassificationCsv(set, values);
    if (n == 5000) ASSERT_GT(whole.size(), 2 * AtomicFileWriter::kBufferSize);
    faldoran::testing::TempFolder folder;
    const std::string path = folder.File("out.csv");
    faldoran::testing::WriteFile(path, "old");
    SaveClassificationCsv(path, set, values);
    EXPECT_EQ(faldoran::testing::ReadFile(path), whole);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"out.csv"});
  }
}

TEST(SaveClassificationCsv, AFullDiskOrAMismatchLeavesTheOldFile) {
  const auto [set, values] = Table(5000);
  for (const std::size_t budget : {std::size_t{0}, std::size_t{100}, AtomicFileWriter::kBufferSize + 7}) {
    const std::string message = faldoran::testing::DiskFullMessage<ESafeSaveError>(
        [&](const std::string& path) { SaveClassificationCsv(path, set, values); }, budget);
    EXPECT_FALSE(message.empty());
  }
  faldoran::testing::TempFolder folder;
  const std::string path = folder.File("out.csv");
  faldoran::testing::WriteFile(path, "old");
  std::vector<PlaneValues> fewer(values.begin(), values.end() - 1);
  EXPECT_THROW(SaveClassificationCsv(path, set, fewer), std::invalid_argument);
  EXPECT_EQ(faldoran::testing::ReadFile(path), "old");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"out.csv"});
}

}  // namespace
}  // namespace faldoran
