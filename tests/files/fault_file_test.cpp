// Files of fault-slip data: each way of writing the slip, the senses in
// letters and words, the lines refused and why (the 10 degree rule, a
// sense missing or contradicted), the layouts that give no slip, Angelier's
// Crete data, and the inversion table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "FaultFile.h"

namespace faldoran {
namespace {

using Strings = std::vector<std::string>;

struct Fault {
  int line;
  double dd, dip, rake, deviation;
  Strings extra;
};

struct FaultCase {
  const char* what;
  const char* text;
  std::optional<SlipSense> sense;
  std::vector<Fault> faults;
};

// A plane dipping 60 degrees east (strike north) carries most cases: its
// down-dip line is trend 90, plunge 60; a quadrant rake "30N" is the line
// 30 degrees down from the north end of the strike.
TEST(ReadFaultText, EachNotationOfTheSlip) {
  const FaultCase cases[] = {
      {"signed rakes, passed-through columns", "site,dd,dip,rake,id\nA,90,60,-90,1\nB,90,60,30,2\nC,90,60,180,3\n",
       {}, {{2, 90, 60, -90, 0, {"A", "-90", "1"}}, {3, 90, 60, 30, 0, {"B", "30", "2"}}, {4, 90, 60, 180, 0, {"C", "180", "3"}}}},
      {"quadrant rakes with a sense column", "dd dip rake sense\n90 60 30N S\n90 60 30N D\n90 60 30N N\n"
       "90 60 30N I\n90 60 30S N\n90 60 90N R\n",
       {}, {{2, 90, 60, -30, 0, {"30N", "S"}}, {3, 90, 60, 150, 0, {"30N", "D"}}, {4, 90, 60, -30, 0, {"30N", "N"}},
            {5, 90, 60, 150, 0, {"30N", "I"}}, {6, 90, 60, -150, 0, {"30S", "N"}}, {7, 90, 60, 90, 0, {"90N", "R"}}}},
      {"sense words in either language and any case", "dd,dip,pitch,sentido\n90,60,30N,normal\n90,60,30N,Inversa\n"
       "90,60,30N,reverse\n90,60,30N,DEXTRAL\n90,60,30N,sinistral\n90,60,30N,Sinestral\n90,60,30N,inverso\n",
       {}, {{2, 90, 60, -30, 0, {"30N", "normal"}}, {3, 90, 60, 150, 0, {"30N", "Inversa"}},
            {4, 90, 60, 150, 0, {"30N", "reverse"}}, {5, 90, 60, 150, 0, {"30N", "DEXTRAL"}},
            {6, 90, 60, -30, 0, {"30N", "sinistral"}}, {7, 90, 60, -30, 0, {"30N", "Sinestral"}},
            {8, 90, 60, 150, 0, {"30N", "inverso"}}}},
      {"striation trend and plunge, projected when near the plane",
       "dip direction,dip,striae_trend,striae_plunge,sense\n90,60,90,60,N\n90,60,90,55,N\n90,60,90,50,I\n", {},
       {{2, 90, 60, -90, 0, {"90", "60", "N"}}, {3, 90, 60, -90, 5, {"90", "55", "N"}},
        {4, 90, 60, 90, 10, {"90", "50", "I"}}}},
      {"Spanish names, a semicolon file with decimal commas",
       "Dirección de buzamiento;Buzamiento;Dirección de la estría;Inmersión de la estría;Sentido\n"
       "90;60;0;0,0;S\n", {}, {{2, 90, 60, 0, 0, {"0", "0,0", "S"}}}},
      {"a signed rake with a decimal comma", "dd;dip;rake\n90;60;-45,5\n", {}, {{2, 90, 60, -45.5, 0, {"-45,5"}}}},
      {"a striation trend alone lies on the plane", "dd,dip,striation trend\n90,60,90\n90,60,270\n",
       SlipSense::Normal, {{2, 90, 60, -90, 0, {"90"}}, {3, 90, 60, -90, 0, {"270"}}}},
      {"the option's sense fills an empty sense field, the field wins", "dd,dip,rake,sense\n90,60,30N,\n90,60,30N,D\n",
       SlipSense::Normal, {{2, 90, 60, -30, 0, {"30N", ""}}, {3, 90, 60, 150, 0, {"30N", "D"}}}},
      {"a signed rake that agrees with the sense given", "dd,dip,rake\n90,60,-60\n", SlipSense::Normal,
       {{2, 90, 60, -60, 0, {"-60"}}}},
      {"right-hand-rule strike in the planes reader's notation", "strike,dip,rake\n0,60,-90\n", {},
       {{2, 90, 60, -90, 0, {"-90"}}}},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.what);
    FaultReadOptions options;
    options.sense = c.sense;
    const FaultSet set = ReadFaultText(c.text, options);
    EXPECT_TRUE(set.rejected.empty()) << set.rejected.front().line << ": " << set.rejected.front().reason;
    ASSERT_EQ(set.faults.size(), c.faults.size());
    for (std::size_t i = 0; i < c.faults.size(); ++i) {
      const MeasuredFault& f = set.faults[i];
      const Fault& e = c.faults[i];
      EXPECT_EQ(f.line, e.line);
      EXPECT_NEAR(f.fault.plane.dipDirection, e.dd, 1e-9);
      EXPECT_NEAR(f.fault.plane.dip, e.dip, 1e-9);
      const double rake = RakeOf(f.fault);
      EXPECT_NEAR(std::fabs(e.rake) == 180 ? std::fabs(rake) : rake, e.rake, 1e-9) << "line " << e.line;
      EXPECT_NEAR(f.fault.deviation, e.deviation, 1e-9) << "line " << e.line;
      EXPECT_NEAR(f.fault.slip.dot(f.fault.normal), 0, 1e-12);
      EXPECT_EQ(f.extra, e.extra);
    }
  }
}

TEST(ReadFaultText, LinesRefusedWithTheirReasons) {
  const struct {
    const char* what;
    const char* text;
    std::optional<SlipSense> sense;
    const char* reason;
  } cases[] = {
      {"a striation 12 degrees off its plane", "dd,dip,striae_trend,striae_plunge,sense\n90,60,90,48,N\n", {},
       "estría a 12.0 grados del plano de falla (más de 10)"},
      {"a quadrant rake without a sense", "dd,dip,rake\n90,60,30N\n", {},
       "falta el sentido del movimiento: la estría no dice hacia dónde se movió el bloque de techo"},
      {"a striation without a sense", "dd,dip,striae_trend,striae_plunge\n90,60,90,60\n", {},
       "falta el sentido del movimiento: la estría no dice hacia dónde se movió el bloque de techo"},
      {"a strike-parallel striation with a normal sense", "dd,dip,striae_trend,striae_plunge\n90,60,0,0\n",
       SlipSense::Normal, "sentido ambiguo: una estría según el rumbo no distingue normal de inverso"},
      {"a down-dip striation with a dextral sense", "dd,dip,rake,sense\n90,60,90N,D\n", {},
       "sentido ambiguo: una estría según el buzamiento no distingue dextral de sinistral"},
      {"a signed rake against the sense", "dd,dip,rake,sense\n90,60,-90,I\n", {},
       "el cabeceo \"-90\" no concuerda con el sentido inverso"},
      {"a strike-slip rake against a normal sense", "dd,dip,rake\n90,60,0\n", SlipSense::Normal,
       "el cabeceo \"0\" no concuerda con el sentido normal"},
      {"an unknown sense", "dd,dip,rake,sense\n90,60,30N,oblicua\n", {},
       "sentido desconocido: \"oblicua\" (N, I, R, D, S, o normal, inversa, reverse, dextral, sinistral)"},
      {"an unknown rake letter", "dd,dip,rake,sense\n90,60,30X,N\n", {},
       "letra del cabeceo desconocida: \"30X\" (N, E, S o W)"},
      {"a rake letter across the strike", "dd,dip,rake,sense\n180,60,30N,N\n", {},
       "la letra del cabeceo no indica un extremo del rumbo: \"30N\""},
      {"a quadrant rake beyond 90", "dd,dip,rake,sense\n90,60,120N,N\n", {},
       "cabeceo con letra fuera de rango (0 a 90): \"120N\""},
      {"a signed rake beyond 180", "dd,dip,rake\n90,60,200\n", {}, "cabeceo fuera de rango (-180 a 180)"},
      {"a rake that is no number", "dd,dip,rake\n90,60,abc\n", {},
       "letra del cabeceo desconocida: \"abc\" (N, E, S o W)"},
      {"a rake that is NaN", "dd,dip,rake\n90,60,nan\n", {}, "letra del cabeceo desconocida: \"nan\" (N, E, S o W)"},
      {"a missing rake", "dd,dip,rake,site\n90,60,,A\n", {}, "falta el cabeceo"},
      {"a striation trend beyond 360", "dd,dip,striae_trend,striae_plunge,sense\n90,60,400,10,N\n", {},
       "dirección de la estría fuera de rango (0 a 360)"},
      {"a striation plunge beyond 90", "dd,dip,striae_trend,striae_plunge,sense\n90,60,90,95,N\n", {},
       "inmersión de la estría fuera de rango (0 a 90)"},
      {"a missing striation plunge", "dd,dip,striae_trend,striae_plunge,sense\n90,60,90,,N\n", {},
       "falta la inmersión de la estría"},
      {"a trend alone on a vertical plane", "dd,dip,striae_trend\n90,90,0\n", SlipSense::Dextral,
       "plano vertical: la dirección de la estría no da su inmersión"},
      {"a bad plane, as the planes reader says", "dd,dip,rake\n90,95,-90\n", {}, "buzamiento fuera de rango (0 a 90)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FaultReadOptions options;
    options.sense = c.sense;
    const FaultSet set = ReadFaultText(c.text, options);
    EXPECT_TRUE(set.faults.empty());
    ASSERT_EQ(set.rejected.size(), 1u);
    EXPECT_EQ(set.rejected[0].line, 2);
    EXPECT_EQ(set.rejected[0].reason, c.reason);
    // The missing sense, which the program asks for, is told by identity.
    const bool senseMissing = c.reason == SpanishText(MakeMessage(MessageId::SenseMissing));
    EXPECT_EQ(set.rejected[0].reasonId, senseMissing ? std::optional(MessageId::SenseMissing) : std::nullopt);
  }
}

TEST(ReadFaultText, RejectedLinesOfPlaneAndSlipInFileOrder) {
  const FaultSet set = ReadFaultText("dd,dip,rake\n90,x,-90\n90,60,-90\n90,60,300\n10,20,30,40\n10,20,-90\n");
  ASSERT_EQ(set.faults.size(), 2u);
  EXPECT_EQ(set.faults[0].line, 3);
  EXPECT_EQ(set.faults[1].line, 6);
  ASSERT_EQ(set.rejected.size(), 3u);
  EXPECT_EQ(set.rejected[0].line, 2);
  EXPECT_EQ(set.rejected[1].line, 4);
  EXPECT_EQ(set.rejected[1].reason, "cabeceo fuera de rango (-180 a 180)");
  EXPECT_EQ(set.rejected[2].line, 5);
  EXPECT_EQ(set.rejected[2].reason, "más valores que columnas (3)");
}

TEST(ReadFaultText, LayoutsThatGiveNoSlipAreRefused) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"dd,dip,site\n90,60,A\n", "no hay columna de deslizamiento (rake, o striae_trend y striae_plunge)"},
      {"dd,dip\n90,60\n", "no hay columna de deslizamiento (rake, o striae_trend y striae_plunge)"},
      {"dd,dip,rake,striae_trend\n90,60,-90,90\n", "el archivo da el cabeceo y la estría: deje solo uno de los dos"},
      {"dd,dip,striae_plunge,sense\n90,60,60,N\n",
       "hay columna de inmersión de la estría pero no de su dirección (striae_trend)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ReadFaultText(c.text);
      ADD_FAILURE() << "read";
    } catch (const EFaultFile& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

// Two columns of the slip's one meaning are refused, naming both: the
// reader would take the first and drop the other, a contradiction unseen.
TEST(ReadFaultText, RepeatedSlipColumnsAreRefused) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"dd,dip,rake,sense,sense\n90,60,30N,N,D\n", "columnas repetidas: \"sense\" (columna 4) y \"sense\" (columna 5)"},
      {"dd,dip,rake,sense,sentido\n90,60,30N,N,D\n", "columnas repetidas: \"sense\" y \"sentido\" dicen lo mismo"},
      {"dd,dip,rake,pitch\n90,60,-90,-80\n", "columnas repetidas: \"rake\" y \"pitch\" dicen lo mismo"},
      {"dd,dip,striae trend,striation_trend,sense\n90,60,90,91,N\n",
       "columnas repetidas: \"striae trend\" y \"striation_trend\" dicen lo mismo"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ReadFaultText(c.text);
      ADD_FAILURE() << "read";
    } catch (const EPlaneFile& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

// The slip's rejected lines join the plane's within the number kept, and
// all are counted; a striation's trend is wrapped as the plane's azimuths.
TEST(ReadFaultText, RejectedLinesKeptAndCountedAndTrendsWrapped) {
  std::string text = "dd,dip,striae_trend,striae_plunge,sense\n";
  for (int i = 0; i < 30; ++i) text += i % 2 ? "90,60,450,60,N\n" : "450,60,90,60,N\n";
  FaultReadOptions options;
  options.planes.rejectedKept = 5;
  const FaultSet set = ReadFaultText(text, options);
  EXPECT_TRUE(set.faults.empty());
  EXPECT_EQ(set.rejectedCount, 30u);
  ASSERT_EQ(set.rejected.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(set.rejected[static_cast<std::size_t>(i)].line, i + 2);
    EXPECT_TRUE(set.rejected[static_cast<std::size_t>(i)].azimuthOutOfRange);
  }
  EXPECT_EQ(set.rejected[1].reason, "dirección de la estría fuera de rango (0 a 360)");
  options.planes.wrapAzimuths = true;
  const FaultSet wrapped = ReadFaultText(text, options);
  ASSERT_EQ(wrapped.faults.size(), 30u);
  EXPECT_EQ(wrapped.rejectedCount, 0u);
  for (const MeasuredFault& f : wrapped.faults) {
    EXPECT_NEAR(f.fault.plane.dipDirection, 90, 1e-12);
    EXPECT_NEAR(f.fault.slip.y(), std::cos(60 * M_PI / 180), 1e-12);  // down the dip, east
  }
}

TEST(ReadFaultText, UnnamedColumnsTakeTheFirstExtraAsTheRake) {
  FaultReadOptions options;
  options.planes.notation = PlaneNotation::DipDirection;
  const FaultSet set = ReadFaultText("90 60 -90 A\n", options);
  ASSERT_EQ(set.faults.size(), 1u);
  EXPECT_NEAR(RakeOf(set.faults[0].fault), -90, 1e-9);
  EXPECT_EQ(set.faults[0].extra, (Strings{"-90", "A"}));
  ASSERT_EQ(set.warnings.size(), 1u);
  EXPECT_EQ(set.warnings[0], "sin nombres de columnas: se toma la columna \"col3\" como cabeceo");
  // Names given by the caller are used as a header's.
  options.planes.columns = {"dd", "dip", "site", "rake"};
  const FaultSet named = ReadFaultText("90 60 A -90\n", options);
  ASSERT_EQ(named.faults.size(), 1u);
  EXPECT_NEAR(RakeOf(named.faults[0].fault), -90, 1e-9);
  EXPECT_TRUE(named.warnings.empty());
}

TEST(SlipSenseOfWord, LettersAndWords) {
  const std::pair<const char*, std::optional<SlipSense>> rows[] = {
      {"N", SlipSense::Normal},       {" normal ", SlipSense::Normal},  {"i", SlipSense::Reverse},
      {"R", SlipSense::Reverse},      {"Inversa", SlipSense::Reverse},  {"REVERSE", SlipSense::Reverse},
      {"d", SlipSense::Dextral},      {"Dextral", SlipSense::Dextral},  {"S", SlipSense::Sinistral},
      {"sinestral", SlipSense::Sinistral}, {"", std::nullopt},          {"X", std::nullopt},
      {"normales", std::nullopt},     {"NI", std::nullopt},
  };
  for (const auto& [word, sense] : rows) EXPECT_EQ(SlipSenseOfWord(word), sense) << word;
}

// tests/data/angelier_data.txt: strike, dip with its quadrant letter, and a
// rake with a letter or, without one, the striation's azimuth; its header is
// a comment, so the columns are unnamed. All normal faults.
TEST(ReadFaultFile, AngelierCreteDataWithANormalSense) {
  FaultReadOptions options;
  options.sense = SlipSense::Normal;
  const FaultSet set = ReadFaultFile(FALDORAN_TEST_DATA "/angelier_data.txt", options);
  EXPECT_EQ(set.notation, PlaneNotation::Quadrant);
  EXPECT_TRUE(set.rejected.empty());
  ASSERT_EQ(set.faults.size(), 38u);
  for (const MeasuredFault& f : set.faults) {
    EXPECT_LT(f.fault.deviation, 1e-6) << f.line;
    EXPECT_LT(RakeOf(f.fault), 0) << f.line;  // normal slip
  }
  // Line 6: "045 61S 80E", 80 degrees down from the north-east end of the strike.
  EXPECT_EQ(set.faults[0].line, 6);
  EXPECT_NEAR(set.faults[0].fault.plane.dipDirection, 135, 1e-9);
  EXPECT_NEAR(RakeOf(set.faults[0].fault), -80, 1e-9);
  // Line 17: "036 50N 132", the striation of azimuth 132 (or 312) on the plane.
  const MeasuredFault& azimuth = set.faults[11];
  EXPECT_EQ(azimuth.line, 17);
  const LineAttitude line = AxisLine(azimuth.fault.slip);
  EXPECT_NEAR(std::fmod(line.trend, 180.0), 132, 1e-9);
  const Strings expectedWarnings = {
      "sin nombres de columnas: se toma la columna \"col3\" como cabeceo",
      "la columna \"col3\" tiene cabeceos con letra: los valores sin letra se toman como la dirección (azimut) de la "
      "estría"};
  EXPECT_EQ(set.warnings, expectedWarnings);

  // Without a sense no line gives a fault, and each says why.
  const FaultSet unsure = ReadFaultFile(FALDORAN_TEST_DATA "/angelier_data.txt");
  EXPECT_TRUE(unsure.faults.empty());
  ASSERT_EQ(unsure.rejected.size(), 38u);
  for (const RejectedLine& r : unsure.rejected)
    EXPECT_EQ(r.reason, "falta el sentido del movimiento: la estría no dice hacia dónde se movió el bloque de techo");

  // The Crete faults invert to a near-vertical sigma1, both ways.
  for (const InversionMethod method : {InversionMethod::Michael, InversionMethod::Angelier}) {
    InversionOptions o;
    o.method = method;
    EXPECT_GT(InvertStress(FaultsOf(set), o).axisLines[0].plunge, 70) << InversionMethodWord(method);
  }
}

TEST(WriteInversionCsv, InputColumnsAndTheFitPerFault) {
  const FaultSet set = ReadFaultText(
      "site,dd,dip,rake\n\"a, b\",90,60,-90\nB,0,45,-90\nC,180,50,-80\nD,270,70,-100\nE,45,60,-60\n");
  ASSERT_EQ(set.faults.size(), 5u);
  InversionOptions options;
  options.maxMisfit = 179;
  const InversionResult result = InvertStress(FaultsOf(set), options);
  std::string csv;
  WriteInversionCsv(set, result, [&](std::string_view piece) { csv += piece; });
  const std::string header =
      "line,site,rake,dip_direction,dip,slip_trend,slip_plunge,slip_rake,deviation_deg,misfit_deg,slip_tendency,used\n";
  ASSERT_EQ(csv.substr(0, header.size()), header);
  // The first fault: quoted text kept, its down-dip slip, its fit, used.
  const std::string first = csv.substr(header.size(), csv.find('\n', header.size()) - header.size());
  const std::string prefix = "2,\"a, b\",-90,";
  ASSERT_EQ(first.substr(0, prefix.size()), prefix) << first;
  std::vector<double> values;
  std::istringstream fields(first.substr(prefix.size()));
  for (std::string f; std::getline(fields, f, ',');) values.push_back(std::stod(f));
  ASSERT_EQ(values.size(), 9u) << first;
  const double expected[] = {90, 60, 90, 60, -90, 0};
  for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_NEAR(values[i], expected[i], 1e-9) << i;
  EXPECT_NEAR(values[6], result.faults[0].misfit, 1e-12);
  EXPECT_NEAR(values[7], result.faults[0].slipTendency, 1e-12);
  EXPECT_EQ(values[8], 1);
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 6);
  // A result of another set is refused before anything is written.
  InversionResult other = result;
  other.faults.pop_back();
  std::string none;
  EXPECT_THROW(WriteInversionCsv(set, other, [&](std::string_view piece) { none += piece; }), std::invalid_argument);
  EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace faldoran
