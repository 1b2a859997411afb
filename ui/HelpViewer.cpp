#include "HelpViewer.h"

#include <QDialog>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWhatsThis>

#include "HelpTopics.h"
#include "UiFonts.h"

namespace faldoran {

namespace {

HelpPresenter& Presenter() {
  static HelpPresenter presenter;
  return presenter;
}

// One help window for the whole run, made on first use.
QDialog* HelpWindow() {
  static QPointer<QDialog> window;
  if (!window) {
    window = new QDialog(nullptr, Qt::Window | Qt::WindowCloseButtonHint);
    window->setObjectName(QStringLiteral("HelpWindow"));
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->setWindowTitle(QStringLiteral("Ayuda de Faldoran"));
    auto* browser = new QTextBrowser(window);
    browser->setObjectName(QStringLiteral("HelpBrowser"));
    browser->setFont(UiFont(13));
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    window->resize(460, 520);
  }
  return window;
}

void DefaultPresenter(const HelpRequest& r) {
  if (r.popup) {
    QWhatsThis::showText(r.at, HelpPopupHtml(r.context));
    return;
  }
  QDialog* window = HelpWindow();
  window->findChild<QTextBrowser*>()->setHtml(HelpTopicHtml(r.context));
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
