#pragma once
// The raster canvas: a scene's layers drawn onto a surface in pixels, for
// the net window, its saved picture, the command line's picture and the
// splash. Net positions map through the surface's world mapping; nothing
// is antialiased, so every pixel is a layer's colour or a blend the
// read-out does not take for a margin's grey. The net itself and its
// shading are the sweep's drawing (DrawNetScene), made before the layers.

#include <QFont>
#include <vector>

#include "MathImage.h"
#include "NetCanvas.h"
#include "PlaneSymbols.h"

namespace faldoran {

class RasterCanvas final : public NetCanvas {
 public:
  RasterCanvas(const NetScene& scene, const SceneFrame& frame, TMathImage& surface, const QFont& font)
      : scene_(scene), frame_(frame), s_(surface), font_(font) {}

  int DensityNodes() const override;
  void NetAndShading() override {}
  void Lines(const std::vector<NetLine>& lines) override;
  void Tint(const std::function<std::optional<NetTint>(double x, double y)>& at) override;
  void Symbols(const std::vector<SetSymbols>& sets, bool classic) override;
  void Mark(NetPosition at, MarkShape shape, Colour colour) override;
  void Labels() override;
  void Legend(const std::vector<LegendEntry>& entries) override;
  void ColourBar() override {}
  void Caption() override {}

  /// The pixels of the symbols drawn.
  const std::vector<PlaneSymbolPlace>& Places() const { return places_; }

 private:
  const NetScene& scene_;
  const SceneFrame& frame_;
  TMathImage& s_;
  QFont font_;
  std::vector<PlaneSymbolPlace> places_;
};

}  // namespace faldoran
