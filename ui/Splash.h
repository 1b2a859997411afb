#pragma once
// The splash window shown while the program starts: a borderless window on
// top of all others, centred on the screen, with a shaded projection net,
// the program's name and version and credit lines.

#include <QLabel>
#include <QWidget>

namespace faldoran {

class TSplashForm : public QWidget {
  Q_OBJECT
 public:
  /// Builds the window (250 x 277, centred on the primary screen); not shown.
  explicit TSplashForm(QWidget* parent = nullptr);

  QLabel* Image1;  ///< the net picture, 119 x 127 at (65, 25)
  QLabel* Label1;  ///< "Faldoran v. 2.4"

  /// The splash picture: the net of the default analysis, 119 x 127.
  static QImage NetPicture();
};

}  // namespace faldoran
