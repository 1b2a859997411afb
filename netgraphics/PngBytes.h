#pragma once
// A picture as PNG bytes, written for speed: 8-bit RGB rows, each filtered
// by the simplest of None, Sub and Up that gives the smallest sum of
// differences, deflated by zlib's run-length strategy. A large figure,
// mostly flat colour, compresses about as well as at zlib's default and
// several times faster than Qt's writer with libpng's filter search.

#include <QByteArray>
#include <QImage>

namespace faldoran {

/// The PNG bytes of `image` (any format; the alpha channel is dropped, as
/// for an opaque picture), with its resolution (QImage::dotsPerMeterX/Y)
/// in a pHYs chunk. Throws std::bad_alloc when memory runs out.
QByteArray PngBytes(const QImage& image);

}  // namespace faldoran
