#include "PngBytes.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace faldoran {

namespace {

void PutUint32(QByteArray& out, std::uint32_t v) {
  const char bytes[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                         static_cast<char>(v)};
  out.append(bytes, 4);
}

void PutChunk(QByteArray& out, const char* type, const QByteArray& data) {
  PutUint32(out, static_cast<std::uint32_t>(data.size()));
  const qsizetype start = out.size();
  out.append(type, 4);
  out.append(data);
  const auto crc = crc32(0L, reinterpret_cast<const Bytef*>(out.constData() + start),
                         static_cast<uInt>(out.size() - start));
  PutUint32(out, static_cast<std::uint32_t>(crc));
}

// Qt's raster code can leave the upper halves of the AVX registers dirty;
// zlib's SSE code then pays a transition on every instruction on some
// processors (several times the cost of the deflate itself). Clearing them
// before each deflate changes no byte.
inline void ClearUpperVectorState() {
#if defined(__x86_64__) || defined(__i386__)
  static const bool avx = __builtin_cpu_supports("avx");
  if (avx) __asm__ volatile("vzeroupper" ::: "memory");
#endif
}

inline int Signed(int byte) { return std::abs(static_cast<int>(static_cast<std::int8_t>(byte))); }

}  // namespace

QByteArray PngBytes(const QImage& source, PngAlpha alpha) {
  // Kept alpha wants straight (not premultiplied) ARGB; dropped alpha
  // takes the colour channels of RGB32 or ARGB32 as they are.
  const bool keep = alpha == PngAlpha::Keep;
  const QImage image = keep ? (source.format() == QImage::Format_ARGB32 ? source
                                                                         : source.convertToFormat(QImage::Format_ARGB32))
                       : source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
                           ? source
                           : source.convertToFormat(QImage::Format_RGB32);
  if (image.isNull()) throw std::bad_alloc();
  const auto width = static_cast<std::size_t>(image.width());
  const auto height = static_cast<std::size_t>(image.height());
  const std::size_t channels = keep ? 4 : 3;
  const std::size_t rowBytes = channels * width;

  z_stream z{};
  if (deflateInit2(&z, 6, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) throw std::bad_alloc();
  QByteArray idat;
  idat.resize(static_cast<qsizetype>(deflateBound(&z, static_cast<uLong>((rowBytes + 1) * height))));
  z.next_out = reinterpret_cast<Bytef*>(idat.data());
  z.avail_out = static_cast<uInt>(idat.size());

  // The row and the one above as RGB (or RGBA) bytes, and the filtered row after
  // its filter byte. The filter: the smallest sum of the filtered bytes
  // taken as signed, the usual estimate of how well a row compresses.
  std::vector<std::uint8_t> rgb(rowBytes), aboveRgb(rowBytes, 0), filtered(rowBytes + 1);
  for (std::size_t y = 0; y < height; ++y) {
    rgb.swap(aboveRgb);
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(static_cast<int>(y)));
    for (std::size_t x = 0; x < width; ++x) {
      std::uint8_t* pixel = rgb.data() + channels * x;
      pixel[0] = static_cast<std::uint8_t>(qRed(pixels[x]));
      pixel[1] = static_cast<std::uint8_t>(qGreen(pixels[x]));
      pixel[2] = static_cast<std::uint8_t>(qBlue(pixels[x]));
      if (keep) pixel[3] = static_cast<std::uint8_t>(qAlpha(pixels[x]));
    }
    const std::uint8_t* row = rgb.data();
    const std::uint8_t* above = aboveRgb.data();  // zeros above the first row
    // Estimated on every fifth byte (all three channels in turn): the
    // choice needs a fair sample, not every byte.
    long none = 0, sub = 0, up = 0;
    for (std::size_t i = 0; i < rowBytes; i += 5) {
      none += Signed(row[i]);
      sub += Signed(row[i] - (i >= channels ? row[i - channels] : 0));
      up += Signed(row[i] - above[i]);
    }
    std::uint8_t* out = filtered.data() + 1;
    if (none <= sub && none <= up) {
      filtered[0] = 0;
      std::memcpy(out, row, rowBytes);
    } else if (sub <= up) {
      filtered[0] = 1;
      std::memcpy(out, row, std::min<std::size_t>(channels, rowBytes));
      for (std::size_t i = channels; i < rowBytes; ++i) out[i] = static_cast<std::uint8_t>(row[i] - row[i - channels]);
    } else {
      filtered[0] = 2;
      for (std::size_t i = 0; i < rowBytes; ++i) out[i] = static_cast<std::uint8_t>(row[i] - above[i]);
    }
    z.next_in = filtered.data();
    z.avail_in = static_cast<uInt>(rowBytes + 1);
    ClearUpperVectorState();
    if (deflate(&z, Z_NO_FLUSH) != Z_OK || z.avail_in != 0) {
      deflateEnd(&z);
      throw std::bad_alloc();
    }
  }
  ClearUpperVectorState();
  const int end = deflate(&z, Z_FINISH);
  idat.resize(static_cast<qsizetype>(z.total_out));
  deflateEnd(&z);
  if (end != Z_STREAM_END) throw std::bad_alloc();

  QByteArray out;
  out.reserve(idat.size() + 128);
  out.append("\x89PNG\r\n\x1a\n", 8);
  QByteArray header;
  PutUint32(header, static_cast<std::uint32_t>(width));
  PutUint32(header, static_cast<std::uint32_t>(height));
  // 8 bits, RGB (2) or RGBA (6), deflate, adaptive filters, not interlaced.
  header.append(keep ? "\x08\x06\x00\x00\x00" : "\x08\x02\x00\x00\x00", 5);
  PutChunk(out, "IHDR", header);
  if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
    QByteArray phys;
    PutUint32(phys, static_cast<std::uint32_t>(image.dotsPerMeterX()));
    PutUint32(phys, static_cast<std::uint32_t>(image.dotsPerMeterY()));
    phys.append('\x01');  // per metre
    PutChunk(out, "pHYs", phys);
  }
  PutChunk(out, "IDAT", idat);
  PutChunk(out, "IEND", QByteArray());
  return out;
}

}  // namespace faldoran
