#pragma once
// A long call of the module run so that Ctrl-C stops it and `progress`
// hears of it: the work runs without the GIL on a thread of its own while
// the calling thread checks Python's signals and reports progress.

#include <pybind11/pybind11.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "FloatFaults.h"
#include "ParallelRuns.h"

namespace faldoran::python {

namespace py = pybind11;

// Runs `work(control)` without the GIL on a thread of its own while this
// thread checks Python's signals every 50 ms, so that Ctrl-C stops a long
// call: a signal whose handler raises (KeyboardInterrupt) cancels the runs
// through control.cancel (they stop before their next run, well within a
// fifth of a second), waits for them and raises the handler's exception.
// The work's own exceptions come out as they are.
template <class Work>
inline void RunInterruptibly(faldoran::RunControl& control, Work&& work, const py::object& progress = py::none()) {
  std::atomic<bool> cancel{false};
  control.cancel = &cancel;
  // The runs report (done, total) from their threads; this thread hands the
  // last report to `progress` (under the GIL) as it checks the signals.
  std::atomic<long> done{0}, total{0};
  const bool reporting = !progress.is_none();
  if (reporting)
    control.progress = [&](long d, long t) {
      total = t;
      done = d;
    };
  long reported = -1;
  std::optional<py::error_already_set> callbackFailure;
  std::exception_ptr failure;
  bool interrupted = false;
  const auto report = [&] {
    const long d = done, t = total;
    if (!reporting || d == reported || t == 0 || callbackFailure) return;
    reported = d;
    try {
      progress(d, t);
    } catch (py::error_already_set& e) {
      callbackFailure = std::move(e);
      cancel = true;
    }
  };
  {
    py::gil_scoped_release release;
    std::mutex mutex;
    std::condition_variable finished;
    bool ended = false;
    std::thread worker([&] {
      faldoran::SetFloatingPointEnvironment();
      try {
        work(control);
      } catch (...) {
        failure = std::current_exception();
      }
      std::lock_guard<std::mutex> lock(mutex);
      ended = true;
      finished.notify_all();
    });
    for (;;) {
      std::unique_lock<std::mutex> lock(mutex);
      if (finished.wait_for(lock, std::chrono::milliseconds(50), [&] { return ended; })) break;
      lock.unlock();
      if (interrupted) continue;
      py::gil_scoped_acquire gil;
      if (PyErr_CheckSignals() != 0) {
        interrupted = true;
        cancel = true;
        continue;
      }
      report();
    }
    worker.join();
  }
  if (interrupted) throw py::error_already_set();
  if (callbackFailure) throw std::move(*callbackFailure);
  if (failure) std::rethrow_exception(failure);
  report();  // the last runs, finished after the last look
  if (callbackFailure) throw std::move(*callbackFailure);
}

}  // namespace faldoran::python
