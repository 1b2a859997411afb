#include "DrawingThreads.h"

#include <QSemaphore>
#include <QThreadPool>
#include <stdexcept>

#include "ParallelRuns.h"

namespace faldoran {

void FitDrawingThreads() {
  const ThreadBudget& budget = FitThreadsToSystem();
  if (!budget.limited) return;
  QThreadPool* pool = QThreadPool::globalInstance();
  pool->setExpiryTimeout(-1);
  pool->setMaxThreadCount(1);
  QSemaphore started;
  if (budget.drawingThreads >= 1) pool->start([&started] { started.release(); });
  if (budget.drawingThreads < 1 || !started.tryAcquire(1, 10000))
    throw std::runtime_error("no se puede iniciar el hilo de dibujo: el sistema no admite más hilos (límite de procesos)");
}

}  // namespace faldoran
