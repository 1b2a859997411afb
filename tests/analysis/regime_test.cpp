// The regime and its names: one row per regime through every mapping, and
// the file codes and group indexes outside 1..3 and 0..2.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "Regime.h"

namespace faldoran {
namespace {

// Pins the conversions between a regime, its item index, file code, vertical axis, text and word
// to hand-written tables. The first test runs the paired lookups in both directions, so a change
// to one side alone fails. The second fixes the fallbacks for bad input, which differ by function:
// Normal, an empty result, -1, 0 or a zero vector.
TEST(Regime, EveryNameOfEachRegimeAgrees) {
  const struct {
    Regime regime;
    int item;
    Vector3 axis;
    const char* text;
    const char* word;
    int fileCode;
    // Indexes of the principal stresses, a permutation of 0..2 in each row: Lateral's 1, 2, 0 puts
    // axis 1 vertical, 2 north and 0 east.
    int vertical, north, east;
  } rows[] = {
      {Regime::Normal, 0, {1, 0, 0}, "Normal", "normal", 1, 0, 1, 2},
      {Regime::Lateral, 1, {0, 1, 0}, "Lateral", "lateral", 2, 1, 2, 0},
      {Regime::Inverso, 2, {0, 0, 1}, "Inverso", "inverso", 3, 2, 1, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(RegimeOfItemIndex(r.item), r.regime);
    EXPECT_EQ(VerticalAxisFor(r.regime), r.axis);
    EXPECT_EQ(VerticalAxisForItemIndex(r.item), r.axis);
    EXPECT_EQ(VerticalIndex(r.axis), r.item);
    EXPECT_EQ(RegimeOfVerticalAxis(r.axis), r.regime);
    // Wrapped in std::string to compare characters; two plain char pointers would compare
    // addresses.
    EXPECT_EQ(std::string(RegimeText(r.regime)), r.text);
    EXPECT_EQ(std::string(RegimeWord(r.regime)), r.word);
    EXPECT_EQ(RegimeOfWord(r.word), r.regime);
    EXPECT_EQ(RegimeFileCode(r.regime), r.fileCode);
    EXPECT_EQ(RegimeOfFileCode(r.fileCode), r.regime);
    EXPECT_EQ(FileCodeOfItemIndex(r.item), r.fileCode);
    EXPECT_EQ(ItemIndexOfFileCode(r.fileCode), r.item);
    const NetAxes axes = NetAxesFor(r.regime);
    EXPECT_EQ(axes.vertical, r.vertical);
    EXPECT_EQ(axes.north, r.north);
    EXPECT_EQ(axes.east, r.east);
    // The vertical axis of the net is the vertical principal stress.
    EXPECT_EQ(axes.vertical, VerticalIndex(r.axis));
  }
}

// Computing and selecting differ out of range: code 4 computes as Normal but selects item 2, while
// 0 also computes as Normal and selects nothing (-1).
TEST(Regime, CodesAndIndexesOutsideTheirRange) {
  const struct {
    int code;
    Regime computesAs;
    int selects;
  } codes[] = {{0, Regime::Normal, -1},       {-7, Regime::Normal, -1},
               {INT_MIN, Regime::Normal, -1}, {4, Regime::Normal, 2},
               {5, Regime::Normal, 2},        {INT_MAX, Regime::Normal, 2}};
  for (const auto& c : codes) {
    EXPECT_EQ(RegimeOfFileCode(c.code), c.computesAs) << c.code;
    EXPECT_EQ(ItemIndexOfFileCode(c.code), c.selects) << c.code;
  }
  EXPECT_EQ(FileCodeOfItemIndex(-1), 0);  // nothing selected writes 0
  for (int index : {-1, 3, INT_MIN}) {
    EXPECT_FALSE(RegimeOfItemIndex(index)) << index;
    EXPECT_EQ(VerticalAxisForItemIndex(index), (Vector3{0, 0, 0})) << index;
  }
  // No component equals 1, hence -1, yet RegimeOfVerticalAxis still answers Normal for the same
  // vector.
  EXPECT_EQ(VerticalIndex({0, 0, 0}), -1);
  EXPECT_EQ(VerticalIndex({0.5L, 1, 1}), 1);  // the first exact 1 decides
  EXPECT_EQ(RegimeOfVerticalAxis({0, 0, 0}), Regime::Normal);
  // Matching is exact: capitals and a trailing space both make a word unknown.
  for (const char* word : {"Normal", "", "oblicuo", "normal "}) EXPECT_FALSE(RegimeOfWord(word)) << word;
}

}  // namespace
}  // namespace faldoran
