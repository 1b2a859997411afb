// The annotated picture ("Guardar imagen") with measured planes: their
// symbols are in it while planes are loaded, and once they are removed the
// picture is the one without planes byte for byte.

#include "AnnotatedPicture.h"
#include "FileCommandFixture.h"
#include "PlaneSymbols.h"

namespace faldoran::test {
namespace {

using PlanesPicture = FileCommandTest;

int PlaneColourPixels(const QImage& picture) {
  int n = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb p = picture.pixel(x, y) & 0xFFFFFF;
      if (p == (TMathImage::ToQRgb(kPlaneStableColour) & 0xFFFFFF) ||
          p == (TMathImage::ToQRgb(kPlaneReactivatedColour) & 0xFFFFFF))
        ++n;
    }
  return n;
}

TEST_F(PlanesPicture, ThePlanesAreInThePictureWhileLoadedAndLeaveNoTrace) {
  const auto save = [this](const char* name) {
    answer = Path(name);
    Click(ParameterDlg->sbSaveImage);
    return ReadBytes(Path(name));
  };
  const QByteArray none = save("none.bmp");
  ASSERT_TRUE(none.startsWith("BM"));
  EXPECT_EQ(PlaneColourPixels(QImage::fromData(none, "BMP")), 0);

  WriteBytes(Path("planes.csv"), "dip_direction,dip\n90,60\n0,10\n45,80\n");
  answer = Path("planes.csv");
  EANetForm->OpenPlanesAction->trigger();
  ASSERT_TRUE(MainForm->MeasuredPlanes.Loaded());
  const QByteArray with = save("planes.bmp");
  const QImage picture = QImage::fromData(with, "BMP");
  // Every symbol's pixels of the net are in the picture, where the net has them.
  const QImage& net = EANetForm->Surface().Picture();
  EXPECT_GT(PlaneColourPixels(net), 0);
  EXPECT_EQ(PlaneColourPixels(picture), PlaneColourPixels(net));
  int moved = 0;
  for (int y = 0; y < net.height(); ++y)
    for (int x = 0; x < net.width(); ++x) {
      const QRgb p = net.pixel(x, y) & 0xFFFFFF;
      const bool symbol = p == (TMathImage::ToQRgb(kPlaneStableColour) & 0xFFFFFF) ||
                          p == (TMathImage::ToQRgb(kPlaneReactivatedColour) & 0xFFFFFF);
      if (symbol && (picture.pixel(x, y) & 0xFFFFFF) != p) ++moved;
    }
  EXPECT_EQ(moved, 0);
  // The captions stay those of the parameters.
  EXPECT_EQ(with.size(), none.size());

  EANetForm->ClearPlanesAction->trigger();
  EXPECT_EQ(save("again.bmp"), none);
  EXPECT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
}

}  // namespace
}  // namespace faldoran::test
