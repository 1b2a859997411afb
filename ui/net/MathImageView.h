#pragma once
// The on-screen face of a plotting surface: a widget that holds a TMathImage,
// shows its picture at the surface's size and reports mouse moves with the
// pixel column and row under the cursor.

#include <QWidget>
#include <functional>
#include <vector>

#include "MathImage.h"

namespace faldoran {

class TMathImageView : public QWidget {
  Q_OBJECT
 public:
  /// A view of a new surface of `width` x `height` pixels (each >= 1).
  TMathImageView(int width, int height, QWidget* parent);
  ~TMathImageView() override;

  TMathImage& Surface() { return surface_; }
  const TMathImage& Surface() const { return surface_; }

  /// Sets the surface's width, then its height, and fits the widget to it.
  void SetSurfaceSize(int width, int height);

  /// Receives every mouse move: the modifiers, the pixel column and row.
  using MouseMoveHandler = std::function<void(Qt::KeyboardModifiers, int, int)>;
  void SetMouseMoveHandler(MouseMoveHandler handler) { onMouseMove_ = std::move(handler); }
  /// Receives every left-button press: the modifiers, the pixel column and row.
  void SetMousePressHandler(MouseMoveHandler handler) { onMousePress_ = std::move(handler); }
  /// A ring drawn over the picture on screen only (never into the
  /// surface's bitmap): an empty rectangle draws none.
  void SetHighlight(const QRect& ring);
  QRect Highlight() const { return highlight_; }
  /// Crosses drawn over the picture on screen only, at these pixels (the
  /// orientations pointed at on the Mohr diagram); empty: none.
  void SetMarkers(const std::vector<QPoint>& centres);
  const std::vector<QPoint>& Markers() const { return markers_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  TMathImage surface_;
  MouseMoveHandler onMouseMove_;
  MouseMoveHandler onMousePress_;
  QRect highlight_;
  std::vector<QPoint> markers_;
};

}  // namespace faldoran
