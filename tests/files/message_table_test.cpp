// Messages by identity: every identifier has its Spanish and English text
// with the same arguments, and a message is put in words where it is shown.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Language.h"
#include "Message.h"

namespace faldoran {
namespace {

// The arguments a text uses: the digits after each %.
std::multiset<char> Placeholders(const std::string& text) {
  std::multiset<char> found;
  for (std::size_t i = 0; i + 1 < text.size(); ++i)
    if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') found.insert(text[i + 1]);
  return found;
}

TEST(MessageTable, EveryIdentifierHasItsSpanishAndEnglishWithTheSameArguments) {
  std::set<std::string> keys;
  for (const MessageTexts& t : AllMessageTexts()) {
    SCOPED_TRACE(t.key);
    EXPECT_EQ(&TextsOf(t.id), &t);
    EXPECT_TRUE(keys.insert(t.key).second) << "the key twice";
    ASSERT_NE(t.spanish, nullptr);
    ASSERT_NE(t.english, nullptr);
    EXPECT_NE(std::string(t.spanish), "");
    EXPECT_NE(std::string(t.english), "");
    const std::multiset<char> spanish = Placeholders(t.spanish);
    // Each argument once in each language, numbered from 1 without a gap.
    EXPECT_EQ(Placeholders(t.english), spanish);
    std::multiset<char> expected;
    for (std::size_t k = 0; k < std::set<char>(spanish.begin(), spanish.end()).size(); ++k)
      expected.insert(static_cast<char>('1' + k));
    EXPECT_EQ(spanish, expected);
  }
}

TEST(MessageTable, AMessageIsPutInWordsInTheLanguageWhereItIsShown) {
  // A message with a name, a number, a Spanish message of another layer
  // and a message by identity among its arguments.
  const Message m = MakeMessage(
      MessageId::CheckParameter, MakeMessage(MessageId::AboutFile, "p.fdr", SpanishMessage("error de lectura")),
      MakeMessage(MessageId::ParameterFrom, "Depth = 1E+4000", MakeMessage(MessageId::FromFile, "p.fdr")));
  const struct {
    Language language;
    const char* text;
  } cases[] = {
      {Language::Spanish, "p.fdr: error de lectura: revise el parámetro Depth = 1E+4000 (de p.fdr)"},
      {Language::English, "p.fdr: read error: check the parameter Depth = 1E+4000 (from p.fdr)"},
  };
  for (const auto& c : cases) {
    SetProgramLanguage(c.language);
    EXPECT_EQ(ShownText(m), c.text);
    const EMessage error(m);
    EXPECT_EQ(ShownError(error), c.text);
    EXPECT_STREQ(error.what(), cases[0].text);  // what() stays Spanish
    ASSERT_NE(error.message(), nullptr);
    EXPECT_EQ(error.message()->id, MessageId::CheckParameter);
  }
  SetProgramLanguage(Language::Spanish);
}

TEST(MessageTable, FillingLeavesAPercentWithoutItsArgumentAsItIs) {
  const struct {
    const char* pattern;
    const char* text;
  } cases[] = {
      {"%1 de %2 (%3 %)", "a de b (c %)"},
      {"%2%1", "ba"},
      {"%4 sin argumento", "%4 sin argumento"},
      {"100 %", "100 %"},
  };
  for (const auto& c : cases) EXPECT_EQ(FillMessage(c.pattern, {"a", "b", "c"}), c.text) << c.pattern;
}

}  // namespace
}  // namespace faldoran
