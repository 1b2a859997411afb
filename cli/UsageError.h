#pragma once
// The error of a wrong command line, shared by every part of faldoran-cli
// that reads an option.

#include "Message.h"

namespace faldoran::cli {

/// A wrong command line: unknown option or name, missing or malformed value.
/// The program exits with status 2.
/// Its message by identity or as a Spanish text (EMessage).
class UsageError : public EMessage {
 public:
  using EMessage::EMessage;
};

}  // namespace faldoran::cli
