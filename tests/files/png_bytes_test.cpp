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

}  // namespace
}  // namespace faldoran
