#pragma once
// The stress regime and every way the program names it: the index of the
// dialog's regime group, the regime vector VerticalAxis, the group's text,
// the command line's word, the parameter file's code, and which principal
// axis the net shows at its centre, north and east.
//
//   regime    item  VerticalAxis  vertical  north  east  file code  word
//   Normal     0    (1, 0, 0)     sigma1    sigma2 sigma3    1      normal
//   Lateral    1    (0, 1, 0)     sigma2    sigma3 sigma1    2      lateral
//   Inverso    2    (0, 0, 1)     sigma3    sigma2 sigma1    3      inverso

#include <optional>
#include <string_view>

#include "Vector3.h"

namespace faldoran {

/// The stress regimes, by the index of the dialog's regime group.
enum class Regime { Normal = 0, Lateral = 1, Inverso = 2 };

/// The regime of a group item index 0..2; none for any other index.
std::optional<Regime> RegimeOfItemIndex(int index);

/// VerticalAxis for a regime: (1,0,0), (0,1,0) or (0,0,1).
Vector3 VerticalAxisFor(Regime regime);

/// VerticalAxis for a group item index: 1 at that index and 0 elsewhere;
/// all zero for an index outside 0..2.
Vector3 VerticalAxisForItemIndex(int index);

/// The index (0, 1, 2) of the first component of VerticalAxis equal to 1
/// exactly, in the order sigma1, sigma2, sigma3; -1 when none is.
int VerticalIndex(const Vector3& verticalAxis);

/// The regime of a regime vector, by VerticalIndex; Normal when no
/// component is 1.
Regime RegimeOfVerticalAxis(const Vector3& verticalAxis);

/// The group's text: "Normal", "Lateral", "Inverso".
const char* RegimeText(Regime regime);

/// The command line's word: "normal", "lateral", "inverso".
const char* RegimeWord(Regime regime);
/// The regime of a command-line word (exactly as RegimeWord spells it).
std::optional<Regime> RegimeOfWord(std::string_view word);

/// The parameter file's code: 1, 2, 3.
int RegimeFileCode(Regime regime);
/// The regime a file code computes as: 2 Lateral, 3 Inverso, any other
/// value (0, 1, negative, 4 or more) Normal.
Regime RegimeOfFileCode(int code);
/// The file code written for a group item index: index + 1 (0 when no item
/// is selected).
int FileCodeOfItemIndex(int index);
/// The group item index a loaded file code selects: code - 1 clamped to
/// -1..2 (-1: none; 4 or more selects "Inverso").
int ItemIndexOfFileCode(int code);

/// Which principal axis (0 sigma1, 1 sigma2, 2 sigma3) lies at the net's
/// centre (vertical), along its north and along its east.
struct NetAxes {
  int vertical;
  int north;
  int east;
};
NetAxes NetAxesFor(Regime regime);

}  // namespace faldoran
