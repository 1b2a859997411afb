// The JSON writer of faldoran-cli's summaries and the choice of the job a
// command line asks for.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CliJob.h"
#include "CliOptions.h"
#include "JsonWriter.h"

namespace faldoran::cli {
namespace {

TEST(JsonWriter, PlacesTheSeparatorsOfNestedObjectsAndArrays) {
  JsonWriter json;
  json.BeginObject().Key("a").Integer(1).Key("b").BeginArray().Number(0.5).Null().BeginObject().EndObject().EndArray();
  json.Key("c").BeginObject().Key("d").String("x").EndObject().EndObject();
  EXPECT_EQ(json.Text(), R"({"a": 1, "b": [0.5, null, {}], "c": {"d": "x"}})");
  EXPECT_TRUE(json.Complete());
}

TEST(JsonWriter, NumbersKeepSeventeenDigitsAndUnboundedValuesAreNull) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.1, "0.10000000000000001"}, {1.0, "1"}, {45.278530607079823, "45.278530607079823"},
      {-2.5e-300, "-2.5e-300"}, {1.0 / 0.0, "null"}, {-1.0 / 0.0, "null"}, {0.0 / 0.0, "null"},
  };
  for (const auto& c : cases) EXPECT_EQ(JsonNumber(c.value), c.text) << c.text;
}

TEST(JsonWriter, StringsAreValidUtf8WithControlsEscaped) {
  const struct {
    std::string text;
    std::string json;
  } cases[] = {
      {"plain", "\"plain\""},
      {"q\"b\\", "\"q\\\"b\\\\\""},
      {"tab\tnl\n\x01\x1b", "\"tab\\u0009nl\\u000a\\u0001\\u001b\""},
      {"caf\xc3\xa9 \xcf\x83", "\"caf\xc3\xa9 \xcf\x83\""},           // UTF-8 as it is
      {"bad\xff\xfe", "\"bad\xef\xbf\xbd\xef\xbf\xbd\""},              // stray bytes: U+FFFD
      {"cut\xc3", "\"cut\xef\xbf\xbd\""},                              // a sequence cut short
      {"long\xc0\xaf", "\"long\xef\xbf\xbd\xef\xbf\xbd\""},            // an overlong '/'
      {"sur\xed\xa0\x80", "\"sur\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\""},  // a surrogate
  };
  for (const auto& c : cases) EXPECT_EQ(JsonString(c.text), c.json) << c.text;
}

TEST(JsonWriter, RefusesADocumentBuiltOutOfOrder) {
  EXPECT_THROW(JsonWriter().Key("a"), std::logic_error);
  EXPECT_THROW(JsonWriter().BeginObject().Key("a").EndObject(), std::logic_error);
  EXPECT_THROW(JsonWriter().EndArray(), std::logic_error);
  EXPECT_THROW(JsonWriter().Integer(1).Integer(2), std::logic_error);
  JsonWriter open;
  open.BeginObject();
  EXPECT_FALSE(open.Complete());
}

TEST(CliJobs, EachCommandLineRunsTheJobItAsksFor) {
  const struct {
    std::vector<std::string> args;
    const char* job;
  } cases[] = {
      {{}, "sweep"},
      {{"--planes", "p.csv", "--classify", "t.csv", "--figure", "f.svg"}, "sweep"},
      {{"--faults", "f.txt", "--use-inversion"}, "sweep"},
      {{"--faults", "f.txt", "--invert"}, "inversion"},
      {{"--vary", "Friction2=0.4:0.8:5", "--study", "s.csv"}, "study"},
      {{"--monte-carlo", "10", "--spread", "Friction2=normal:0.05"}, "monte-carlo"},
  };
  for (const auto& c : cases) EXPECT_EQ(JobFor(ParseCliOptions(c.args)).Name(), c.job) << c.job;
}

TEST(CliJobs, AJobNamesTheFilesOfItsOwnOptionsInTheirOrder) {
  const struct {
    std::vector<std::string> args;
    std::vector<std::string> options;
  } cases[] = {
      {{"--poles", "a.csv", "--picture", "b.bmp", "--save-params", "c.fdr"}, {"--save-params", "--poles", "--picture"}},
      {{"--planes", "p.csv", "--rose", "r.svg", "--classify", "t.csv", "--mohr", "m.svg", "--figure", "f.svg"},
       {"--classify", "--figure", "--mohr", "--rose"}},
      {{"--monte-carlo", "10", "--spread", "Friction2=normal:0.05", "--probability", "p.csv", "--picture", "n.bmp"},
       {"--picture", "--probability"}},
      {{"--faults", "f.txt", "--invert", "--inversion-table", "t.csv"}, {"--inversion-table"}},
  };
  for (const auto& c : cases) {
    const CliOptions o = ParseCliOptions(c.args);
    std::vector<OutputTarget> targets;
    JobFor(o).Outputs(o, targets);
    std::vector<std::string> options;
    for (const OutputTarget& t : targets) options.push_back(t.option);
    EXPECT_EQ(options, c.options) << c.args.front();
  }
}

}  // namespace
}  // namespace faldoran::cli
