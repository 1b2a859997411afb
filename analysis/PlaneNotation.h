#pragma once
// The attitude of a plane in the notations field geologists write, and the
// conversions between them. Angles are degrees; azimuths clockwise from
// north in [0, 360); dips and plunges below the horizontal in [0, 90].
//
// - Dip direction / dip ("dd"): the azimuth the plane dips toward, and its dip.
// - Right-hand-rule strike / dip ("rhr"): the strike is the azimuth with the
//   plane dipping to its right: dip direction = strike + 90.
// - Quadrant notation: a strike as a bearing ("N30E", "S45W", "E10N") or an
//   azimuth ("045"), and a dip with the letters of the quadrant it dips to
//   ("45NW", "61S", "10E"). The letters pick which of the two directions
//   perpendicular to the strike the plane dips to; written together as
//   "N30E/45NW", "N30E 45NW", "215/10E", "E10N 20N", "045 61S".
// - Pole trend / plunge: the plane's normal pointing into the lower
//   hemisphere: trend = dip direction + 180, plunge = 90 - dip.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Vector3.h"

namespace faldoran {

/// A notation of plane attitudes.
enum class PlaneNotation { DipDirection, RightHandRule, Quadrant, Pole };

/// A plane: dip direction in [0, 360) and dip in [0, 90], degrees.
struct PlaneAttitude {
  double dipDirection;
  double dip;
};

/// A line: trend in [0, 360) and plunge in [0, 90], degrees.
struct LineAttitude {
  double trend;
  double plunge;
};

/// A value or text that is no plane attitude; what() says why (Spanish).
class EPlaneNotation : public std::invalid_argument {
  using invalid_argument::invalid_argument;
};

/// An azimuth outside 0 to 360 where one is read as measured: a reader may
/// say how to take such azimuths modulo 360 instead.
class EAzimuthRange : public EPlaneNotation {
  using EPlaneNotation::EPlaneNotation;
};

/// The plane of a dip direction (finite; brought into [0, 360), so 360 is 0)
/// and a dip in [0, 90]. Throws EPlaneNotation otherwise (NaN included).
PlaneAttitude PlaneFromDipDirection(double dipDirection, double dip);

/// The plane of a right-hand-rule strike (finite, any turn) and dip in [0, 90].
PlaneAttitude PlaneFromStrike(double strike, double dip);
/// The right-hand-rule strike of a plane: dip direction - 90, in [0, 360).
double StrikeOf(const PlaneAttitude& plane);

/// The pole of a plane; a horizontal plane's pole is vertical (trend = dip
/// direction + 180), a vertical plane's pole horizontal.
LineAttitude PoleOf(const PlaneAttitude& plane);
/// The plane of a pole with trend finite and plunge in [0, 90].
PlaneAttitude PlaneFromPole(double trend, double plunge);

/// The unit normal of a plane pointing into the lower hemisphere, in
/// north-east-down components.
Vector3 PoleVector(const PlaneAttitude& plane);

/// A strike in quadrant notation ("N30E", "S45W", "E10N", "W", a bearing
/// angle of 0 to 90) or as an azimuth ("045", "215.5", 0 to 360): its
/// azimuth in [0, 360). Case is ignored. Throws EPlaneNotation, and
/// EAzimuthRange for an azimuth outside 0 to 360 unless `wrapAzimuths`
/// takes it modulo 360.
double ParseStrike(std::string_view text, bool wrapAzimuths = false);

/// A plane from a strike (as ParseStrike reads it) and a dip with the
/// letters of its dip quadrant ("45NW", "61S", "10 E"). The dip direction is
/// the one of strike +- 90 that lies in the letters' quadrant (within 45
/// degrees of NE, SE, SW, NW) or on the side of the letter's point (less
/// than 90 degrees from N, E, S, W); letters that name no side of the strike
/// (along it, or a quadrant that neither direction falls in, "N44E 45NE")
/// are refused. A dip of 0 or 90 needs no letters (a vertical plane then
/// takes the right-hand rule).
PlaneAttitude PlaneFromQuadrant(std::string_view strike, std::string_view dip, bool wrapAzimuths = false);

/// A whole quadrant attitude: strike and dip separated by "/" or blanks
/// ("N30E/45NW", "N30E 45NW", "215/10E", "045 61S").
PlaneAttitude ParseQuadrantPlane(std::string_view text);

/// A plane in quadrant notation, as "N30E/45NW": the strike as a bearing
/// from N or S (whole degrees and fractions as needed), the dip and the
/// letters of the dip direction's quadrant (or of its cardinal point).
std::string QuadrantText(const PlaneAttitude& plane);

/// `text` between double quotes for a message: control characters (C0,
/// DEL, C1) and bytes that are no UTF-8 shown as escapes ("\t", "\x1b"),
/// and text beyond `maxCharacters` characters cut and ended by "…", so
/// that a quoted input can neither drive a terminal nor flood it.
std::string QuotedExcerpt(std::string_view text, std::size_t maxCharacters = 60);

/// The notation's word: "dd", "rhr", "quadrant", "pole"; and back.
const char* NotationWord(PlaneNotation notation);
std::optional<PlaneNotation> NotationOfWord(std::string_view word);

}  // namespace faldoran
