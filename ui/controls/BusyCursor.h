#pragma once
// The hourglass while a handler works: the application-wide override cursor
// is set for the lifetime of the object and restored however the scope ends,
// also when an exception leaves it.

#include <QCursor>
#include <QGuiApplication>

namespace faldoran {

class TBusyCursor {
 public:
  TBusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
  ~TBusyCursor() { QGuiApplication::restoreOverrideCursor(); }
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;
};

}  // namespace faldoran
