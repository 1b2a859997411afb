// The picture button of the dialog, driven through the real handler with
// the save dialog answered by the test: the BMP file it writes, what the
// picture holds, cancelling, failures and the locale's decimal separator.
#include <QFontMetrics>
#include <vector>

#include "AnnotatedPicture.h"
#include "FileCommandFixture.h"
#include "controls/UserLocale.h"

namespace faldoran::test {
namespace {

using PictureCommand = FileCommandTest;

// The cells in which the picture's texts are written: "Faldoran!" at (5, 5)
// and the caption lines from row 400 down, one text height apart. A glyph
// may reach a pixel past its advance.
std::vector<QRect> TextCells(const AnalysisState& state, const QString& separator) {
  const QFontMetrics metrics(CaptionFont());
  const int h = metrics.height();
  std::vector<QRect> cells{{5, 5, metrics.horizontalAdvance(QStringLiteral("Faldoran!")) + 1, h}};
  int y = kCaptionTop;
  for (const QString& line : CaptionLines(state, separator)) {
    cells.emplace_back(kCaptionLeft, y, metrics.horizontalAdvance(line) + 1, h);
    y += h;
  }
  return cells;
}

bool InAnyCell(const std::vector<QRect>& cells, int x, int y) {
  for (const QRect& r : cells)
    if (r.contains(x, y)) return true;
  return false;
}

TEST_F(PictureCommand, SavesTheAnnotatedNetAsABitmapWhateverTheExtension) {
  const QImage surface = EANetForm->Surface().Picture();
  ASSERT_EQ(surface.size(), QSize(421, 421));
  const std::vector<QRect> cells = TextCells(State(), ".");

  for (const char* name : {"red.wmf", "red.ico", "red.bmp", "red"}) {
    SCOPED_TRACE(name);
    dialogs.clear();
    answer = Path(name);
    Click(ParameterDlg->sbSaveImage);
    ASSERT_TRUE(boxes.empty()) << boxes[0].text.toStdString();
    const QByteArray bytes = ReadBytes(Path(name));
    EXPECT_TRUE(bytes.startsWith("BM"));
    const QImage saved = QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(saved.size(), QSize(421, 521));
    // The dialog previewed the very picture that was saved.
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(bytes, EncodeBmp(dialogs[0].preview));

    int textPixels = 0;
    int titlePixels = 0;
    int stray = 0;
    for (int y = 0; y < saved.height(); ++y) {
      for (int x = 0; x < saved.width(); ++x) {
        const QRgb expected = y < surface.height() ? surface.pixel(x, y) : qRgb(255, 255, 255);
        if (saved.pixel(x, y) == expected) continue;
        if (cells[0].contains(x, y)) ++titlePixels;
        if (InAnyCell(cells, x, y)) {
          ++textPixels;
        } else {
          ++stray;
        }
      }
    }
    EXPECT_EQ(stray, 0);
    EXPECT_GT(textPixels, 500);
    EXPECT_GT(titlePixels, 20);  // "Faldoran!" over the net's white corner
  }
  EXPECT_EQ(Names(), QStringList({"red", "red.bmp", "red.ico", "red.wmf"}));
  EXPECT_TRUE(InComputedState());
}

// A name ending in ".png" (any case) gets a PNG of the same picture; the
// other names stay BMP (above).
TEST_F(PictureCommand, SavesAPngForANameEndingInPng) {
  for (const char* name : {"red.png", "RED.PNG"}) {
    SCOPED_TRACE(name);
    dialogs.clear();
    answer = Path(name);
    Click(ParameterDlg->sbSaveImage);
    ASSERT_TRUE(boxes.empty()) << boxes[0].text.toStdString();
    const QByteArray bytes = ReadBytes(Path(name));
    EXPECT_TRUE(bytes.startsWith("\x89PNG\r\n\x1a\n"));
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(bytes, EncodePng(dialogs[0].preview));
    const QImage saved = QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(saved, dialogs[0].preview.convertToFormat(QImage::Format_RGB32));
  }
  EXPECT_TRUE(InComputedState());
}

TEST_F(PictureCommand, CancellingWritesNothing) {
  answer.reset();
  const QImage net = EANetForm->Surface().Picture();
  Click(ParameterDlg->sbSaveImage);
  EXPECT_EQ(dialogs.size(), 1u);
  EXPECT_TRUE(Names().isEmpty());
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(EANetForm->Surface().Picture(), net);
  EXPECT_TRUE(InComputedState());
}

TEST_F(PictureCommand, AFailedSaveShowsTheErrorAndLeavesAnOldFileAsItWas) {
  EXPECT_EQ(SaveIntoMissingFolder(ParameterDlg->sbSaveImage, "red.bmp"),
            "Cannot create file " + Path("no_existe/red.bmp") + ".");
  EXPECT_EQ(SaveOverFileOnFullDisk(ParameterDlg->sbSaveImage, "vieja.bmp"), "Stream write error.");
}

// The captions follow the user's locale; the parameter file keeps the point.
TEST_F(PictureCommand, CaptionsUseTheLocalesSeparatorAndTheParameterFileThePoint) {
  EXPECT_EQ(UserDecimalSeparator(), ".");
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  ASSERT_EQ(UserDecimalSeparator(), ",");
  const QImage surface = EANetForm->Surface().Picture();
  EXPECT_TRUE(CaptionLines(State(), ",").front().endsWith("0,60"));

  answer = Path("coma.bmp");
  Click(ParameterDlg->sbSaveImage);
  const QByteArray picture = ReadBytes(Path("coma.bmp"));
  EXPECT_EQ(picture, EncodeBmp(BuildAnnotatedPicture(surface, State(), ",")));
  EXPECT_NE(picture, EncodeBmp(BuildAnnotatedPicture(surface, State(), ".")));

  answer = Path("punto.fdr");
  Click(ParameterDlg->sbSaveFile);
  const QByteArray file = ReadBytes(Path("punto.fdr"));
  EXPECT_TRUE(file.startsWith(" 6.00000000000000E-0001\r\n 6.00000000000000E-0001\r\n"));
  EXPECT_FALSE(file.contains(','));
  EXPECT_TRUE(boxes.empty());
}

}  // namespace
}  // namespace faldoran::test
