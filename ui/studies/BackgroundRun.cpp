#include "studies/BackgroundRun.h"

#include <exception>

namespace faldoran {

TBackgroundRun::TBackgroundRun(QObject* parent) : QObject(parent) {
  poll_.setInterval(50);
  connect(&poll_, &QTimer::timeout, this, &TBackgroundRun::Poll);
}

TBackgroundRun::~TBackgroundRun() {
  cancel_ = true;
  if (worker_) worker_->join();
}

void TBackgroundRun::Start(Job job) {
  if (worker_) return;
  cancel_ = false;
  done_ = 0;
  total_ = 0;
  over_ = false;
  finished_ = false;
  error_.clear();
  emit Progress(0);
  worker_ = std::make_unique<std::thread>([this, job = std::move(job)] {
    RunControl control;
    control.cancel = &cancel_;
    control.progress = [this](long done, long total) {
      total_ = total;
      done_ = done;
    };
    try {
      job(control);
      finished_ = true;
    } catch (const ERunsCancelled& e) {
      error_ = e.what();
    } catch (const std::exception& e) {
      error_ = e.what();
    } catch (...) {
      error_ = "Error desconocido";
    }
    over_ = true;
  });
  poll_.start();
}

void TBackgroundRun::Cancel() { cancel_ = true; }

void TBackgroundRun::Wait() {
  if (!worker_) return;
  worker_->join();
  Poll();
}

void TBackgroundRun::Poll() {
  const long total = total_.load();
  if (total > 0) emit Progress(static_cast<int>(done_.load() * 100 / total));
  if (!over_.load() || !worker_) return;
  poll_.stop();
  if (worker_->joinable()) worker_->join();  // Wait may have joined it already
  worker_.reset();
  if (finished_) emit Progress(100);
  emit Ended(finished_, QString::fromUtf8(error_.c_str()));
}

}  // namespace faldoran
