// The net window: the grey decoder, the %Dmax text, the cursor read-out over
// marks, background, grid and outside the net, the stress labels of each
// regime and the layout of the surface.
#include <QCloseEvent>
#include <QMouseEvent>
#include <optional>

#include "AngleHelpers.h"
#include "Sweep.h"
#include "UiFixture.h"

namespace faldoran::test {
namespace {

TEST(GreyLevel, DecodesTheChannelsAsThePlatformReportsThem) {
  const struct {
    std::uint32_t colour;
    int level;
  } cases[] = {
      {0x000000, 0},         {0xFFFFFF, 255},      {GreyColor(128), 128}, {GreyColor(254), 254},
      {NetGridColour, -1},   {0xFFFFFFFF, -1},     {0x0000FF, 0},         // pure red: sum 255
      {kNetGreen, -1}, {0x030000, 3},        // sum 3, blue 3
  };
  for (const auto& c : cases) EXPECT_EQ(TEANetForm::GreyLevel(c.colour), c.level) << c.colour;
}

TEST(DmaxText, GivesTwoDecimalsInTheLocalesNotation) {
  const struct {
    int level;
    const char* c;
    const char* spanish;
  } cases[] = {{0, "%Dmax: 100.00", "%Dmax: 100,00"},
               {128, "%Dmax: 49.80", "%Dmax: 49,80"},
               {254, "%Dmax: 0.39", "%Dmax: 0,39"},
               {255, "%Dmax no definido", "%Dmax no definido"},
               {-1, "%Dmax no definido", "%Dmax no definido"}};
  for (const auto& c : cases) {
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(TEANetForm::DmaxText(c.level), QString::fromLatin1(c.c));
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    EXPECT_EQ(TEANetForm::DmaxText(c.level), QString::fromLatin1(c.spanish));
  }
  QLocale::setDefault(QLocale::c());
}

class NetFormTest : public StartedProgram {
 protected:
  static TMathImage& Surface() { return EANetForm->Surface(); }

  /// A pixel inside the net (world radius < 0.95, off the centre disc) of
  /// the given colour.
  static std::optional<QPoint> FindInside(std::uint32_t colour) {
    TMathImage& s = Surface();
    for (int row = 0; row < s.Height(); ++row)
      for (int col = 0; col < s.Width(); ++col) {
        const double r = Hypotenuse(s.PixelToWorldX(col), s.PixelToWorldY(row));
        if (r < 0.95 && r > 0.15 && s.Pixel(col, row) == colour) return QPoint(col, row);
      }
    return std::nullopt;
  }

  /// Moves the mouse over the surface's pixel.
  static void MoveTo(const QPoint& at) {
    QWidget* view = EANetForm->MathImage1;
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(view->mapToGlobal(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
  }

  static QString Panel(int i) { return EANetForm->StatusBar1->PanelText(i); }

  /// The attitude text that the read-out mark gives at a pixel.
  static QString Attitude(const QPoint& at) {
    TAxis probe(1, 0, 0, Square, EqualArea, 0xFFFFFF);
    probe.MoveTo(Surface(), Surface().PixelToWorldX(at.x()), Surface().PixelToWorldY(at.y()));
    return probe.AzimuthText() + "/" + probe.InclinationText();
  }
};

TEST_F(NetFormTest, ReadsOutMarksBackgroundAndGridInsideTheNet) {
  const struct {
    const char* what;
    std::uint32_t colour;
    const char* dmax;
  } cases[] = {{"black mark", 0x000000, "%Dmax: 100.00"},
               {"white background", 0xFFFFFF, "%Dmax no definido"},
               {"grid", NetGridColour, "%Dmax no definido"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<QPoint> at = FindInside(c.colour);
    ASSERT_TRUE(at.has_value());
    MoveTo(*at);
    EXPECT_FALSE(EANetForm->StatusBar1->SimplePanel());
    EXPECT_EQ(EANetForm->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(Panel(0), "Azimut/Inclinación:");
    EXPECT_EQ(Panel(1), Attitude(*at));
    EXPECT_EQ(Panel(2), QString::fromLatin1(c.dmax));
    EXPECT_EQ(Panel(3), "");
  }
}

TEST_F(NetFormTest, ReadsTheAttitudeOfThePlaneWhosePoleIsUnderTheCursor) {
  // Centre: vertical pole, horizontal plane dipping toward 270 by convention.
  MoveTo(QPoint(210, 210));
  EXPECT_EQ(Panel(1), "270/00");
  // North rim inside the net: a steep plane dipping south (180).
  MoveTo(QPoint(210, 40));
  EXPECT_EQ(Panel(1).left(4), "180/");
}

TEST_F(NetFormTest, UsesTheLocalesDecimalSeparator) {
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  const std::optional<QPoint> at = FindInside(0x000000);
  ASSERT_TRUE(at.has_value());
  MoveTo(*at);
  EXPECT_EQ(Panel(2), "%Dmax: 100,00");
}

TEST_F(NetFormTest, OutsideTheNetTheStatusBarIsBlank) {
  MoveTo(QPoint(210, 210));
  ASSERT_FALSE(EANetForm->StatusBar1->SimplePanel());
  for (const QPoint at : {QPoint(5, 5), QPoint(420, 210), QPoint(210, 0)}) {
    MoveTo(at);
    EXPECT_TRUE(EANetForm->StatusBar1->SimplePanel());
    EXPECT_EQ(EANetForm->StatusBar1->SimpleText(), "");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Panel(i), "");
    EXPECT_EQ(EANetForm->cursor().shape(), Qt::ArrowCursor);
  }
}

// Nothing could show the net window again: it refuses to close, whatever
// asks (a window manager's close box sends the same close event).
TEST_F(NetFormTest, TheWindowRefusesToClose) {
  EXPECT_FALSE(EANetForm->close());
  QCloseEvent fromWindowManager;
  QApplication::sendEvent(EANetForm, &fromWindowManager);
  EXPECT_FALSE(fromWindowManager.isAccepted());
  EXPECT_TRUE(EANetForm->isVisible());
  ASSERT_NE(EANetForm->ReadoutMark, nullptr);
  MoveTo(QPoint(210, 210));
  EXPECT_FALSE(EANetForm->StatusBar1->SimplePanel());
  EXPECT_TRUE(boxes.empty());
}

TEST_F(NetFormTest, NoReadOutAfterFormClose) {
  EANetForm->FormClose();
  EXPECT_EQ(EANetForm->ReadoutMark, nullptr);
  MoveTo(QPoint(210, 210));
  EXPECT_TRUE(EANetForm->StatusBar1->SimplePanel());
  EXPECT_TRUE(boxes.empty());
}

// The cell a label occupies: TextOut fills it with the brush, so its pixels
// depend only on the text.
struct Cell {
  QRect rect;
  QImage pixels;
};

Cell LabelCell(const QString& text, char where) {
  TMathImage& s = EANetForm->Surface();
  s.SetFont(EANetForm->dummyLabel3->font(), 0x008000);
  const int w = s.TextWidth(text), h = s.TextHeight(text);
  const int px0 = s.WorldToPixelX(0), py0 = s.WorldToPixelY(0);
  QPoint topLeft;
  switch (where) {
    case 'c': topLeft = QPoint(px0 - w / 2, py0 - h / 2); break;
    case 'e': topLeft = QPoint(s.WorldToPixelX(1) + w / 2, py0 - h / 2); break;
    default: topLeft = QPoint(px0 - w / 2, s.WorldToPixelY(1) - h - 3); break;
  }
  const QRect rect(topLeft, QSize(w, h));
  return {rect, s.Picture().copy(rect)};
}

bool HasGreen(const QImage& cell) {
  for (int y = 0; y < cell.height(); ++y)
    for (int x = 0; x < cell.width(); ++x)
      if ((cell.pixel(x, y) & 0xFFFFFF) == 0x008000) return true;
  return false;
}

TEST_F(NetFormTest, DrawsTheStressLabelsOfEachRegime) {
  // Texts at the centre, east and north for regimes 0, 1, 2.
  const char* const texts[3][3] = {{"σ1", "σ3", "σ2"}, {"σ2", "σ1", "σ3"}, {"σ3", "σ1", "σ2"}};
  std::map<QString, QImage> seen;
  for (int regime = 0; regime < 3; ++regime) {
    ParameterDlg->RadioGroup1->SetItemIndex(regime);
    QTest::mouseClick(ParameterDlg->btnIterateButton, Qt::LeftButton);
    for (int k = 0; k < 3; ++k) {
      const QString text = QString::fromUtf8(texts[regime][k]);
      const Cell cell = LabelCell(text, "cen"[k]);
      SCOPED_TRACE(text.toStdString() + " regime " + std::to_string(regime));
      EXPECT_TRUE(HasGreen(cell.pixels));
      // Only white and the label's green: no blended edge reads as a grey level.
      for (int y = 0; y < cell.pixels.height(); ++y)
        for (int x = 0; x < cell.pixels.width(); ++x) {
          const QRgb p = cell.pixels.pixel(x, y) & 0xFFFFFF;
          EXPECT_TRUE(p == 0xFFFFFF || p == 0x008000) << x << "," << y;
        }
      // The same text gives the same cell wherever it stands.
      const auto [it, fresh] = seen.emplace(text, cell.pixels);
      if (!fresh) {
        EXPECT_EQ(it->second, cell.pixels);
      }
    }
  }
  EXPECT_NE(seen.at("σ1"), seen.at("σ2"));
  EXPECT_NE(seen.at("σ2"), seen.at("σ3"));

  // No regime selected: the relaid net carries no labels.
  ParameterDlg->RadioGroup1->SetItemIndex(-1);
  EANetForm->FormResize();
  for (char where : {'c', 'e', 'n'}) EXPECT_FALSE(HasGreen(LabelCell("σ1", where).pixels));
}

TEST_F(NetFormTest, LayoutKeepsTheSurfaceSquareAndTheGaugeAboveItsFoot) {
  const struct {
    QSize client;
    int side;
  } cases[] = {{{434, 440}, 421}, {{300, 500}, 300}, {{400, 300}, 281}, {{319, 338}, 319}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.side);
    // The client area below the menu bar; the resize runs the layout.
    EANetForm->setFixedSize(c.client + QSize(0, EANetForm->MenuBarHeight()));
    EXPECT_EQ(Surface().Width(), c.side);
    EXPECT_EQ(Surface().Height(), c.side);
    EXPECT_EQ(EANetForm->MathImage1->size(), QSize(c.side, c.side));
    EXPECT_EQ(EANetForm->Gauge1->pos(), QPoint(7, c.side - 30));
    EXPECT_EQ(EANetForm->StatusBar1->geometry(), QRect(0, c.client.height() - 19, c.client.width(), 19));
    // The mapping follows the new size: the origin at (side - 1) / 2, rounded.
    EXPECT_LE(std::abs(Surface().WorldToPixelX(0) - (c.side - 1) * 0.5), 0.5);
    // The net is drawn again at the new size: going down a column just east
    // of the north-south diameter from below the north label, the first pixel
    // that is not white belongs to the primitive circle, at its north point.
    const int col = Surface().WorldToPixelX(0) + 3;
    int row = Surface().WorldToPixelY(1) - 2;
    while (row < c.side && Surface().Pixel(col, row) == 0xFFFFFF) ++row;
    EXPECT_EQ(Surface().Pixel(col, row), kNetGreen);
    EXPECT_LE(std::abs(row - Surface().WorldToPixelY(1)), 2);
  }
  EXPECT_EQ(MainForm->Net->Points.Count(), 2638);
  EXPECT_TRUE(MainForm->Net->Drawn);
}

// The window grows: the net, its marks and labels are drawn again at the
// new size (not a scaled bitmap), the read-out reads the new pixels, and
// the designed size gives the designed picture back exactly.
TEST_F(NetFormTest, AnEnlargedNetIsDrawnAtItsSizeAndShrinksBackToTheSamePicture) {
  const QImage designed = Surface().Picture().copy();
  const int bar = EANetForm->MenuBarHeight();
  ASSERT_EQ(EANetForm->size(), QSize(434, 440 + bar));
  EANetForm->resize(800, 819 + bar);
  ASSERT_EQ(Surface().Width(), 800);
  ASSERT_EQ(Surface().Height(), 800);
  EXPECT_EQ(EANetForm->MathImage1->size(), QSize(800, 800));
  EXPECT_EQ(EANetForm->StatusBar1->geometry(), QRect(0, 800, 800, 19));
  EXPECT_EQ(EANetForm->Gauge1->pos(), QPoint(7, 770));
  // The sweep's marks are plotted at the new size: black re-activated
  // marks lie inside the large net, the primitive circle at its rim.
  EXPECT_TRUE(FindInside(0x000000).has_value());
  const int col = Surface().WorldToPixelX(0) + 3;
  int row = Surface().WorldToPixelY(1) - 2;
  while (row < 800 && Surface().Pixel(col, row) == 0xFFFFFF) ++row;
  EXPECT_EQ(Surface().Pixel(col, row), kNetGreen);
  // Known orientations read back at their pixels of the large net.
  const struct {
    double x, y;
    const char* attitude;
  } known[] = {{0, 0.5, "180/41"}, {0, -0.5, "000/41"}, {0.5, 0, "270/41"}, {-0.5, 0, "090/41"}};
  for (const auto& k : known) {
    SCOPED_TRACE(k.attitude);
    MoveTo(QPoint(Surface().WorldToPixelX(k.x), Surface().WorldToPixelY(k.y)));
    EXPECT_EQ(Panel(0), "Azimut/Inclinación:");
    EXPECT_TRUE(Panel(1).startsWith(QLatin1String(k.attitude))) << Panel(1).toStdString();
  }
  EANetForm->resize(434, 440 + bar);
  ASSERT_EQ(Surface().Width(), 421);
  EXPECT_TRUE(Surface().Picture() == designed);
}

// Before the frame window exists a layout leaves the surface alone, moves
// the gauge and draws the labels on the empty surface.
TEST(NetFormBeforeFrameWindow, OnlyMovesTheGaugeAndDrawsLabels) {
  ASSERT_EQ(MainForm, nullptr);
  TParameterDlg dialog;
  ParameterDlg = &dialog;
  {
    TEANetForm net;
    EANetForm = &net;
    net.FormResize();
    EXPECT_EQ(net.Surface().Width(), 352);
    EXPECT_EQ(net.Surface().Height(), 339);
    EXPECT_EQ(net.Gauge1->pos(), QPoint(7, 309));
    // In the design's world frame (-1, -1)-(1, 1) only the centre label
    // falls on the surface; east and north lie beyond its edges.
    EXPECT_TRUE(HasGreen(LabelCell("σ1", 'c').pixels));
    EXPECT_FALSE(net.Surface().Picture().isNull());
    EANetForm = nullptr;
  }
  ParameterDlg = nullptr;
}

}  // namespace
}  // namespace faldoran::test
