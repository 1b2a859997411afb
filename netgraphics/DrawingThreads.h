#pragma once
// Qt's global thread pool, which scales and converts large images while a
// drawing waits, fitted to the threads the system lets the process start.

namespace faldoran {

/// Fits the process's threads to the system (FitThreadsToSystem) and,
/// under a limit of threads, gives Qt's global pool the one thread the
/// budget keeps for it, started here and kept (no expiry), so that every
/// later task finds it running instead of waiting for a thread that cannot
/// start. Throws std::runtime_error when even that thread cannot start.
/// Once, before any drawing; does nothing without a limit.
void FitDrawingThreads();

}  // namespace faldoran
