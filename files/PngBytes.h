#pragma once
// A picture as PNG bytes, written for speed: 8-bit RGB rows, each filtered
// by whichever of None, Sub and Up gives the smallest sum of filtered
// bytes (sampled), deflated by zlib's run-length strategy. On a figure (mostly flat
// colour) the file is about a quarter larger than Qt's writer makes at its
// default level, in a fraction of the time (libpng's filter search and
// zlib's default level take most of Qt's).

#include <QByteArray>
#include <QImage>

namespace faldoran {

/// Whether a PNG keeps the image's alpha channel.
enum class PngAlpha { Drop, Keep };

/// The PNG bytes of `image` (any format), with its resolution
/// (QImage::dotsPerMeterX/Y) in a pHYs chunk: 8-bit RGB, the alpha channel
/// dropped as for an opaque picture, or with PngAlpha::Keep 8-bit RGBA of
/// straight (not premultiplied) alpha, for an image laid over others.
/// Throws std::bad_alloc when memory runs out.
QByteArray PngBytes(const QImage& image, PngAlpha alpha = PngAlpha::Drop);

}  // namespace faldoran
