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

/// The PNG bytes of `image` (any format; the alpha channel is dropped, as
/// for an opaque picture), with its resolution (QImage::dotsPerMeterX/Y)
/// in a pHYs chunk. Throws std::bad_alloc when memory runs out.
QByteArray PngBytes(const QImage& image);

}  // namespace faldoran
