// The annotated picture: its size and layout on a surface of another colour
// (so every white text cell and every black glyph shows), the caption
// values, and the BMP file whatever the name's extension.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>
#include <QImage>

#include <stdexcept>

#include "AnnotatedPicture.h"
#include "DefaultState.h"
#include "SaveFaults.h"
#include "TempFolder.h"

namespace faldoran {
namespace {

using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

// pixel() on an RGB32 image returns an opaque alpha, so each constant carries 0xFF in its top byte
// to compare equal.
constexpr QRgb kSurfaceGrey = 0xFFC0C0C0;
constexpr QRgb kMarker = 0xFFFF0000;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

using test::Defaults;

// The one marker pixel shows whether the surface is copied without shift or scaling. It needs a
// side above 300, so the test over smaller sides fills its own surface.
QImage GreySurface(int side) {
  QImage surface(side, side, QImage::Format_RGB32);
  surface.fill(kSurfaceGrey);
  surface.setPixel(300, 300, kMarker);
  return surface;
}

// Only an exact colour match counts; a blended shade at a glyph's edge is neither kBlack nor
// kWhite.
bool RowHas(const QImage& image, int row, QRgb colour) {
  for (int x = 0; x < image.width(); ++x)
    if (image.pixel(x, row) == colour) return true;
  return false;
}

// Ten significant digits cap the text before the two decimals do: 123456789.125 has nine digits
// before the point, so one decimal survives, 123456789.1, and a zero pads it to two places. Halves
// round away from zero, as 0.125 and -0.125 show, both being exact in binary.
TEST(FormatCaptionValue, FixedWithTwoDecimalsUpToTenDigits) {
  const struct {
    Real value;
    const char* separator;
    const char* text;
  } cases[] = {
      {0.6L, ".", "0.60"},
      {0.6L, ",", "0,60"},
      {2650, ",", "2650,00"},
      {10000, ".", "10000.00"},
      {40000000 * 1e-6L, ".", "40.00"},
      {0.0001L * 1e-6L, ".", "0.00"},
      {0, ".", "0.00"},
      {-0.4L, ".", "-0.40"},
      {-0.001L, ".", "0.00"},      // rounds to zero: no sign
      {0.125L, ".", "0.13"},       // an exact half rounds up
      {-0.125L, ".", "-0.13"},
      {0.005L, ".", "0.00"},       // 0.005L lies just below 0.005
      {9.999L, ".", "10.00"},
      {12345678.125L, ".", "12345678.13"},
      {123456789.125L, ".", "123456789.10"},  // ten significant digits
      {9999999999.4L, ".", "9999999999.00"},
      {12345678901.0L, ".", "1.23456789E10"},  // eleven digits: exponent notation
      {1.5e12L, ",", "1,5E12"},
      {-2e15L, ".", "-2E15"},
      {1e300L, ".", "1E300"},
      {std::numeric_limits<Real>::quiet_NaN(), ".", "NAN"},
      {-std::numeric_limits<Real>::infinity(), ".", "-INF"},
  };
  // The cast to double only shapes the failure message; the formatter gets the full Real.
  for (const auto& c : cases)
    EXPECT_EQ(FormatCaptionValue(c.value, QString::fromLatin1(c.separator)).toStdString(), c.text)
        << static_cast<double>(c.value);
}

// Cohesions are held in Pa and shown in MPa, so the default plane cohesion of 0.0001 Pa appears as
// 0.00.
TEST(CaptionLines, LabelsAndDefaultValues) {
  const QStringList lines = CaptionLines(Defaults(), QStringLiteral("."));
  const char* const expected[] = {
      "Coeficiente de fricción (roca intacta): 0.60",
      "Coeficiente de fricción (planos de anisotropía): 0.60",
      "Densidad (kg/m3): 2650.00",
      "Factor de presión en poros (roca intacta): 0.40",
      "Factor de presión en poros (planos de anisotropía): 0.40",
      "Profundidad (metros): 10000.00",
      "Cohesión (roca intacta, MPa): 40.00",
      "Cohesión (planos de anisotropía, MPa): 0.00",
      "Factor de forma del elipsoide: 0.50",
  };
  // Must stop the test on a mismatch, since the loop below indexes nine lines.
  ASSERT_EQ(lines.size(), 9);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(lines[i], QString::fromUtf8(expected[i]));
  EXPECT_TRUE(CaptionLines(Defaults(), QStringLiteral(","))[2].endsWith(QStringLiteral(": 2650,00")));
}

// GoogleTest builds a new fixture for each test, so each gets its own picture. Members initialise
// in declaration order: h_ reads metrics_ and must stay after it.
class PictureTest : public ::testing::Test {
 protected:
  const QImage picture_ = BuildAnnotatedPicture(GreySurface(421), Defaults(), QStringLiteral("."));
  const QFontMetrics metrics_{CaptionFont()};
  const int h_ = metrics_.height();
};

// A surface of side 421 fills rows 0 to 420, so row 421 is the first added one and row 520 the
// last.
TEST_F(PictureTest, IsTheSurfaceWithAHundredWhiteRowsBelow) {
  EXPECT_EQ(picture_.width(), 421);
  EXPECT_EQ(picture_.height(), 521);
  EXPECT_EQ(picture_.pixel(300, 300), kMarker);
  EXPECT_EQ(picture_.pixel(200, 200), kSurfaceGrey);
  EXPECT_EQ(picture_.pixel(420, 520), kWhite);
  EXPECT_EQ(picture_.pixel(420, 421), kWhite);
}

TEST_F(PictureTest, WritesTheTitleAtFiveFive) {
  EXPECT_EQ(picture_.pixel(5, 5), kWhite);  // the text cell's corner
  EXPECT_EQ(picture_.pixel(4, 5), kSurfaceGrey);
  EXPECT_EQ(picture_.pixel(5, 4), kSurfaceGrey);
  bool black = false;
  for (int y = 5; y < 5 + h_; ++y) black = black || RowHas(picture_, y, kBlack);
  EXPECT_TRUE(black);
}

// Line k, counted from 0, owns rows 400 + k * h to 400 + (k + 1) * h - 1. With h = 13 the third
// line has rows 426 to 438.
TEST_F(PictureTest, CaptionsStartAtRow400OneTextHeightApart) {
  ASSERT_GE(h_, 11);  // an 8-point interface font's cell
  ASSERT_LE(h_, 14);
  // The first caption's white cell covers the grey net area from row 400.
  const int width = metrics_.horizontalAdvance(CaptionLines(Defaults(), QStringLiteral("."))[0]);
  // The five pixels pin the cell's top, left and right edges. They can show grey beside the cell
  // because rows 400 to 420 still belong to the surface.
  EXPECT_EQ(picture_.pixel(kCaptionLeft, 399), kSurfaceGrey);
  EXPECT_EQ(picture_.pixel(kCaptionLeft, 400), kWhite);
  EXPECT_EQ(picture_.pixel(kCaptionLeft - 1, 400), kSurfaceGrey);
  EXPECT_EQ(picture_.pixel(kCaptionLeft + width - 1, 400), kWhite);
  EXPECT_EQ(picture_.pixel(kCaptionLeft + width, 400), kSurfaceGrey);
  // The title's glyphs end far above row 380, so black here could only come from a caption drawn
  // too high.
  for (int y = 380; y < 400; ++y) EXPECT_FALSE(RowHas(picture_, y, kBlack)) << y;
  // Each of the nine lines puts glyphs into its own band of h rows.
  for (int line = 0; line < 9; ++line) {
    bool black = false;
    for (int y = 400 + line * h_; y < 400 + (line + 1) * h_; ++y) black = black || RowHas(picture_, y, kBlack);
    EXPECT_TRUE(black) << "line " << line + 1;
  }
  for (int y = 400 + 9 * h_; y < picture_.height(); ++y) EXPECT_FALSE(RowHas(picture_, y, kBlack)) << y;
}

// At every side N the picture is N x (N + 100) and the captions start at
// row N - 21, just below the primitive circle, so all nine lines fit.
TEST(BuildAnnotatedPicture, PutsTheCaptionsJustBelowTheNetAtEverySize) {
  const int h = QFontMetrics(CaptionFont()).height();
  // Side 16 is the limit case: 16 - 21 would be -5, and the top is held at 0.
  const struct {
    int side;
    int top;
  } cases[] = {{421, 400}, {1200, 1179}, {300, 279}, {100, 79}, {16, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.side);
    QImage surface(c.side, c.side, QImage::Format_RGB32);
    surface.fill(kSurfaceGrey);
    const QImage picture = BuildAnnotatedPicture(surface, Defaults(), QStringLiteral("."));
    ASSERT_EQ(picture.size(), QSize(c.side, c.side + 100));
    EXPECT_EQ(CaptionTop(c.side), c.top);
    EXPECT_EQ(picture.pixel(kCaptionLeft, c.top), kWhite);
    // The title's cell takes rows 5 to 4 + h, so the row above the captions is surely grey only
    // when they start below it. With top 0 there is no row above to read.
    if (c.top > 5 + h) {
      EXPECT_EQ(picture.pixel(kCaptionLeft, c.top - 1), kSurfaceGrey);
    }
    for (int line = 0; line < 9; ++line) {
      bool black = false;
      for (int y = c.top + line * h; y < c.top + (line + 1) * h; ++y) black = black || RowHas(picture, y, kBlack);
      EXPECT_TRUE(black) << "line " << line + 1;
    }
    for (int y = c.top + 9 * h; y < picture.height(); ++y) EXPECT_FALSE(RowHas(picture, y, kBlack)) << y;
  }
}

TEST(BuildAnnotatedPicture, NeedsASurfacePicture) {
  EXPECT_THROW(BuildAnnotatedPicture(QImage(), Defaults(), QStringLiteral(".")), std::invalid_argument);
}

// Both formats are lossless, so the pixels must match exactly. QImage's == also compares formats,
// and a decoder may choose another one, hence the conversion to RGB32.
TEST_F(PictureTest, EncodesBmpAndPngThatDecodeToTheSamePixels) {
  const struct {
    QByteArray bytes;
    QByteArray magic;
    const char* format;
  } cases[] = {
      {EncodeBmp(picture_), QByteArrayLiteral("BM"), "BMP"},
      {EncodePng(picture_), QByteArrayLiteral("\x89PNG"), "PNG"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(c.bytes.startsWith(c.magic)) << c.format;
    EXPECT_EQ(QImage::fromData(c.bytes, c.format).convertToFormat(QImage::Format_RGB32), picture_) << c.format;
  }
}

// The decoder is told "BMP" outright, so neither the name nor a guess at the content decides the
// result.
TEST_F(PictureTest, SavesABmpWhateverTheExtension) {
  TempFolder folder;
  for (const char* name : {"red.wmf", "red.ico", "red.bmp", "red"}) {
    const std::string path = folder.File(name);
    SaveAnnotatedPicture(QString::fromStdString(path), picture_);
    const QByteArray bytes = QByteArray::fromStdString(ReadFile(path));
    EXPECT_TRUE(bytes.startsWith("BM")) << name;
    EXPECT_EQ(QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32), picture_) << name;
  }
}

// The folder "falta" is never made, so creation itself fails. The empty listing at the end proves
// that neither it nor a temporary file was left behind.
TEST_F(PictureTest, ReportsAFileThatCannotBeCreated) {
  TempFolder folder;
  const QString path = QString::fromStdString(folder.File("falta/red.bmp"));
  try {
    SaveAnnotatedPicture(path, picture_);
    FAIL() << "saved";
  } catch (const EFCreateError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create file " + path.toStdString());
  }
  EXPECT_TRUE(folder.Names().empty());
}

// The picture has 421 x 521 = 219341 pixels, far more than 1000 bytes can hold, so the write fails
// partway. DiskFullMessage itself checks the old content and the folder, and catches only the
// named error type.
TEST_F(PictureTest, AFailedWriteLeavesTheOldFile) {
  const auto save = [this](const std::string& path) { SaveAnnotatedPicture(QString::fromStdString(path), picture_); };
  EXPECT_EQ(testing::DiskFullMessage<EWriteError>(save, 1000), "Stream write error");
}

}  // namespace
}  // namespace faldoran
