// The classification table saved row by row: the same bytes as the table
// formatted whole, over many buffers; a full disk leaves an old file as it
// was. Every number of the table is its "%.17g" text, which reads back to
// the very double it holds.
#include <gtest/gtest.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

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

// The rows are formatted in blocks of 1024 on several threads, 16 blocks a
// round: an exact block, a partial one and a second round come out in order.
TEST(SaveClassificationCsv, StreamsTheSameBytesAsTheWholeTable) {
  for (const std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{1024}, std::size_t{5000}, std::size_t{17409}}) {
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

// The fields of a row that holds no quoted text.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string f; std::getline(in, f, ',');) fields.push_back(f);
  if (!line.empty() && line.back() == ',') fields.emplace_back();
  return fields;
}

// "%.17g" as the table has always written it; "0" for either zero.
std::string Text17(double v) {
  if (v == 0) return "0";
  char buffer[64];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 17);
  return std::string(buffer, r.ptr);
}

double Read(const std::string& text) {
  if (text.empty()) return std::numeric_limits<double>::quiet_NaN();
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  EXPECT_EQ(*end, '\0') << text;
  return v;
}

TEST(FormatClassificationCsv, EveryValueReadsBackExactly) {
  auto [set, values] = Table(3000);
  set.extraNames.clear();
  for (MeasuredPlane& p : set.planes) p.extra.clear();
  const std::string table = FormatClassificationCsv(set, values);
  std::stringstream rows(table);
  std::string line;
  std::getline(rows, line);  // the header
  for (std::size_t i = 0; i < values.size(); ++i) {
    ASSERT_TRUE(std::getline(rows, line));
    const std::vector<std::string> f = Fields(line);
    ASSERT_EQ(f.size(), 12u) << line;
    const PlaneValues& v = values[i];
    const double expected[] = {set.planes[i].plane.dipDirection, set.planes[i].plane.dip, v.sigmaN, v.tau,
                               v.slipTendency, v.slipTendencyNorm, v.dilationTendency, v.criticalDpf};
    const std::size_t column[] = {0, 1, 4, 5, 6, 7, 8, 9};
    for (std::size_t k = 0; k < std::size(expected); ++k) {
      const double back = Read(f[column[k]]);
      if (std::isnan(expected[k])) {
        EXPECT_TRUE(f[column[k]].empty()) << line;
      } else {
        EXPECT_EQ(back, expected[k]) << line << " column " << column[k];
        EXPECT_EQ(f[column[k]], Text17(expected[k])) << line << " column " << column[k];
      }
    }
    if (v.margin) {
      EXPECT_EQ(Read(f[10]), *v.margin) << line;
      EXPECT_EQ(f[10], Text17(*v.margin)) << line;
    } else {
      EXPECT_TRUE(f[10].empty()) << line;
    }
    EXPECT_EQ(f[11], v.reactivated ? "1" : "0");
  }
}

}  // namespace
}  // namespace faldoran
