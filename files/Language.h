#pragma once
// The languages the program and the CLI speak: Spanish, the texts as the
// sources write them, and English, from translations/faldoran_en.ts compiled
// into the programs (and installed beside them, where an installed copy is
// preferred). Qt's translation system carries every text.
//
// Messages made by the layers without Qt (analysis/, the file readers) and
// by the CLI's option parser stay Spanish where they are made. They are
// translated where they are shown (the error box, the CLI's standard error)
// by TranslateMessage: first the whole message as a fixed Spanish text, then
// the message templates ("%1: el archivo no da ningún plano"), whose %1, %2
// stand for the variable parts (file names, numbers, quoted words, inner
// messages, which are translated in their turn). Unknown messages are shown
// as they are.

#include <QString>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "Message.h"

class QTranslator;

namespace faldoran {

enum class Language { Spanish, English };

/// "es" or "en" (any case); nothing for another word.
std::optional<Language> LanguageOfCode(const QString& code);
/// "es" or "en".
QString LanguageCode(Language language);

/// Makes `language` the one TranslateText and TranslateMessage speak: the
/// English translation is loaded (installed copy first, then the one built
/// into the program); Spanish unloads it. Throws std::runtime_error when the
/// English translation cannot be loaded (the language then stays as it was).
void SetProgramLanguage(Language language);
/// The language last set; Spanish at start.
Language ProgramLanguage();
/// The translator of the program's texts, empty while Spanish is set. The
/// desktop program installs it in the application so that tr() follows it.
QTranslator& ProgramTranslator();

/// The text `spanish` (UTF-8) of `context` in the program's language; the
/// text itself where the translation has none. Works without an
/// application object (the CLI).
QString TranslateText(const char* context, const char* spanish);
/// TranslateText as UTF-8.
std::string TranslateUtf8(const char* context, const char* spanish);

/// A message made in Spanish, in the program's language (see above).
QString TranslateMessage(const QString& spanish);
std::string TranslateMessage(const std::string& spanishUtf8);

/// A message by identity (Message.h) in the program's language: its
/// texts from the table, its Spanish-message arguments through
/// TranslateMessage.
std::string ShownText(const Message& message);

/// What an error says in the program's language: its message by identity
/// when it carries one (EMessage), else its what() through TranslateMessage.
std::string ShownError(const std::exception& error);

/// Adds templates (UTF-8 Spanish, context "Messages", marked for lupdate
/// with QT_TRANSLATE_NOOP) tried before those added earlier, so that a
/// caller's more specific templates come first. Templates of the file and
/// analysis layers are always there.
void AddMessageTemplates(const std::vector<const char*>& templates);

}  // namespace faldoran
