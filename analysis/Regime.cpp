/*
 * Converts a stress regime to and from its other forms, all resting on the enumerator's value 0, 1
 * or 2. That value indexes kRows, is the position of the 1 in the regime vector and is one less
 * than the file code, so the enumerators and the rows must keep the same order. Vectors are read
 * back through VerticalIndex, whose -1 RegimeOfItemIndex turns into no regime.
 */
#include "Regime.h"

#include <algorithm>

namespace faldoran {

namespace {

struct RegimeRow {
  const char* text;
  const char* word;
  NetAxes axes;
};

// Indexed by the regime's item index.
constexpr RegimeRow kRows[3] = {
    {"Normal", "normal", {0, 1, 2}},
    {"Lateral", "lateral", {1, 2, 0}},
    {"Inverso", "inverso", {2, 1, 0}},
};

const RegimeRow& Row(Regime r) {
  const int i = static_cast<int>(r);
  // A value cast from outside 0..2 reads the Normal row instead of running past the table.
  return kRows[i >= 0 && i <= 2 ? i : 0];
}

}  // namespace

std::optional<Regime> RegimeOfItemIndex(int index) {
  if (index < 0 || index > 2) return std::nullopt;
  return static_cast<Regime>(index);
}

Vector3 VerticalAxisForItemIndex(int index) {
  Vector3 a{0, 0, 0};
  if (index >= 0 && index <= 2) a[static_cast<std::size_t>(index)] = 1;
  return a;
}

Vector3 VerticalAxisFor(Regime regime) { return VerticalAxisForItemIndex(static_cast<int>(regime)); }

int VerticalIndex(const Vector3& a) {
  for (int i = 0; i < 3; ++i)
    if (a[static_cast<std::size_t>(i)] == 1) return i;
  return -1;
}

Regime RegimeOfVerticalAxis(const Vector3& verticalAxis) {
  return RegimeOfItemIndex(VerticalIndex(verticalAxis)).value_or(Regime::Normal);
}

const char* RegimeText(Regime regime) { return Row(regime).text; }

const char* RegimeWord(Regime regime) { return Row(regime).word; }

std::optional<Regime> RegimeOfWord(std::string_view word) {
  for (int i = 0; i < 3; ++i)
    if (word == kRows[i].word) return static_cast<Regime>(i);
  return std::nullopt;
}

int RegimeFileCode(Regime regime) { return static_cast<int>(regime) + 1; }

Regime RegimeOfFileCode(int code) {
  return code == 2 ? Regime::Lateral : code == 3 ? Regime::Inverso : Regime::Normal;
}

int FileCodeOfItemIndex(int index) { return index + 1; }

// Clamping before subtracting bounds both ends: 7 becomes 3 and selects 2, while -5 becomes 0 and
// selects -1.
int ItemIndexOfFileCode(int code) { return std::clamp(code, 0, 3) - 1; }

NetAxes NetAxesFor(Regime regime) { return Row(regime).axes; }

}  // namespace faldoran
