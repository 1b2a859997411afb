#include "Language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <stdexcept>

namespace faldoran {

// The templates of the messages made by the analysis and file layers
// (MessageTexts.cpp).
const std::vector<const char*>& FileLayerMessageTemplates();

namespace {

constexpr const char* kMessages = "Messages";

Language& Current() {
  static Language language = Language::Spanish;
  return language;
}

// A template as a pattern: its fixed parts literal, each %N any text.
struct CompiledTemplate {
  const char* source;
  QRegularExpression pattern;
  std::vector<int> order;  // placeholder numbers in the order they appear
};

std::vector<CompiledTemplate>& Templates() {
  static std::vector<CompiledTemplate> templates;
  return templates;
}

void Compile(const std::vector<const char*>& list, std::vector<CompiledTemplate>& into) {
  static const QRegularExpression placeholder(QStringLiteral("%([1-9])"));
  for (const char* source : list) {
    const QString text = QString::fromUtf8(source);
    QString pattern = QStringLiteral("^");
    std::vector<int> order;
    qsizetype at = 0;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      pattern += QRegularExpression::escape(text.mid(at, m.capturedStart() - at));
      pattern += QStringLiteral("(.+?)");
      order.push_back(m.captured(1).toInt());
      at = m.capturedEnd();
    }
    pattern += QRegularExpression::escape(text.mid(at)) + QStringLiteral("$");
    if (order.empty()) continue;  // fixed texts are found by the plain look-up
    into.push_back({source, QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption), order});
  }
}

const std::vector<CompiledTemplate>& AllTemplates() {
  static const bool once = [] {
    Compile(FileLayerMessageTemplates(), Templates());
    return true;
  }();
  (void)once;
  return Templates();
}

// Replaces %1..%9 of `text` in one pass, so that an argument holding "%2"
// stays as it is.
QString Substitute(const QString& text, const std::vector<QString>& args) {
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('%') && i + 1 < text.size() && text[i + 1] >= QLatin1Char('1') &&
        text[i + 1] <= QLatin1Char('9')) {
      const std::size_t n = static_cast<std::size_t>(text[i + 1].unicode() - '1');
      if (n < args.size()) {
        out += args[n];
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

// The translation of `source` in context "Messages", or nothing.
std::optional<QString> Lookup(const QByteArray& source) {
  const QString t = ProgramTranslator().translate(kMessages, source.constData());
  if (t.isEmpty()) return std::nullopt;
  return t;
}

QString Translate(const QString& spanish, int depth) {
  if (spanish.isEmpty() || depth > 8) return spanish;
  if (const auto t = Lookup(spanish.toUtf8())) return *t;
  for (const CompiledTemplate& c : AllTemplates()) {
    const QRegularExpressionMatch m = c.pattern.match(spanish);
    if (!m.hasMatch()) continue;
    const auto t = Lookup(QByteArray(c.source));
    if (!t) continue;  // no English for this one: a more general template may have it
    std::vector<QString> args(9);
    for (std::size_t k = 0; k < c.order.size(); ++k)
      args[static_cast<std::size_t>(c.order[k] - 1)] = Translate(m.captured(static_cast<int>(k) + 1), depth + 1);
    return Substitute(*t, args);
  }
  return spanish;
}

// Where an installed program keeps its translations: <prefix>/share/faldoran/translations.
QString InstalledTranslation() {
  const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
  if (exe.isEmpty()) return {};
  return QFileInfo(exe).absolutePath() + QStringLiteral("/../share/faldoran/translations/faldoran_en.qm");
}

}  // namespace

std::optional<Language> LanguageOfCode(const QString& code) {
  const QString c = code.trimmed().toLower();
  if (c == QLatin1String("es")) return Language::Spanish;
  if (c == QLatin1String("en")) return Language::English;
  return std::nullopt;
}

QString LanguageCode(Language language) {
  return language == Language::English ? QStringLiteral("en") : QStringLiteral("es");
}

QTranslator& ProgramTranslator() {
  static QTranslator translator;
  return translator;
}

void SetProgramLanguage(Language language) {
  if (language == Language::Spanish) {
    (void)ProgramTranslator().load(QString());  // unloads
    Current() = language;
    return;
  }
  QTranslator& t = ProgramTranslator();
  const QString installed = InstalledTranslation();
  const bool loaded = (!installed.isEmpty() && QFileInfo::exists(installed) && t.load(installed)) ||
                      t.load(QStringLiteral(":/i18n/faldoran_en.qm"));
  if (!loaded) throw std::runtime_error("No se puede cargar la traducción inglesa (faldoran_en.qm)");
  Current() = language;
}

Language ProgramLanguage() { return Current(); }

QString TranslateText(const char* context, const char* spanish) {
  if (Current() == Language::Spanish) return QString::fromUtf8(spanish);
  const QString t = ProgramTranslator().translate(context, spanish);
  return t.isEmpty() ? QString::fromUtf8(spanish) : t;
}

std::string TranslateUtf8(const char* context, const char* spanish) {
  return TranslateText(context, spanish).toStdString();
}

QString TranslateMessage(const QString& spanish) {
  if (Current() == Language::Spanish) return spanish;
  return Translate(spanish, 0);
}

std::string TranslateMessage(const std::string& spanishUtf8) {
  if (Current() == Language::Spanish) return spanishUtf8;
  return TranslateMessage(QString::fromStdString(spanishUtf8)).toStdString();
}

std::string ShownText(const Message& message) {
  const auto translate = [](const std::string& spanish) { return TranslateMessage(spanish); };
  return MessageText(message, Current() == Language::English, +translate);
}

std::string ShownError(const std::exception& error) {
  if (const auto* carrier = dynamic_cast<const EMessage*>(&error); carrier && carrier->message())
    return ShownText(*carrier->message());
  return TranslateMessage(std::string(error.what()));
}

void AddMessageTemplates(const std::vector<const char*>& templates) {
  AllTemplates();
  std::vector<CompiledTemplate> added;
  Compile(templates, added);
  Templates().insert(Templates().begin(), added.begin(), added.end());
}

}  // namespace faldoran
