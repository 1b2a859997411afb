#include "PlaneNotation.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <algorithm>

#include "AngleHelpers.h"

namespace faldoran {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view t) {
  while (!t.empty() && IsBlank(t.front())) t.remove_prefix(1);
  while (!t.empty() && IsBlank(t.back())) t.remove_suffix(1);
  return t;
}

char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// Whole turns off: [0, 360); a result that rounds to 360 becomes 0, and -0 is 0.
double Azimuth(double a) {
  double r = std::fmod(a, 360.0);
  if (r < 0) r += 360.0;
  return r >= 360.0 ? 0.0 : r + 0.0;
}

// The number at the start of `t` (digits, ".", exponent); the rest is left
// in `t`. None when `t` does not start with a number.
std::optional<double> TakeNumber(std::string_view& t) {
  double v = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || !std::isfinite(v)) return std::nullopt;
  t.remove_prefix(static_cast<std::size_t>(end - t.data()));
  return v;
}

[[noreturn]] void Fail(const std::string& why) { throw EPlaneNotation(why); }

std::string Quoted(std::string_view t) { return QuotedExcerpt(t); }

// A dip in [0, 90]; -0 is 0.
double CheckedDip(double dip) {
  if (!(dip >= 0 && dip <= 90)) Fail("buzamiento fuera de rango (0 a 90)");
  return dip + 0.0;
}

// The length of the valid UTF-8 sequence at the start of `t`, 0 if none.
std::size_t Utf8Length(std::string_view t) {
  const auto byte = [&t](std::size_t i) { return static_cast<unsigned char>(t[i]); };
  const unsigned char lead = byte(0);
  std::size_t n = 0;
  unsigned char low = 0x80, high = 0xBF;  // the second byte's range
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) n = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) n = 3, low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
  else if (lead >= 0xF0 && lead <= 0xF4) n = 4, low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
  else return 0;
  if (t.size() < n || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < n; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  return n;
}

// Azimuth of a cardinal or intercardinal point ("N", "NE", ...); -1 if none.
double LettersAzimuth(std::string_view letters) {
  static const struct {
    const char* name;
    double azimuth;
  } kPoints[] = {{"N", 0},    {"NE", 45},  {"E", 90},   {"SE", 135}, {"S", 180},
                 {"SW", 225}, {"W", 270},  {"NW", 315}, {"EN", 45},  {"ES", 135},
                 {"WS", 225}, {"WN", 315}};
  for (const auto& p : kPoints)
    if (letters == p.name) return p.azimuth;
  return -1;
}

// Angle between two azimuths, 0 to 180.
double Separation(double a, double b) { return std::fabs(Azimuth(a - b + 180.0) - 180.0); }

std::string Number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.10g", v);
  return buf;
}

}  // namespace

std::string QuotedExcerpt(std::string_view text, std::size_t maxCharacters) {
  std::string out = "\"";
  std::size_t shown = 0;
  for (std::size_t i = 0; i < text.size(); ++shown) {
    if (shown == maxCharacters) {
      out += "\u2026";
      break;
    }
    const std::size_t n = Utf8Length(text.substr(i));
    const auto c = static_cast<unsigned char>(text[i]);
    // C1 controls are U+0080 to U+009F: 0xC2 0x80 to 0xC2 0x9F.
    const bool control = n == 1 ? (c < 0x20 || c == 0x7F) : n == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
    if (n == 0 || control) {
      const std::size_t bytes = n == 0 ? 1 : n;
      for (std::size_t k = 0; k < bytes; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        char escape[8];
        if (b == '\t') std::snprintf(escape, sizeof escape, "\\t");
        else if (b == '\n') std::snprintf(escape, sizeof escape, "\\n");
        else if (b == '\r') std::snprintf(escape, sizeof escape, "\\r");
        else std::snprintf(escape, sizeof escape, "\\x%02x", b);
        out += escape;
      }
      i += bytes;
    } else {
      out.append(text.substr(i, n));
      i += n;
    }
  }
  return out + '"';
}

PlaneAttitude PlaneFromDipDirection(double dipDirection, double dip) {
  if (!std::isfinite(dipDirection)) Fail("dirección de buzamiento no válida");
  return {Azimuth(dipDirection), CheckedDip(dip)};
}

PlaneAttitude PlaneFromStrike(double strike, double dip) {
  if (!std::isfinite(strike)) Fail("rumbo no válido");
  return {Azimuth(strike + 90.0), CheckedDip(dip)};
}

double StrikeOf(const PlaneAttitude& plane) { return Azimuth(plane.dipDirection - 90.0); }

LineAttitude PoleOf(const PlaneAttitude& plane) {
  return {Azimuth(plane.dipDirection + 180.0), 90.0 - plane.dip};
}

PlaneAttitude PlaneFromPole(double trend, double plunge) {
  if (!std::isfinite(trend)) Fail("dirección del polo no válida");
  if (!(plunge >= 0 && plunge <= 90)) Fail("inmersión del polo fuera de rango (0 a 90)");
  return {Azimuth(trend + 180.0), 90.0 - plunge};
}

Vector3 PoleVector(const PlaneAttitude& plane) {
  // The pole trends opposite the dip direction and plunges 90 - dip:
  // (-cos dd sin dip, -sin dd sin dip, cos dip).
  Real sinDd = 0, cosDd = 0, sinDip = 0, cosDip = 0;
  SinCosDegrees(plane.dipDirection, sinDd, cosDd);
  SinCosDegrees(plane.dip, sinDip, cosDip);
  return {-cosDd * sinDip, -sinDd * sinDip, cosDip};
}

double ParseStrike(std::string_view text, bool wrapAzimuths) {
  std::string_view t = Trim(text);
  if (t.empty()) Fail("falta el rumbo");
  const char first = Upper(t.front());
  if (first == 'N' || first == 'S' || first == 'E' || first == 'W') {
    t.remove_prefix(1);
    t = Trim(t);
    if (t.empty()) return LettersAzimuth(std::string(1, first));
    const std::optional<double> angle = TakeNumber(t);
    t = Trim(t);
    if (!angle || t.size() != 1) Fail("rumbo en cuadrantes no válido: " + Quoted(text));
    if (!(*angle >= 0 && *angle <= 90)) Fail("ángulo del rumbo fuera de rango (0 a 90): " + Quoted(text));
    const char second = Upper(t.front());
    const double a = *angle;
    // From the first point toward the second.
    if (first == 'N' && second == 'E') return Azimuth(a);
    if (first == 'N' && second == 'W') return Azimuth(360.0 - a);
    if (first == 'S' && second == 'E') return Azimuth(180.0 - a);
    if (first == 'S' && second == 'W') return Azimuth(180.0 + a);
    if (first == 'E' && second == 'N') return Azimuth(90.0 - a);
    if (first == 'E' && second == 'S') return Azimuth(90.0 + a);
    if (first == 'W' && second == 'N') return Azimuth(270.0 + a);
    if (first == 'W' && second == 'S') return Azimuth(270.0 - a);
    Fail("rumbo en cuadrantes no válido: " + Quoted(text));
  }
  const std::optional<double> azimuth = TakeNumber(t);
  if (!azimuth || !Trim(t).empty()) Fail("rumbo no válido: " + Quoted(text));
  if (!(*azimuth >= 0 && *azimuth <= 360) && !wrapAzimuths)
    throw EAzimuthRange("rumbo fuera de rango (0 a 360): " + Quoted(text));
  return Azimuth(*azimuth);
}

PlaneAttitude PlaneFromQuadrant(std::string_view strikeText, std::string_view dipText, bool wrapAzimuths) {
  const double strike = ParseStrike(strikeText, wrapAzimuths);
  std::string_view t = Trim(dipText);
  const std::optional<double> dipValue = TakeNumber(t);
  if (!dipValue) Fail("buzamiento no válido: " + Quoted(dipText));
  const double dip = CheckedDip(*dipValue);
  std::string letters;
  for (char c : Trim(t)) letters += Upper(c);
  if (letters.empty()) {
    if (dip == 0 || dip == 90) return PlaneFromStrike(strike, dip);
    Fail("falta el cuadrante del buzamiento: " + Quoted(dipText));
  }
  const double toward = LettersAzimuth(letters);
  if (toward < 0) Fail("cuadrante del buzamiento desconocido: " + Quoted(dipText));
  const double right = Azimuth(strike + 90.0);
  const double left = Azimuth(strike - 90.0);
  const double toRight = Separation(right, toward);
  const double toLeft = Separation(left, toward);
  // The dip direction lies in the letters' quadrant, or on the letter's
  // side: two letters span 45 degrees either way, one letter 90 (open).
  const double nearest = std::min(toRight, toLeft);
  const bool across = letters.size() == 2 ? nearest <= 45.0 : nearest < 90.0;
  if (toRight == toLeft || !across)
    Fail("el cuadrante del buzamiento no indica el lado del rumbo: " + Quoted(dipText));
  return {toRight < toLeft ? right : left, dip};
}

PlaneAttitude ParseQuadrantPlane(std::string_view text) {
  std::string_view t = Trim(text);
  std::size_t split = t.find('/');
  if (split == std::string_view::npos) {
    split = t.find_first_of(" \t");
    if (split == std::string_view::npos) Fail("falta el buzamiento: " + Quoted(text));
  }
  return PlaneFromQuadrant(t.substr(0, split), t.substr(split + 1));
}

std::string QuadrantText(const PlaneAttitude& plane) {
  // The strike's end in the northern half (an east-west strike reads N90E).
  double strike = StrikeOf(plane);
  if (strike > 90 && strike < 270) strike = Azimuth(strike + 180.0);
  std::string text = strike <= 90 ? "N" + Number(strike) + "E"
                                  : (strike == 270 ? "N90E" : "N" + Number(360.0 - strike) + "W");
  const double dd = plane.dipDirection;
  const char* letters = dd == 0 ? "N" : dd < 90 ? "NE" : dd == 90 ? "E" : dd < 180 ? "SE"
                      : dd == 180 ? "S" : dd < 270 ? "SW" : dd == 270 ? "W" : "NW";
  return text + "/" + Number(plane.dip) + letters;
}

const char* NotationWord(PlaneNotation notation) {
  switch (notation) {
    case PlaneNotation::RightHandRule: return "rhr";
    case PlaneNotation::Quadrant: return "quadrant";
    case PlaneNotation::Pole: return "pole";
    case PlaneNotation::DipDirection: break;
  }
  return "dd";
}

std::optional<PlaneNotation> NotationOfWord(std::string_view word) {
  for (PlaneNotation n : {PlaneNotation::DipDirection, PlaneNotation::RightHandRule,
                          PlaneNotation::Quadrant, PlaneNotation::Pole})
    if (word == NotationWord(n)) return n;
  return std::nullopt;
}

}  // namespace faldoran
