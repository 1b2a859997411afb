#pragma once
// The net window's status bar as a function of the cursor: a position on
// the net (radius 1, x east, y north) and what lies there give the texts
// its panels show. No widget: the window only puts them on screen.

#include <QString>
#include <array>
#include <optional>

#include "NetScene.h"
#include "ShadeQuantity.h"

namespace faldoran {

/// What the status bar says.
struct NetStatusTexts {
  bool panels = false;           ///< the three panels shown (else the simple panel)
  QString simple;                ///< the simple panel's text
  std::array<QString, 3> panel;  ///< "Azimut/Inclinación:", the attitude, the value
  bool operator==(const NetStatusTexts&) const = default;
};

/// The cursor on the net.
struct NetCursor {
  double x = 0, y = 0;             ///< radius 1, x east, y north
  int greyLevel = -1;              ///< the grey of the pixel there (GreyLevel; -1 not grey)
  std::optional<QString> marker;   ///< the read-out of a measured plane's symbol there
  QString classicAttitude;         ///< "ddd/dd" of the classic read-out mark moved there
};

/// The texts for `at`, the scene `scene` shown (none before one) and read
/// out through `readout` (none without a sweep or a stress); `shaded`: the
/// net is shaded over the sweep's marks. In this order: off the net, an
/// empty simple panel; over a plane's symbol, its text; on a shaded net,
/// the attitude in the drawn frame and the quantity's exact value (the
/// margin: the grey's %Dmax); on the turned grey net, the attitude in
/// geographic axes and the grey's %Dmax; otherwise the classic mark's
/// attitude and %Dmax. None where the read-out has no orientation (the
/// status bar keeps what it says).
std::optional<NetStatusTexts> NetStatusAt(const NetScene* scene, const NetSceneReadout* readout, bool shaded,
                                          const NetCursor& at);

/// "%Dmax no definido" for grey level -1 or 255; otherwise "%Dmax: " and
/// (255 - g) * 100 / 255 with 2 decimals in the default locale's notation,
/// without grouping.
QString DmaxStatusText(int greyLevel);
/// "ddd/dd" of a plane's dip direction and dip, rounded.
QString PlaneAttitudeText(const PlaneAttitude& plane);
/// A shaded quantity's value as the read-out writes it: the default
/// locale's notation without grouping, 2 decimals for MPa, 3 otherwise; "—"
/// for NaN, "∞" / "−∞".
QString ShadeValueText(ShadeQuantity quantity, double value);

}  // namespace faldoran
