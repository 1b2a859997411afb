#pragma once
// Messages by identity: a message is an identifier with its arguments,
// made where the fault is found and turned into words only where it is
// shown, in the language of the one who reads it. Code that must tell one
// message from another compares identifiers, never texts.
//
// The texts, Spanish and English side by side, are in MessageList.h; %1,
// %2... stand for the arguments. An argument is either shown as it is (a
// file name, a number, an option) or is itself a message made in Spanish by
// a layer that does not use identifiers yet, which is translated where the
// message is shown (TranslateMessage).

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace faldoran {

enum class MessageId {
#define FALDORAN_MESSAGE(id, spanish, english) id,
#include "MessageList.h"
#undef FALDORAN_MESSAGE
};

struct Message;

/// One argument of a message: a text shown as it is, a Spanish message of
/// its own, or a message by identity; the last two are translated where
/// the whole is shown.
struct MessageArg {
  std::string text;
  bool spanishMessage = false;
  std::shared_ptr<const Message> message;
};

/// An argument that is a message made in Spanish (an exception's what()).
inline MessageArg SpanishMessage(std::string text) { return {std::move(text), true, nullptr}; }

struct Message {
  MessageId id;
  std::vector<MessageArg> args;
};

namespace message_detail {
inline MessageArg Arg(MessageArg a) { return a; }
inline MessageArg Arg(std::string text) { return {std::move(text), false, nullptr}; }
inline MessageArg Arg(const char* text) { return {text, false, nullptr}; }
inline MessageArg Arg(Message m) { return {{}, false, std::make_shared<const Message>(std::move(m))}; }
template <class N, class = std::enable_if_t<std::is_integral_v<N>>>
MessageArg Arg(N n) {
  return {std::to_string(n), false, nullptr};
}
}  // namespace message_detail

/// The message `id` with `args` (texts, whole numbers, SpanishMessage).
template <class... A>
Message MakeMessage(MessageId id, A&&... args) {
  return {id, {message_detail::Arg(std::forward<A>(args))...}};
}

/// The texts of one identifier.
struct MessageTexts {
  MessageId id;
  const char* key;      ///< the identifier's name
  const char* spanish;  ///< UTF-8, with %1, %2...
  const char* english;
};

/// Every identifier with its texts, in the order of MessageList.h.
const std::vector<MessageTexts>& AllMessageTexts();
const MessageTexts& TextsOf(MessageId id);

/// `pattern` with %1..%9 replaced by `args` (a % not followed by a digit
/// of an argument stays as it is).
std::string FillMessage(const char* pattern, const std::vector<std::string>& args);

/// The message in Spanish, its Spanish arguments as they are.
std::string SpanishText(const Message& message);

/// The message with the texts of `english` (else Spanish); `translate`
/// turns the Spanish-message arguments into that language.
std::string MessageText(const Message& message, bool english, std::string (*translate)(const std::string&));

/// An error that carries a message: by identity, or (while its layer does
/// not use identifiers yet) as a Spanish text. what() is the Spanish.
class EMessage : public std::runtime_error {
 public:
  explicit EMessage(Message message) : std::runtime_error(SpanishText(message)), message_(std::move(message)) {}
  explicit EMessage(const std::string& spanish) : std::runtime_error(spanish) {}
  /// The message by identity; null for a Spanish text.
  const Message* message() const { return message_ ? &*message_ : nullptr; }

 private:
  std::optional<Message> message_;
};

}  // namespace faldoran
