// PNG bytes written for speed read back as the picture they were made of.
#include "PngBytes.h"

#include <gtest/gtest.h>

#include <QColor>

namespace faldoran {
namespace {

TEST(PngBytes, ReadBackAsThePictureWithItsResolution) {
  struct Case {
    const char* what;
    int width, height;
    QImage::Format format;
  };
  for (const Case& c : {Case{"one pixel", 1, 1, QImage::Format_RGB32}, Case{"odd sizes", 37, 23, QImage::Format_RGB32},
                        Case{"alpha dropped", 16, 9, QImage::Format_ARGB32},
                        Case{"converted", 20, 11, QImage::Format_RGB888}}) {
    QImage image(c.width, c.height, c.format);
    // Flat rows, gradients and noise: every filter gets chosen somewhere.
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        const int noise = (x * 7919 + y * 104729) % 251;
        image.setPixelColor(x, y, y % 3 == 0 ? QColor(255, 255, 255) : QColor((x * 13) % 256, (y * 29) % 256, noise));
      }
    image.setDotsPerMeterX(11811);
    image.setDotsPerMeterY(5906);
    QImage back;
    ASSERT_TRUE(back.loadFromData(PngBytes(image), "PNG")) << c.what;
    EXPECT_EQ(back.size(), image.size()) << c.what;
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), image.convertToFormat(QImage::Format_RGB32)) << c.what;
    EXPECT_EQ(back.dotsPerMeterX(), 11811) << c.what;
    EXPECT_EQ(back.dotsPerMeterY(), 5906) << c.what;
  }
}

// Kept alpha: straight RGBA that reads back as the image, premultiplied
// sources (the figures' layers) included, transparent pixels too.
TEST(PngBytes, KeptAlphaReadsBackAsTheImage) {
  for (const QImage::Format format : {QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied}) {
    QImage image(29, 17, format);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const int alpha = (x + y) % 4 == 0 ? 0 : (x * 37 + y * 11) % 256;
        image.setPixelColor(x, y, QColor((x * 13) % 256, (y * 29) % 256, (x * y) % 256, alpha));
      }
    QImage back;
    const QByteArray bytes = PngBytes(image, PngAlpha::Keep);
    ASSERT_TRUE(back.loadFromData(bytes, "PNG")) << format;
    EXPECT_TRUE(back.hasAlphaChannel()) << format;
    EXPECT_EQ(back.convertToFormat(QImage::Format_ARGB32), image.convertToFormat(QImage::Format_ARGB32)) << format;
    // Dropped alpha is still the opaque colours.
    ASSERT_TRUE(back.loadFromData(PngBytes(image), "PNG"));
    EXPECT_FALSE(back.hasAlphaChannel());
  }
}

}  // namespace
}  // namespace faldoran
