#include "StudyOptions.h"

#include <cmath>

#include "UsageError.h"
#include "DecimalText.h"
#include "ParamFields.h"

namespace faldoran::cli {

namespace {

const ParamField& FieldNamed(const std::string& option, const std::string& name) {
  const ParamField* field = FindParamField(name);
  if (!field) throw UsageError(MakeMessage(MessageId::UnknownParameterIn, option, name));
  return *field;
}

Real ValueOf(const std::string& option, const ParamField& field, const std::string& text) {
  const ParsedParamValue parsed = ParseParamValue(field, text);
  if (!parsed.value) throw UsageError(MakeMessage(MessageId::OptionParameter, option, field.name, SpanishMessage(parsed.error)));
  return *parsed.value;
}

}  // namespace

VariedParameter ParseVary(const std::string& text) {
  const auto eq = text.find('=');
  const auto first = text.find(':', eq == std::string::npos ? 0 : eq);
  const auto second = first == std::string::npos ? std::string::npos : text.find(':', first + 1);
  if (eq == std::string::npos || second == std::string::npos || text.find(':', second + 1) != std::string::npos)
    throw UsageError(MakeMessage(MessageId::VaryForm, text));
  const ParamField& field = FieldNamed("--vary", text.substr(0, eq));
  VariedParameter v;
  v.name = field.name;
  v.field = field.field;
  v.from = ValueOf("--vary", field, text.substr(eq + 1, first - eq - 1));
  v.to = ValueOf("--vary", field, text.substr(first + 1, second - first - 1));
  const std::string count = text.substr(second + 1);
  const auto n = ParseDecimalReal(count);
  if (!(n && *n >= 2 && *n <= kMaxStudyValues && *n == std::floor(*n)))
    throw UsageError(MakeMessage(MessageId::VaryCount, v.name, kMaxStudyValues, count));
  v.count = static_cast<int>(*n);
  try {
    CheckVariedParameter(v);
  } catch (const EStudyInput& e) {
    throw UsageError(MakeMessage(MessageId::AboutFile, "--vary", SpanishMessage(e.what())));
  }
  return v;
}

ParameterSpread ParseSpread(const std::string& text) {
  const auto eq = text.find('=');
  const auto colon = eq == std::string::npos ? std::string::npos : text.find(':', eq);
  if (colon == std::string::npos)
    throw UsageError(MakeMessage(MessageId::SpreadForm, text));
  const ParamField& field = FieldNamed("--spread", text.substr(0, eq));
  ParameterSpread s;
  s.name = field.name;
  s.field = field.field;
  const std::string shape = text.substr(eq + 1, colon - eq - 1);
  if (shape == "normal") {
    s.shape = SpreadShape::Normal;
  } else if (shape == "uniform") {
    s.shape = SpreadShape::Uniform;
  } else {
    throw UsageError(MakeMessage(MessageId::SpreadShape, s.name, shape));
  }
  s.width = ValueOf("--spread", field, text.substr(colon + 1));
  if (!(std::isfinite(s.width) && s.width >= 0))
    throw UsageError(MakeMessage(MessageId::SpreadWidth, s.name, text.substr(colon + 1)));
  return s;
}

}  // namespace faldoran::cli
