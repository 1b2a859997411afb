#include "Message.h"

#include <stdexcept>

namespace faldoran {

const std::vector<MessageTexts>& AllMessageTexts() {
  static const std::vector<MessageTexts> texts = {
#define FALDORAN_MESSAGE(id, spanish, english) {MessageId::id, #id, spanish, english},
#include "MessageList.h"
#undef FALDORAN_MESSAGE
  };
  return texts;
}

const MessageTexts& TextsOf(MessageId id) {
  const auto index = static_cast<std::size_t>(id);
  const std::vector<MessageTexts>& all = AllMessageTexts();
  if (index >= all.size()) throw std::logic_error("unknown message identifier");
  return all[index];
}

std::string FillMessage(const char* pattern, const std::vector<std::string>& args) {
  std::string out;
  for (const char* p = pattern; *p; ++p) {
    if (p[0] == '%' && p[1] >= '1' && p[1] <= '9' && static_cast<std::size_t>(p[1] - '1') < args.size()) {
      out += args[static_cast<std::size_t>(p[1] - '1')];
      ++p;
    } else {
      out += *p;
    }
  }
  return out;
}

std::string MessageText(const Message& message, bool english, std::string (*translate)(const std::string&)) {
  std::vector<std::string> args;
  args.reserve(message.args.size());
  for (const MessageArg& a : message.args) {
    if (a.message) args.push_back(MessageText(*a.message, english, translate));
    else if (a.spanishMessage && translate) args.push_back(translate(a.text));
    else args.push_back(a.text);
  }
  const MessageTexts& texts = TextsOf(message.id);
  return FillMessage(english ? texts.english : texts.spanish, args);
}

std::string SpanishText(const Message& message) { return MessageText(message, false, nullptr); }

}  // namespace faldoran
