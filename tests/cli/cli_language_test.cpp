// The language the CLI takes from the environment when --lang is not
// given, as gettext reads the locale: one table of environments.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "CliOptions.h"

namespace faldoran::cli {
namespace {

TEST(CliLanguage, TheEnvironmentsLocaleAsGettextReadsIt) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> env;
    std::optional<Language> language;
  };
  const Case cases[] = {
      {"nothing set", {}, std::nullopt},
      {"LANG English", {{"LANG", "en_GB.UTF-8"}}, Language::English},
      {"LANG Spanish", {{"LANG", "es_AR.UTF-8"}}, Language::Spanish},
      {"LANG of another language", {{"LANG", "de_DE.UTF-8"}}, std::nullopt},
      {"the C locale", {{"LANG", "C.UTF-8"}}, std::nullopt},
      {"POSIX", {{"LANG", "POSIX"}}, std::nullopt},
      {"LC_MESSAGES over LANG", {{"LANG", "es_ES.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, Language::English},
      {"LC_ALL over both", {{"LANG", "en_US"}, {"LC_MESSAGES", "en_US"}, {"LC_ALL", "es_MX.UTF-8"}}, Language::Spanish},
      {"an empty LC_ALL is unset", {{"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}}, Language::English},
      {"LANGUAGE's first known entry", {{"LANG", "es_ES.UTF-8"}, {"LANGUAGE", "de:en:es"}}, Language::English},
      {"LANGUAGE without a known entry", {{"LANG", "es_ES.UTF-8"}, {"LANGUAGE", "de:fr"}}, Language::Spanish},
      {"LANGUAGE is ignored in the C locale", {{"LANG", "C"}, {"LANGUAGE", "en"}}, std::nullopt},
      {"a modifier", {{"LANG", "es_ES@euro"}}, Language::Spanish},
  };
  for (const Case& c : cases) {
    const auto get = [&c](const char* name) -> const char* {
      const auto i = c.env.find(name);
      return i == c.env.end() ? nullptr : i->second.c_str();
    };
    EXPECT_EQ(LanguageOfEnvironment(get), c.language) << c.what;
  }
}

}  // namespace
}  // namespace faldoran::cli
