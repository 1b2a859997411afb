#include "ParamFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "DecimalDigits.h"
#include "DecimalText.h"
#include "SafeSave.h"

namespace faldoran {

namespace {

constexpr int kAccessDenied = 5;
constexpr int kInvalidNumericInput = 106;
constexpr int kEndOfFileMark = 26;
constexpr std::size_t kRealRunMax = 64;
constexpr std::size_t kRegimeRunMax = 32;

[[noreturn]] void FailTooLong() { throw EInOutError(kInvalidNumericInput); }

// Bytes of the file held in memory. Peek gives the next byte (0-255) or -1
// at the end; a character 26 ends the text. Needing a byte past the read
// limit is an error.
class TextSource {
 public:
  explicit TextSource(std::string_view text) : text_(text) {}
  int Peek() const {
    if (pos_ >= text_.size()) return -1;
    if (pos_ >= kParamFileReadLimit) FailTooLong();
    const int c = static_cast<unsigned char>(text_[pos_]);
    return c == kEndOfFileMark ? -1 : c;
  }
  void Advance() { ++pos_; }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// The same over an open file, read in blocks of kParamFileBlockSize bytes;
// owns and closes the descriptor.
class FileSource {
 public:
  explicit FileSource(int fd) : fd_(fd) {}
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;
  ~FileSource() { (void)::close(fd_); }

  int Peek() {
    if (pos_ == len_ && !ended_) Refill();
    if (pos_ == len_) return -1;
    if (offset_ + pos_ >= kParamFileReadLimit) FailTooLong();
    const int c = static_cast<unsigned char>(buffer_[pos_]);
    return c == kEndOfFileMark ? -1 : c;
  }
  void Advance() { ++pos_; }

 private:
  void Refill() {
    ssize_t n;
    do {
      n = ::read(fd_, buffer_, sizeof buffer_);
    } while (n < 0 && errno == EINTR);
    if (n < 0) throw EInOutError(InOutCodeFromErrno(errno, FileAccess::Read));
    offset_ += len_;
    pos_ = 0;
    len_ = static_cast<std::size_t>(n);
    ended_ = n == 0;
  }

  int fd_;
  char buffer_[kParamFileBlockSize];
  std::size_t offset_ = 0;  // of buffer_[0] in the file
  std::size_t pos_ = 0;
  std::size_t len_ = 0;
  bool ended_ = false;
};

// Skips characters <= 32, then takes the run of characters > 32, at most
// maxLength of them. Nothing when the end of the file comes first.
template <class Source>
std::optional<std::string> NextRun(Source& in, std::size_t maxLength) {
  for (;;) {
    const int c = in.Peek();
    if (c < 0) return std::nullopt;
    if (c > 32) break;
    in.Advance();
  }
  std::string run;
  for (int c = in.Peek(); c > 32 && run.size() < maxLength; c = in.Peek()) {
    run.push_back(static_cast<char>(c));
    in.Advance();
  }
  return run;
}

// Skips up to and including the next line end: a CR with a LF right after
// it, a CR alone or a LF alone.
template <class Source>
void SkipLine(Source& in) {
  for (int c = in.Peek(); c >= 0; c = in.Peek()) {
    in.Advance();
    if (c == '\n') return;
    if (c == '\r') {
      if (in.Peek() == '\n') in.Advance();
      return;
    }
  }
}

template <class Source>
int ReadFields(Source& in, AnalysisState& state, int* valuesFound) {
  int found = 0;
  for (Real AnalysisParameters::*field : kParamFileFields) {
    Real value = 0;
    if (const auto run = NextRun(in, kRealRunMax)) {
      const std::optional<Real> parsed = ParseDecimalReal(*run);
      if (!parsed) throw EInOutError(kInvalidNumericInput);
      value = *parsed;
      ++found;
      SkipLine(in);
    }
    state.*field = value;
  }
  int regime = 0;
  if (const auto run = NextRun(in, kRegimeRunMax)) {
    const std::optional<int> parsed = ParseDecimalInt32(*run);
    if (!parsed) throw EInOutError(kInvalidNumericInput);
    regime = *parsed;
    ++found;
  }
  if (valuesFound != nullptr) *valuesFound = found;
  return regime;
}

bool IsFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A folder, device, pipe or socket is refused before it is opened, so that
// opening a pipe with no writer or reading an endless device cannot hang.
bool IsOtherThanRegularFile(const struct stat& st) { return !S_ISREG(st.st_mode); }

}  // namespace

std::string FormatParamReal(Real value) {
  if (!std::isfinite(value)) throw std::domain_error("Un parámetro no es un número finito: no se puede guardar");
  if (value == 0) return " 0.00000000000000E+0000";
  const DecimalDigits d = RoundedDigits(value, 15);
  std::string text;
  text.reserve(23);
  text += d.negative ? '-' : ' ';
  text += d.digits[0];
  text += '.';
  text.append(d.digits, 1, 14);
  text += 'E';
  text += d.exponent < 0 ? '-' : '+';
  const int magnitude = std::abs(d.exponent);
  for (int scale = 1000; scale > 0; scale /= 10) text += static_cast<char>('0' + magnitude / scale % 10);
  return text;
}

std::string FormatParamFile(const AnalysisParameters& state, int regimeCode) {
  std::string text;
  for (Real AnalysisParameters::*field : kParamFileFields) text += FormatParamReal(state.*field) + "\r\n";
  text += std::to_string(regimeCode) + "\r\n";
  return text;
}

void SaveParamFile(const std::string& path, const AnalysisParameters& state, int regimeCode) {
  const std::string text = FormatParamFile(state, regimeCode);
  try {
    SaveBytesAtomically(path, text);
  } catch (const ESafeSaveError& e) {
    throw EInOutError(InOutCodeFromErrno(e.error(), FileAccess::Write));
  }
}

int ReadParamText(std::string_view text, AnalysisState& state, int* valuesFound) {
  TextSource in(text);
  return ReadFields(in, state, valuesFound);
}

int LoadParamFile(const std::string& path, AnalysisState& state, int* valuesFound) {
  if (struct stat st {}; !path.empty() && ::stat(path.c_str(), &st) == 0 && IsOtherThanRegularFile(st))
    throw EInOutError(kAccessDenied);
  // Non-blocking, in case the name was replaced by a pipe since the check.
  const int fd = path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    const int error = path.empty() ? ENOENT : errno;
    // A missing folder is an invalid name, not a missing file.
    if (error == ENOENT && (path.empty() || !IsFolder(FolderOfPath(path)))) throw EInOutError(3);
    throw EInOutError(InOutCodeFromErrno(error, FileAccess::Read));
  }
  FileSource in(fd);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || IsOtherThanRegularFile(st)) throw EInOutError(kAccessDenied);
  return ReadFields(in, state, valuesFound);
}

Vector3 VerticalAxisForRegimeCode(int regimeCode) {
  return VerticalAxisFor(RegimeOfFileCode(regimeCode));
}

void ApplyLoadedRegime(AnalysisState& state, int regimeCode) {
  state.VerticalAxis = VerticalAxisForRegimeCode(regimeCode);
  state.Cosines = {0, 0, 0};
}

}  // namespace faldoran
