#pragma once
// The run's standard output: its text is kept until the run says it is
// complete, and written before the output files are put in place, so that
// a standard output that cannot take it (a full disk, a closed descriptor,
// a broken pipe) fails the run while every old file is still as it was.

#include <streambuf>
#include <string>

#include "Message.h"

namespace faldoran::cli {

/// A stream buffer that keeps what is written to it and writes it to
/// descriptor 1 when flushed (std::flush, std::ostream::flush). A write
/// that fails sets the stream's badbit; error() gives its errno. What has
/// not been flushed is dropped when the buffer goes.
class StandardOutputBuffer : public std::streambuf {
 public:
  /// Descriptor 1 was not open when the program started (it now holds
  /// /dev/null, see ProtectStandardDescriptors): a flush of any text fails
  /// with EBADF.
  void MarkClosed() { closed_ = true; }
  int error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  std::string text_;
  bool closed_ = false;
  int error_ = 0;
};

/// Keeps descriptors 0, 1 and 2 taken: one that is closed at start-up is
/// opened on /dev/null, so that no file the run opens gets its number (a
/// warning written to a closed standard error would otherwise land in an
/// output file). Returns whether standard output was closed.
bool ProtectStandardDescriptors();

/// Writes what the run has put on `out` (flushes it). Throws
/// EMessage "no se puede escribir en la salida estándar: ..."
/// (or "la salida estándar está cerrada") when it cannot be written. The
/// runs call it before they put their files in place.
void PublishOutput(std::ostream& out);

/// The message for a standard output that failed with `error` (errno).
Message StandardOutputFailure(int error);

}  // namespace faldoran::cli
