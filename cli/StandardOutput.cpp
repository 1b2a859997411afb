#include "StandardOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ostream>
#include <stdexcept>

#include "SystemErrorText.h"

namespace faldoran::cli {

StandardOutputBuffer::int_type StandardOutputBuffer::overflow(int_type c) {
  if (!traits_type::eq_int_type(c, traits_type::eof())) text_ += traits_type::to_char_type(c);
  return traits_type::not_eof(c);
}

std::streamsize StandardOutputBuffer::xsputn(const char* s, std::streamsize n) {
  text_.append(s, static_cast<std::size_t>(n));
  return n;
}

int StandardOutputBuffer::sync() {
  if (closed_ && !text_.empty()) {
    error_ = EBADF;
    return -1;
  }
  const char* data = text_.data();
  std::size_t left = text_.size();
  while (left > 0) {
    const ssize_t n = ::write(STDOUT_FILENO, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error_ = n == 0 ? EIO : errno;
      text_.erase(0, text_.size() - left);
      return -1;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  text_.clear();
  return 0;
}

bool ProtectStandardDescriptors() {
  bool outputClosed = false;
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    if (fd == STDOUT_FILENO) outputClosed = true;
    // open() gives the lowest free number, which is this one.
    const int opened = ::open("/dev/null", O_RDWR);
    if (opened >= 0 && opened != fd) {
      (void)::dup2(opened, fd);
      (void)::close(opened);
    }
  }
  return outputClosed;
}

Message StandardOutputFailure(int error) {
  if (error == EBADF) return MakeMessage(MessageId::OutputClosed);
  return MakeMessage(MessageId::OutputFailed, SpanishMessage(SystemErrorText(error)));
}

void PublishOutput(std::ostream& out) {
  if (out.flush()) return;
  const auto* buffer = dynamic_cast<const StandardOutputBuffer*>(out.rdbuf());
  throw EMessage(StandardOutputFailure(buffer != nullptr && buffer->error() != 0 ? buffer->error() : EIO));
}

}  // namespace faldoran::cli
