#pragma once
// A status bar of fixed-width panels, each with its own text and alignment,
// and a simple-panel mode in which one text (empty by default) replaces the
// panels.

#include <QString>
#include <QVector>
#include <QWidget>

namespace faldoran {

class TStatusBar : public QWidget {
  Q_OBJECT
 public:
  struct Panel {
    int width;                 ///< pixels
    Qt::Alignment alignment;   ///< Qt::AlignLeft or Qt::AlignRight
    QString text;
  };

  explicit TStatusBar(QWidget* parent);

  /// Appends a panel of `width` pixels.
  void AddPanel(int width, Qt::Alignment alignment);
  int PanelCount() const { return static_cast<int>(panels_.size()); }
  /// Text of panel `i` (0-based; std::out_of_range beyond the panels).
  QString PanelText(int i) const;
  void SetPanelText(int i, const QString& text);
  int PanelWidth(int i) const;
  Qt::Alignment PanelAlignment(int i) const;

  bool SimplePanel() const { return simple_; }
  void SetSimplePanel(bool simple);
  QString SimpleText() const { return simpleText_; }
  void SetSimpleText(const QString& text);
  /// The simple text as drawn: whole when it fits, else cut with "…" at
  /// the end, and then the bar's tooltip holds it whole.
  QString ShownSimpleText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  const Panel& At(int i) const;
  void UpdateToolTip();

  QVector<Panel> panels_;
  bool simple_ = true;
  QString simpleText_;
};

}  // namespace faldoran
