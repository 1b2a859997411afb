#include "import/PlanesTableModel.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>
#include <limits>
#include <optional>

#include "DecimalText.h"

namespace faldoran {

namespace {

const char* const kHeaders[TPlanesTableModel::kColumns] = {
    QT_TRANSLATE_NOOP("faldoran::TPlanesTableModel", "Dir. buz. (°)"),
    QT_TRANSLATE_NOOP("faldoran::TPlanesTableModel", "Buz. (°)"),
    "σn' (MPa)", "τ (MPa)", "Ts",
    QT_TRANSLATE_NOOP("faldoran::TPlanesTableModel", "Ts norm."),
    "Td", "ΔPf (MPa)",
    QT_TRANSLATE_NOOP("faldoran::TPlanesTableModel", "Margen (MPa)"),
    QT_TRANSLATE_NOOP("faldoran::TPlanesTableModel", "Reactivado")};
const int kDecimals[TPlanesTableModel::kColumns] = {1, 1, 3, 3, 4, 4, 4, 3, 3, 0};

QString Text(double v, int decimals) {
  if (std::isnan(v)) return QString();
  if (std::isinf(v)) return v > 0 ? QStringLiteral("∞") : QStringLiteral("−∞");
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale.toString(v, 'f', decimals);
}

// A passed-through field as a number: a plain decimal with "." or a single
// "," as its separator (a spreadsheet's "45,5"); nothing for any other text.
std::optional<double> FieldNumber(std::string text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.back())) text.pop_back();
  std::size_t start = 0;
  while (start < text.size() && blank(text[start])) ++start;
  text.erase(0, start);
  if (text.find('.') == std::string::npos) {
    const std::size_t comma = text.find(',');
    if (comma != std::string::npos && text.find(',', comma + 1) == std::string::npos) text[comma] = '.';
  }
  const std::optional<Real> value = ParseDecimalReal(text);
  if (!value) return std::nullopt;
  return static_cast<double>(*value);
}

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

void TPlanesTableModel::SetPlanes(const PlaneSet& set, const std::vector<PlaneValues>& values) {
  SetRows(set, values, set.planes.size());
}

void TPlanesTableModel::SetRows(const PlaneSet& set, const std::vector<PlaneValues>& values, std::size_t firstLine) {
  beginResetModel();
  firstLine_ = firstLine;
  planes_.clear();
  extras_.clear();
  for (const MeasuredPlane& p : set.planes) {
    planes_.push_back(p.plane);
    extras_.push_back(p.extra);
  }
  values_ = values;
  extraNames_ = set.extraNames;
  extraNumeric_.assign(extraNames_.size(), true);
  for (std::size_t c = 0; c < extraNames_.size(); ++c) {
    bool any = false;
    for (const std::vector<std::string>& row : extras_) {
      if (c >= row.size() || IsBlank(row[c])) continue;
      any = true;
      if (!FieldNumber(row[c])) {
        extraNumeric_[c] = false;
        break;
      }
    }
    if (!any) extraNumeric_[c] = false;
  }
  endResetModel();
}

bool TPlanesTableModel::ExtraColumnIsNumeric(int extra) const {
  return extra >= 0 && static_cast<std::size_t>(extra) < extraNumeric_.size() &&
         extraNumeric_[static_cast<std::size_t>(extra)];
}

int TPlanesTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(planes_.size());
}

int TPlanesTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumns + static_cast<int>(extraNames_.size());
}

QVariant TPlanesTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
  if (index.column() >= kColumns) return ExtraData(index, role);
  if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  if (role == Qt::ToolTipRole) {
    if (IsLine(index.row()))
      return tr("Línea: dirección y inmersión (grados, desde el norte y bajo la horizontal); una línea no se "
                "clasifica como plano");
    // Why the slip tendencies of a plane held open are empty.
    const std::size_t row = static_cast<std::size_t>(index.row());
    if ((index.column() == 4 || index.column() == 5) && row < values_.size() && values_[row].sigmaN <= 0)
      return tr("σn' ≤ 0: la presión de fluido mantiene abierto el plano; sin fricción, no hay tendencia al "
                "deslizamiento");
    return {};
  }
  if (role == Qt::EditRole && index.column() < 2) {
    // The value as kept, to the last digit, in the user's notation.
    const PlaneAttitude& a = planes_[static_cast<std::size_t>(index.row())];
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(index.column() == 0 ? a.dipDirection : a.dip, 'g', QLocale::FloatingPointShortest);
  }
  if (role != Qt::DisplayRole && role != Qt::UserRole) return {};
  const std::size_t r = static_cast<std::size_t>(index.row());
  const int c = index.column();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  double v = nan;
  // A line: its trend and plunge, no stress values.
  const bool line = IsLine(index.row());
  if (line && c == 9) {
    if (role == Qt::UserRole) return -1.0;
    return tr("línea");
  }
  if (c == 0) v = planes_[r].dipDirection;
  else if (c == 1) v = planes_[r].dip;
  else if (r < values_.size() && !line) {
    const PlaneValues& p = values_[r];
    switch (c) {
      case 2: v = p.sigmaN; break;
      case 3: v = p.tau; break;
      case 4: v = p.slipTendency; break;
      case 5: v = p.slipTendencyNorm; break;
      case 6: v = p.dilationTendency; break;
      case 7: v = p.criticalDpf; break;
      case 8: v = p.margin.value_or(nan); break;
      case 9:
        if (role == Qt::UserRole) return p.reactivated ? 1.0 : 0.0;
        return p.reactivated ? tr("sí") : tr("no");
      default: break;
    }
  }
  if (role == Qt::UserRole) return std::isnan(v) ? -std::numeric_limits<double>::infinity() : v;
  return Text(v, kDecimals[c]);
}

Qt::ItemFlags TPlanesTableModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  if (editable_ && index.isValid() && (index.column() < 2 || index.column() >= kColumns)) f |= Qt::ItemIsEditable;
  return f;
}

bool TPlanesTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !index.isValid() || !(flags(index) & Qt::ItemIsEditable)) return false;
  emit CellEdited(index.row(), index.column(), value.toString());
  return false;
}

// A passed-through cell: shown as read; its sort key a number in a numeric
// column (an empty cell first), the text itself in any other.
QVariant TPlanesTableModel::ExtraData(const QModelIndex& index, int role) const {
  const int extra = index.column() - kColumns;
  const auto column = static_cast<std::size_t>(extra);
  const std::vector<std::string>& row = extras_[static_cast<std::size_t>(index.row())];
  const std::string text = column < row.size() ? row[column] : std::string();
  const bool numeric = ExtraColumnIsNumeric(extra);
  if (role == Qt::TextAlignmentRole)
    return numeric ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
  if (role == Qt::DisplayRole || role == Qt::EditRole) return QString::fromStdString(text);
  if (role != Qt::UserRole) return {};
  if (!numeric) return QString::fromStdString(text);
  return FieldNumber(text).value_or(-std::numeric_limits<double>::infinity());
}

void TPlanesTableModel::Retranslate() {
  emit headerDataChanged(Qt::Horizontal, 0, kColumns - 1);
  if (rowCount() > 0) emit dataChanged(index(0, kColumns - 1), index(rowCount() - 1, kColumns - 1));
}

QVariant TPlanesTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  if (section >= kColumns && section < columnCount())
    return QString::fromStdString(extraNames_[static_cast<std::size_t>(section - kColumns)]);
  if (section < 0 || section >= kColumns) return {};
  // With lines the first two columns hold their trends and plunges too.
  if (section < 2 && FirstLine() < planes_.size()) {
    if (FirstLine() == 0) return section == 0 ? tr("Dirección (°)") : tr("Inmersión (°)");
    return section == 0 ? tr("Dir. buz. / dirección (°)") : tr("Buz. / inmersión (°)");
  }
  return QCoreApplication::translate("faldoran::TPlanesTableModel", kHeaders[section]);
}

}  // namespace faldoran
