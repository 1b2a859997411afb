#include "help/HelpViewer.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <algorithm>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "help/HelpTopics.h"
#include "controls/UiFonts.h"

namespace faldoran {

namespace {

HelpPresenter& Presenter() {
  static HelpPresenter presenter;
  return presenter;
}

// The help window: one for the whole run, made on first use. It shows one
// topic and shows it again in the new language when the language changes.
class THelpWindow : public QDialog {
 public:
  THelpWindow() : QDialog(nullptr, Qt::Window | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("HelpWindow"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setFont(UiFont(13));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(460, 520);
  }

  void ShowTopic(int context) {
    context_ = context;
    setWindowTitle(QCoreApplication::translate("HelpViewer", "Ayuda de Faldoran"));
    browser_->setHtml(HelpTopicHtml(context));
  }

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::LanguageChange && context_ != 0) ShowTopic(context_);
    QDialog::changeEvent(event);
  }

 private:
  QTextBrowser* browser_;
  int context_ = 0;
};

THelpWindow* HelpWindow() {
  static QPointer<THelpWindow> window;
  if (!window) window = new THelpWindow();
  return window;
}

// A help pop-up: a framed text window with its top-left corner at the
// requested point, moved left or up only as far as it must to stay on the
// screen; it closes at the next click or key.
class THelpPopup : public QLabel {
 public:
  THelpPopup() : QLabel(nullptr, Qt::Popup | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("HelpPopup"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setFrameShape(QFrame::Box);
    setMargin(6);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setFont(UiFont(13));
  }

  void ShowAt(const QString& html, const QPoint& at) {
    setText(html);
    constexpr int kWidth = 320;
    resize(kWidth, heightForWidth(kWidth));
    const QScreen* screen = QGuiApplication::screenAt(at);
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    QPoint corner = at;
    if (corner.x() + width() > area.right() + 1) corner.setX(area.right() + 1 - width());
    if (corner.y() + height() > area.bottom() + 1) corner.setY(area.bottom() + 1 - height());
    corner.setX(std::max(corner.x(), area.left()));
    corner.setY(std::max(corner.y(), area.top()));
    move(corner);
    show();
  }

 protected:
  void mousePressEvent(QMouseEvent*) override { close(); }
  void keyPressEvent(QKeyEvent*) override { close(); }
};

void DefaultPresenter(const HelpRequest& r) {
  if (r.popup) {
    static QPointer<THelpPopup> open;
    if (open) open->close();
    open = new THelpPopup();
    open->ShowAt(HelpPopupHtml(r.context), r.at);
    return;
  }
  THelpWindow* window = HelpWindow();
  window->ShowTopic(r.context);
  window->show();
  window->raise();
  window->activateWindow();
}

void Present(const HelpRequest& r) {
  if (Presenter()) {
    Presenter()(r);
  } else {
    DefaultPresenter(r);
  }
}

}  // namespace

HelpPresenter SetHelpPresenter(HelpPresenter presenter) {
  HelpPresenter previous = std::move(Presenter());
  Presenter() = std::move(presenter);
  return previous;
}

void ShowHelpTopic(int context) { Present({context, false, QPoint()}); }

void ShowHelpPopup(int context, const QPoint& at) { Present({context, true, at}); }

}  // namespace faldoran
