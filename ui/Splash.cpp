#include "Splash.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include "AnalysisState.h"
#include "Sweep.h"
#include "SweepDrawing.h"
#include "controls/UiFonts.h"

namespace faldoran {

namespace {
constexpr int kWidth = 250;
constexpr int kHeight = 277;
constexpr int kPictureWidth = 119;
constexpr int kPictureHeight = 127;

const char* const kCredits[] = {
    QT_TRANSLATE_NOOP("TSplashForm", "Reactivación de planos de debilidad"),
    QT_TRANSLATE_NOOP("TSplashForm", "bajo un estado de esfuerzos conocido"),
    QT_TRANSLATE_NOOP("TSplashForm", "Red equiareal de polos,"),
    QT_TRANSLATE_NOOP("TSplashForm", "hemisferio inferior"),
    QT_TRANSLATE_NOOP("TSplashForm", "Versión Qt 6 de Faldoran 2.4"),
    QT_TRANSLATE_NOOP("TSplashForm", "Iniciando…"),
};
}  // namespace

QImage TSplashForm::NetPicture() {
  AnalysisState state;
  DefaultAnalysisState(state);
  SweepPicture net = RenderSweepPicture(state, SweepStep(false), kPictureWidth);
  QImage picture(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.drawImage(0, (kPictureHeight - kPictureWidth) / 2, net.picture);
  return picture;
}

TSplashForm::TSplashForm(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("SplashForm"));
  setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  setFixedSize(kWidth, kHeight);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);

  Label1 = new QLabel(QStringLiteral("Faldoran v. 2.4"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setFont(UiFont(19));
  Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label1->setGeometry(0, 2, kWidth, 22);

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setPixmap(QPixmap::fromImage(NetPicture()));
  Image1->setGeometry(65, 25, kPictureWidth, kPictureHeight);

  int y = 170;
  int n = 2;
  for (const char* line : kCredits) {
    auto* l = new QLabel(QCoreApplication::translate("TSplashForm", line), this);
    l->setObjectName(QStringLiteral("Label%1").arg(n++));
    l->setFont(UiFont(12));
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setGeometry(0, y, kWidth, 15);
    y += 18;
  }

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.center() - QPoint(kWidth / 2, kHeight / 2));
  }
}

}  // namespace faldoran
