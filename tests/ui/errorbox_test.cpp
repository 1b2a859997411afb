// The error box: its text, the handler guard of every event, and the point
// list's message box.
#include <QEvent>
#include <stdexcept>

#include "UiFixture.h"

namespace faldoran::test {
namespace {

TEST(ErrorBoxText, AppendsAFullStopAfterCharactersThatSortAfterIt) {
  const struct {
    const char* message;
    const char* shown;
  } cases[] = {{"División por cero", "División por cero."},
               {"Ya termina.", "Ya termina."},
               {"Index out of range (3)", "Index out of range (3)"},
               {"valor 5", "valor 5."},
               {"clave:", "clave:."},
               {"ruta/", "ruta/."},
               {"guion-", "guion-"},
               {"", ""}};
  for (const auto& c : cases)
    EXPECT_EQ(ErrorBoxText(QString::fromUtf8(c.message)), QString::fromUtf8(c.shown)) << c.message;
}

// An object whose event handler fails.
class Failing : public QObject {
 public:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) throw std::runtime_error("Fallo en el manejador");
    return QObject::event(e);
  }
};

TEST(ApplicationErrorHandler, ShowsAnExceptionEscapingAHandlerAndGoesOn) {
  std::vector<std::pair<QString, QString>> shown;
  BoxPresenter previous = SetBoxPresenter(
      [&](BoxKind kind, const QString& title, const QString& text) {
        EXPECT_EQ(kind, BoxKind::Error);
        shown.emplace_back(title, text);
      });
  TFaldoranApplication::SetTitle("FaldoranW");
  Failing failing;
  QEvent user(QEvent::User);
  QApplication::sendEvent(&failing, &user);
  QApplication::sendEvent(&failing, &user);
  SetBoxPresenter(std::move(previous));
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].first, "FaldoranW");
  EXPECT_EQ(shown[0].second, "Fallo en el manejador.");
}

TEST(ApplicationErrorHandler, RunGuardedCatchesEveryException) {
  std::vector<QString> shown;
  BoxPresenter previous =
      SetBoxPresenter([&](BoxKind, const QString&, const QString& text) { shown.push_back(text); });
  RunGuarded([] { throw std::out_of_range("fuera de rango"); });
  RunGuarded([] { throw 42; });
  bool ran = false;
  RunGuarded([&] { ran = true; });
  SetBoxPresenter(std::move(previous));
  EXPECT_TRUE(ran);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], "fuera de rango.");
  EXPECT_EQ(shown[1], "Error desconocido.");
}

using PointListMessage = StartedProgram;

TEST_F(PointListMessage, ShowsInAMessageBox) {
  TPointList& points = MainForm->Net->Points;
  const int count = points.Count();
  EXPECT_EQ(points.GetPoint(0), nullptr);
  EXPECT_EQ(points.GetPoint(count + 1), nullptr);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].kind, BoxKind::Message);
  EXPECT_EQ(boxes[0].title, "FaldoranW");
  EXPECT_EQ(boxes[0].text, "Index out of range (0)TPointList.GetPoint");
  EXPECT_EQ(boxes[1].text, QString("Index out of range (%1)TPointList.GetPoint").arg(count + 1));
  EXPECT_EQ(points.Count(), count);
}

}  // namespace
}  // namespace faldoran::test
