#include "import/PlanesImportDlg.h"

#include <QSignalBlocker>

#include <QApplication>
#include <QCryptographicHash>
#include <QSettings>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "controls/ErrorBox.h"
#include "controls/Glyphs.h"
#include "help/HelpTopics.h"
#include "help/HelpViewer.h"
#include "Language.h"
#include "controls/UiFonts.h"
#include "controls/BusyCursor.h"
#include "import/MeasuredPlanes.h"
#include "FieldTables.h"
#include <QCoreApplication>
#include <stdexcept>

namespace faldoran {

namespace {

constexpr PlaneColumn kRoles[] = {
    PlaneColumn::DipDirection, PlaneColumn::Strike,      PlaneColumn::Trend,        PlaneColumn::Dip,
    PlaneColumn::Plunge,       PlaneColumn::QuadrantText, PlaneColumn::Extra,       PlaneColumn::Ignored,
    PlaneColumn::LineTrend,    PlaneColumn::LinePlunge,   PlaneColumn::Rake,        PlaneColumn::StriaeTrend,
    PlaneColumn::StriaePlunge, PlaneColumn::Sense,        PlaneColumn::Set,         PlaneColumn::Site,
    PlaneColumn::Weight,       PlaneColumn::Friction,     PlaneColumn::X,           PlaneColumn::Y,
    PlaneColumn::Latitude,     PlaneColumn::Longitude,    PlaneColumn::Id,          PlaneColumn::Structure};

// Whether a role is the attitude of a plane or a line (not passed through).
bool IsAttitude(PlaneColumn r) {
  switch (r) {
    case PlaneColumn::DipDirection:
    case PlaneColumn::Strike:
    case PlaneColumn::Trend:
    case PlaneColumn::Dip:
    case PlaneColumn::Plunge:
    case PlaneColumn::QuadrantText:
    case PlaneColumn::Ignored: return true;
    default: return false;
  }
}

// The meaning of a header's name: the reader's, or for a name the reader
// passes through, the field's other columns by their usual names.
PlaneColumn ProposedRole(const std::string& name) {
  const PlaneColumn known = ColumnRoleOfName(name);
  if (known != PlaneColumn::Extra) return known;
  static const std::pair<const char*, PlaneColumn> kNames[] = {
      {"linetrend", PlaneColumn::LineTrend},       {"lineationtrend", PlaneColumn::LineTrend},
      {"direcciondelalinea", PlaneColumn::LineTrend}, {"lineplunge", PlaneColumn::LinePlunge},
      {"lineationplunge", PlaneColumn::LinePlunge}, {"inmersiondelalinea", PlaneColumn::LinePlunge},
      {"rake", PlaneColumn::Rake},                 {"pitch", PlaneColumn::Rake},
      {"cabeceo", PlaneColumn::Rake},              {"striaetrend", PlaneColumn::StriaeTrend},
      {"striationtrend", PlaneColumn::StriaeTrend}, {"slickenlinetrend", PlaneColumn::StriaeTrend},
      {"direcciondelaestria", PlaneColumn::StriaeTrend}, {"striaeplunge", PlaneColumn::StriaePlunge},
      {"striationplunge", PlaneColumn::StriaePlunge}, {"slickenlineplunge", PlaneColumn::StriaePlunge},
      {"inmersiondelaestria", PlaneColumn::StriaePlunge}, {"sense", PlaneColumn::Sense},
      {"sentido", PlaneColumn::Sense},             {"set", PlaneColumn::Set},
      {"familia", PlaneColumn::Set},               {"group", PlaneColumn::Set},
      {"grupo", PlaneColumn::Set},                 {"site", PlaneColumn::Site},
      {"sitio", PlaneColumn::Site},                {"station", PlaneColumn::Site},
      {"estacion", PlaneColumn::Site},             {"weight", PlaneColumn::Weight},
      {"peso", PlaneColumn::Weight},               {"friction", PlaneColumn::Friction},
      {"friccion", PlaneColumn::Friction},         {"x", PlaneColumn::X},
      {"easting", PlaneColumn::X},                 {"y", PlaneColumn::Y},
      {"northing", PlaneColumn::Y},                {"lat", PlaneColumn::Latitude},
      {"latitude", PlaneColumn::Latitude},         {"latitud", PlaneColumn::Latitude},
      {"lon", PlaneColumn::Longitude},             {"long", PlaneColumn::Longitude},
      {"longitude", PlaneColumn::Longitude},       {"longitud", PlaneColumn::Longitude},
      {"id", PlaneColumn::Id},                     {"name", PlaneColumn::Id},
      {"nombre", PlaneColumn::Id},                 {"identificador", PlaneColumn::Id}};
  const std::string key = ColumnNameKey(name);
  for (const auto& [n, role] : kNames)
    if (key == n) return role;
  return PlaneColumn::Extra;
}

// What a file holds, as its columns' meanings tell: lines without a plane,
// faults with a slip.
DataKind KindOfRoles(const std::vector<PlaneColumn>& roles) {
  const auto has = [&](std::initializer_list<PlaneColumn> any) {
    return std::any_of(roles.begin(), roles.end(),
                       [&](PlaneColumn r) { return std::find(any.begin(), any.end(), r) != any.end(); });
  };
  const bool plane = has({PlaneColumn::DipDirection, PlaneColumn::Strike, PlaneColumn::Dip, PlaneColumn::QuadrantText});
  if (!plane && has({PlaneColumn::LineTrend, PlaneColumn::LinePlunge})) return DataKind::Lines;
  if (plane && has({PlaneColumn::Rake, PlaneColumn::StriaeTrend, PlaneColumn::StriaePlunge})) return DataKind::Faults;
  return DataKind::Planes;
}

constexpr TextEncoding kEncodings[] = {TextEncoding::Auto,    TextEncoding::Utf8,    TextEncoding::Utf8Bom,
                                       TextEncoding::Utf16LE, TextEncoding::Utf16BE, TextEncoding::Windows1252,
                                       TextEncoding::Latin1};

constexpr FieldSeparator kSeparators[] = {FieldSeparator::Auto, FieldSeparator::Comma, FieldSeparator::Semicolon,
                                          FieldSeparator::Tab, FieldSeparator::Blanks};

bool IsDirection(PlaneColumn r) {
  return r == PlaneColumn::DipDirection || r == PlaneColumn::Strike || r == PlaneColumn::Trend ||
         r == PlaneColumn::QuadrantText;
}

// The direction column's meaning under a notation.
PlaneColumn DirectionRole(PlaneNotation n, PlaneColumn was) {
  switch (n) {
    case PlaneNotation::DipDirection: return PlaneColumn::DipDirection;
    case PlaneNotation::RightHandRule: return PlaneColumn::Strike;
    case PlaneNotation::Quadrant: return was == PlaneColumn::QuadrantText ? was : PlaneColumn::Strike;
    case PlaneNotation::Pole: return PlaneColumn::Trend;
  }
  return was;
}

PlaneColumn DipRole(PlaneNotation n) { return n == PlaneNotation::Pole ? PlaneColumn::Plunge : PlaneColumn::Dip; }

// Whether a value may be an attitude or a part of one: a number, or a
// quadrant strike or dip ("N30E", "45NW", "120,5"), i.e. digits with only
// the letters of the points and the signs of numbers. A site's or a
// structure's name ("A1", "falla") is none.
bool AttitudeLike(const std::string& v) {
  static constexpr std::string_view kAllowed = "NSEWnsew.,+-/ \t";
  bool digit = false;
  for (const char c : v) {
    if (c >= '0' && c <= '9') digit = true;
    else if (kAllowed.find(c) == std::string_view::npos) return false;
  }
  return digit;
}

// The header's names tell an attitude column.
bool HeaderNamesAttitude(const PlaneTextPreview& preview, bool header) {
  if (!header || preview.fields.empty()) return false;
  return std::any_of(preview.fields.front().begin(), preview.fields.front().end(), [](const std::string& name) {
    const PlaneColumn r = ColumnRoleOfName(name);
    return r != PlaneColumn::Extra && r != PlaneColumn::Ignored;
  });
}

// The columns proposed for the direction and the dip of a file whose names
// tell none: the first two whose values may be attitudes (a column of words
// is never one), else the first two. The dip's may be past the last column.
std::pair<std::size_t, std::size_t> ProposedAttitudeColumns(const PlaneTextPreview& preview, bool header,
                                                            std::size_t count) {
  std::vector<std::size_t> candidates;
  for (std::size_t c = 0; c < count; ++c) {
    for (std::size_t r = header ? 1 : 0; r < preview.fields.size(); ++r) {
      if (c < preview.fields[r].size() && AttitudeLike(preview.fields[r][c])) {
        candidates.push_back(c);
        break;
      }
    }
  }
  if (candidates.empty()) return {0, 1};
  return {candidates[0], candidates.size() > 1 ? candidates[1] : candidates[0] + 1};
}

// The field of the first plane's line in column `c`, empty when it has none.
std::string FirstPlaneField(const PlaneTextPreview& preview, bool header, std::size_t c) {
  const std::size_t row = header ? 1 : 0;
  return row < preview.fields.size() && c < preview.fields[row].size() ? preview.fields[row][c] : std::string();
}

bool HasLetter(const std::string& v) {
  return std::any_of(v.begin(), v.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
}

PlaneSet ReadAlone(const std::string& text) {
  try {
    return ReadPlaneText(text);
  } catch (const EPlaneFile&) {
    return {};  // a header the reader refuses: the user tells the columns
  }
}

PlanesImportPresenter& Presenter() {
  static PlanesImportPresenter presenter;
  return presenter;
}

}  // namespace

TPlanesImportDlg::TPlanesImportDlg(std::string text, const QString& fileName, QWidget* parent)
    : QDialog(parent), text_(std::move(text)) {
  setObjectName(QStringLiteral("PlanesImportDlg"));
  setWindowTitle(tr("Importar planos medidos: %1").arg(fileName));
  setWindowIcon(AppIcon());
  setFont(UiFont(10));
  resize(760, 640);  // room for the file's choices and a preview of several lines

  KindBox = new QComboBox(this);
  KindBox->setObjectName(QStringLiteral("KindBox"));
  KindBox->addItems({tr("Planos"), tr("Líneas (lineaciones, estrías, ejes de pliegue)"), tr("Fallas con estrías")});
  SkipBox = new QSpinBox(this);
  SkipBox->setObjectName(QStringLiteral("SkipBox"));
  SkipBox->setRange(0, 1000);
  DecimalBox = new QComboBox(this);
  DecimalBox->setObjectName(QStringLiteral("DecimalBox"));
  DecimalBox->addItems({tr("Automático (coma tras «;»)"), tr("Punto"), tr("Coma")});
  EncodingBox = new QComboBox(this);
  EncodingBox->setObjectName(QStringLiteral("EncodingBox"));
  EncodingBox->addItems({tr("Automático"), QStringLiteral("UTF-8"), tr("UTF-8 con BOM"), QStringLiteral("UTF-16 LE"),
                         QStringLiteral("UTF-16 BE"), QStringLiteral("Windows-1252"), QStringLiteral("Latin-1")});
  SeparatorBox = new QComboBox(this);
  SeparatorBox->setObjectName(QStringLiteral("SeparatorBox"));
  SeparatorBox->addItems({tr("Automático"), tr("Coma"), tr("Punto y coma"), tr("Tabulador"),
                          tr("Espacios")});
  HeaderBox = new QCheckBox(tr("La primera línea es una cabecera"), this);
  HeaderBox->setObjectName(QStringLiteral("HeaderBox"));
  WrapBox = new QCheckBox(tr("Tomar los azimuts módulo 360 (364 como 4)"), this);
  WrapBox->setObjectName(QStringLiteral("WrapBox"));
  NotationBox = new QComboBox(this);
  NotationBox->setObjectName(QStringLiteral("NotationBox"));
  NotationBox->addItems({tr("Dirección de buzamiento / buzamiento"),
                         tr("Rumbo (regla de la mano derecha) / buzamiento"),
                         tr("Cuadrantes (N30E/45NW, 215/10E)"),
                         tr("Polo: dirección / inmersión")});
  GroupBox = new QComboBox(this);
  GroupBox->setObjectName(QStringLiteral("GroupBox"));
  GroupBox->addItem(tr("Ninguna"));
  PreviewTable = new QTableWidget(this);
  PreviewTable->setObjectName(QStringLiteral("PreviewTable"));
  PreviewTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  PreviewTable->setSelectionMode(QAbstractItemView::NoSelection);
  CountsLabel = new QLabel(this);
  CountsLabel->setObjectName(QStringLiteral("CountsLabel"));
  RejectedLabel = new QLabel(this);
  RejectedLabel->setObjectName(QStringLiteral("RejectedLabel"));
  RejectedLabel->setWordWrap(true);
  RejectedLabel->setTextFormat(Qt::PlainText);
  DoubtLabel = new QLabel(this);
  DoubtLabel->setObjectName(QStringLiteral("DoubtLabel"));
  DoubtLabel->setWordWrap(true);
  DoubtLabel->setTextFormat(Qt::PlainText);
  DoubtLabel->hide();
  Buttons = new QDialogButtonBox(QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  CancelButton = Buttons->button(QDialogButtonBox::Cancel);
  CancelButton->setText(tr("Cancelar"));
  Buttons->button(QDialogButtonBox::Help)->setText(tr("Ayuda"));
  LoadButton = Buttons->addButton(tr("Cargar"), QDialogButtonBox::AcceptRole);
  LoadButton->setObjectName(QStringLiteral("LoadButton"));
  // Enter presses the default button only: a button with the focus does not
  // take the default over (Refresh chooses it).
  LoadButton->setAutoDefault(false);
  CancelButton->setAutoDefault(false);
  Buttons->button(QDialogButtonBox::Help)->setAutoDefault(false);
  LoadButton->setDefault(true);

  auto* form = new QFormLayout;
  form->addRow(tr("Contiene:"), KindBox);
  form->addRow(tr("Líneas que saltar al principio:"), SkipBox);
  form->addRow(tr("Codificación:"), EncodingBox);
  form->addRow(tr("Separador:"), SeparatorBox);
  form->addRow(tr("Separador decimal:"), DecimalBox);
  form->addRow(QString(), HeaderBox);
  form->addRow(QString(), WrapBox);
  form->addRow(tr("Notación:"), NotationBox);
  form->addRow(tr("Agrupar por:"), GroupBox);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(new QLabel(tr("Elija qué contiene cada columna (primera fila):"), this));
  layout->addWidget(PreviewTable, 1);
  layout->addWidget(CountsLabel);
  layout->addWidget(RejectedLabel);
  layout->addWidget(DoubtLabel);
  layout->addWidget(Buttons);

  // Start from what the reader tells by itself.
  const PlaneSet alone = ReadAlone(text_);
  // Without names, the reader tells quadrant notation by letters in the
  // first columns; the columns proposed here skip those of words, so their
  // own values tell it.
  PlaneNotation notation = alone.notation;
  if (const PlaneTextPreview p = PreviewPlaneText(text_, FieldSeparator::Auto, kPreviewLines);
      !HeaderNamesAttitude(p, alone.header) && (notation == PlaneNotation::Quadrant ||
                                                 notation == PlaneNotation::DipDirection)) {
    std::size_t count = 1;
    for (const auto& row : p.fields) count = std::max(count, row.size());
    const auto [direction, dip] = ProposedAttitudeColumns(p, alone.header, count);
    const bool letters =
        HasLetter(FirstPlaneField(p, alone.header, direction)) || HasLetter(FirstPlaneField(p, alone.header, dip));
    notation = letters ? PlaneNotation::Quadrant : PlaneNotation::DipDirection;
  }
  updating_ = true;
  HeaderBox->setChecked(alone.header);
  NotationBox->setCurrentIndex(static_cast<int>(notation));
  // The encoding guessed is shown (and can be changed).
  const TextEncoding guessed = GuessedEncoding(text_);
  EncodingBox->setCurrentIndex(
      static_cast<int>(std::find(std::begin(kEncodings), std::end(kEncodings), guessed) - std::begin(kEncodings)));
  // What the columns' names tell the file holds.
  if (const PlaneTextPreview p = PreviewPlaneText(Decoded(guessed), FieldSeparator::Auto, 1);
      alone.header && !p.fields.empty()) {
    std::vector<PlaneColumn> roles;
    for (const std::string& name : p.fields.front()) roles.push_back(ProposedRole(name));
    KindBox->setCurrentIndex(static_cast<int>(KindOfRoles(roles)));
  }
  updating_ = false;
  RebuildColumns();
  connect(KindBox, &QComboBox::currentIndexChanged, this, [this] { RebuildColumns(); });
  // The signature of this file's columns, and the choices made for one like it.
  {
    const PlaneTextPreview first = PreviewPlaneText(Decoded(guessed), FieldSeparator::Auto, kPreviewLines);
    QStringList parts;
    // Names that tell a column (not a title above the table) sign it.
    const bool names = alone.header && !first.fields.empty() &&
                       std::any_of(first.fields.front().begin(), first.fields.front().end(),
                                   [](const std::string& n) { return ProposedRole(n) != PlaneColumn::Extra; });
    if (names) {
      parts << QStringLiteral("names");
      for (const std::string& name : first.fields.front()) parts << QString::fromStdString(ColumnNameKey(name));
    } else if (!first.fields.empty()) {
      // Without names, the columns of most of the first lines (a title
      // above them aside): how many, and which hold numbers.
      std::map<QString, int> seen;
      QString most;
      for (const std::vector<std::string>& row : first.fields) {
        QString pattern = QString::number(row.size()) + u'|';
        for (const std::string& field : row) pattern += AttitudeLike(field) ? u'n' : u't';
        if (++seen[pattern] >= seen[most]) most = pattern;
      }
      parts << QStringLiteral("columns") << most;
    }
    signature_ = parts.join(u'|');
  }
  ApplyRemembered();

  connect(SkipBox, &QSpinBox::valueChanged, this, [this] { RebuildColumns(); });
  connect(EncodingBox, &QComboBox::currentIndexChanged, this, [this] { RebuildColumns(); });
  connect(DecimalBox, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
  connect(SeparatorBox, &QComboBox::currentIndexChanged, this, [this] { RebuildColumns(); });
  connect(HeaderBox, &QCheckBox::toggled, this, [this] { RebuildColumns(); });
  connect(WrapBox, &QCheckBox::toggled, this, [this] { Refresh(); });
  connect(NotationBox, &QComboBox::currentIndexChanged, this, [this] { NotationChosen(); });
  connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(Buttons, &QDialogButtonBox::helpRequested, this,
          [] { RunGuarded([] { ShowHelpTopic(kPlanesImportHelpContext); }); });
}

QString TPlanesImportDlg::RoleText(PlaneColumn role) {
  switch (role) {
    case PlaneColumn::DipDirection: return tr("Dirección de buzamiento");
    case PlaneColumn::Strike: return tr("Rumbo");
    case PlaneColumn::Trend: return tr("Dirección del polo");
    case PlaneColumn::Dip: return tr("Buzamiento");
    case PlaneColumn::Plunge: return tr("Inmersión del polo");
    case PlaneColumn::QuadrantText: return tr("Actitud entera (N30E/45NW)");
    case PlaneColumn::Extra: return tr("Pasar a la salida");
    case PlaneColumn::Ignored: return tr("Ignorar");
    case PlaneColumn::LineTrend: return tr("Dirección de la línea");
    case PlaneColumn::LinePlunge: return tr("Inmersión de la línea");
    case PlaneColumn::Rake: return tr("Cabeceo");
    case PlaneColumn::StriaeTrend: return tr("Dirección de la estría");
    case PlaneColumn::StriaePlunge: return tr("Inmersión de la estría");
    case PlaneColumn::Sense: return tr("Sentido");
    case PlaneColumn::Set: return tr("Familia");
    case PlaneColumn::Site: return tr("Sitio");
    case PlaneColumn::Weight: return tr("Peso");
    case PlaneColumn::Friction: return tr("Fricción");
    case PlaneColumn::X: return tr("X (este)");
    case PlaneColumn::Y: return tr("Y (norte)");
    case PlaneColumn::Latitude: return tr("Latitud");
    case PlaneColumn::Longitude: return tr("Longitud");
    case PlaneColumn::Id: return tr("Identificador");
    case PlaneColumn::Structure: return tr("Estructura (S plano, L línea)");
  }
  return {};
}

QComboBox* TPlanesImportDlg::ColumnBox(int i) const { return columnBoxes_.at(static_cast<std::size_t>(i)); }

PlaneColumn TPlanesImportDlg::RoleOf(int column) const {
  return kRoles[std::clamp(ColumnBox(column)->currentIndex(), 0, static_cast<int>(std::size(kRoles)) - 1)];
}

void TPlanesImportDlg::SetColumnRole(int i, PlaneColumn role) {
  ColumnBox(i)->setCurrentIndex(static_cast<int>(std::find(std::begin(kRoles), std::end(kRoles), role) -
                                                 std::begin(kRoles)));
}

DataKind TPlanesImportDlg::Kind() const { return static_cast<DataKind>(std::clamp(KindBox->currentIndex(), 0, 2)); }

DecimalMark TPlanesImportDlg::Decimal() const {
  return static_cast<DecimalMark>(std::clamp(DecimalBox->currentIndex(), 0, 2));
}

PlaneReadOptions TPlanesImportDlg::Options() const {
  PlaneReadOptions o;
  o.kind = Kind();
  o.skipLines = static_cast<std::size_t>(SkipBox->value());
  o.encoding = kEncodings[std::clamp(EncodingBox->currentIndex(), 0, static_cast<int>(std::size(kEncodings)) - 1)];
  o.separator = kSeparators[std::max(0, SeparatorBox->currentIndex())];
  o.header = HeaderBox->isChecked() ? HeaderLine::Present : HeaderLine::Absent;
  o.notation = static_cast<PlaneNotation>(std::max(0, NotationBox->currentIndex()));
  o.wrapAzimuths = WrapBox->isChecked();
  o.rejectedKept = kImportRejectedListed;  // the others only counted, however many
  const bool header = HeaderBox->isChecked() && !preview_.fields.empty();
  for (int i = 0; i < ColumnCount(); ++i) {
    ColumnSpec c;
    c.role = RoleOf(i);
    if (!IsAttitude(c.role)) {  // passed through under its name
      const auto& names = header ? preview_.fields.front() : std::vector<std::string>{};
      const std::size_t at = static_cast<std::size_t>(i);
      c.name = at < names.size() && !names[at].empty() ? names[at] : "col" + std::to_string(i + 1);
    }
    o.layout.push_back(c);
  }
  // A structure column chosen for planes splits the rows into planes and
  // lines (S1, L3...): the reader then tells the kind of each row itself.
  if (o.kind == DataKind::Planes &&
      std::any_of(o.layout.begin(), o.layout.end(), [](const ColumnSpec& c) { return c.role == PlaneColumn::Structure; }))
    o.kind.reset();
  return o;
}

void TPlanesImportDlg::RebuildColumns() {
  if (updating_) return;
  updating_ = true;
  const FieldSeparator separator = kSeparators[std::max(0, SeparatorBox->currentIndex())];
  const PlaneReadOptions chosen = Options();
  // The text as decoded, without the lines skipped at the top.
  preview_ = PreviewPlaneText(Decoded(chosen.encoding), separator, kPreviewLines + chosen.skipLines);
  {
    std::size_t skipped = 0;
    while (skipped < preview_.lines.size() && preview_.lines[skipped] <= static_cast<int>(chosen.skipLines))
      ++skipped;
    preview_.lines.erase(preview_.lines.begin(), preview_.lines.begin() + static_cast<std::ptrdiff_t>(skipped));
    preview_.fields.erase(preview_.fields.begin(), preview_.fields.begin() + static_cast<std::ptrdiff_t>(skipped));
    if (preview_.lines.size() > kPreviewLines) {
      preview_.lines.resize(kPreviewLines);
      preview_.fields.resize(kPreviewLines);
    }
  }
  const bool lines = chosen.kind == DataKind::Lines;
  NotationBox->setEnabled(!lines);
  // The planes reader tells the decimal mark by the separator (a comma
  // after ";"): only the lines' reading takes another.
  DecimalBox->setEnabled(lines);
  if (!lines) DecimalBox->setCurrentIndex(0);
  std::size_t count = 1;
  for (const auto& row : preview_.fields) count = std::max(count, row.size());
  const bool header = HeaderBox->isChecked();
  const PlaneNotation notation = static_cast<PlaneNotation>(std::max(0, NotationBox->currentIndex()));

  // The meanings proposed: the header's known names, else the notation's
  // direction and dip in the first columns that may hold attitudes (one
  // whole attitude when the direction's field holds both).
  std::vector<PlaneColumn> roles(count, PlaneColumn::Extra);
  bool named = false;
  if (header && !preview_.fields.empty()) {
    for (std::size_t i = 0; i < preview_.fields.front().size(); ++i) {
      roles[i] = ProposedRole(preview_.fields.front()[i]);
      // A lines file's trend and plunge are the line's, not a pole's.
      if (lines && roles[i] == PlaneColumn::Trend) roles[i] = PlaneColumn::LineTrend;
      if (lines && roles[i] == PlaneColumn::Plunge) roles[i] = PlaneColumn::LinePlunge;
      if (!lines && (roles[i] == PlaneColumn::LineTrend || roles[i] == PlaneColumn::LinePlunge))
        roles[i] = PlaneColumn::Extra;
      named = named || (lines ? roles[i] == PlaneColumn::LineTrend
                              : IsAttitude(roles[i]) && roles[i] != PlaneColumn::Ignored);
    }
  }
  if (!named && lines) {
    const auto [trend, plunge] = ProposedAttitudeColumns(preview_, header, count);
    roles[trend] = PlaneColumn::LineTrend;
    if (plunge < count) roles[plunge] = PlaneColumn::LinePlunge;
  } else if (!named) {
    const auto [direction, dip] = ProposedAttitudeColumns(preview_, header, count);
    const std::string first = FirstPlaneField(preview_, header, direction);
    const bool whole = notation == PlaneNotation::Quadrant && first.find_first_of("/ ") != std::string::npos;
    roles[direction] = whole ? PlaneColumn::QuadrantText : DirectionRole(notation, PlaneColumn::DipDirection);
    if (!whole && dip < count) roles[dip] = DipRole(notation);
  }

  for (int c = 0; c < static_cast<int>(columnBoxes_.size()); ++c) PreviewTable->removeCellWidget(0, c);
  PreviewTable->clear();
  columnBoxes_.clear();
  PreviewTable->setColumnCount(static_cast<int>(count));
  PreviewTable->setRowCount(static_cast<int>(preview_.fields.size()) + 1);
  QStringList columnNames, lineNames{tr("Contiene")};
  for (std::size_t c = 0; c < count; ++c) columnNames << tr("Columna %1").arg(c + 1);
  PreviewTable->setHorizontalHeaderLabels(columnNames);
  for (std::size_t c = 0; c < count; ++c) {
    auto* box = new QComboBox(PreviewTable);
    box->setObjectName(QStringLiteral("ColumnRole%1").arg(c + 1));
    for (PlaneColumn r : kRoles) box->addItem(RoleText(r));
    columnBoxes_.push_back(box);
    SetColumnRole(static_cast<int>(c), roles[c]);
    PreviewTable->setCellWidget(0, static_cast<int>(c), box);
    const int column = static_cast<int>(c);
    connect(box, &QComboBox::currentIndexChanged, this, [this, column] { RoleChosen(column); });
  }
  for (std::size_t r = 0; r < preview_.fields.size(); ++r) {
    const bool isHeader = header && r == 0;
    lineNames << (isHeader ? tr("Cabecera") : QString::number(preview_.lines[r]));
    for (std::size_t c = 0; c < preview_.fields[r].size(); ++c) {
      auto* item = new QTableWidgetItem(QString::fromStdString(preview_.fields[r][c]));
      if (isHeader) {
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
      }
      PreviewTable->setItem(static_cast<int>(r) + 1, static_cast<int>(c), item);
    }
  }
  PreviewTable->setVerticalHeaderLabels(lineNames);
  PreviewTable->resizeColumnsToContents();
  updating_ = false;
  Refresh();
}

void TPlanesImportDlg::NotationChosen() {
  if (updating_) return;
  updating_ = true;
  const PlaneNotation n = static_cast<PlaneNotation>(std::max(0, NotationBox->currentIndex()));
  for (int i = 0; i < ColumnCount(); ++i) {
    const PlaneColumn r = RoleOf(i);
    if (IsDirection(r)) SetColumnRole(i, DirectionRole(n, r));
    if (r == PlaneColumn::Dip || r == PlaneColumn::Plunge) SetColumnRole(i, DipRole(n));
  }
  updating_ = false;
  Refresh();
}

void TPlanesImportDlg::RoleChosen(int column) {
  if (updating_) return;
  // A meaning that belongs to one notation brings that notation.
  const PlaneNotation now = static_cast<PlaneNotation>(std::max(0, NotationBox->currentIndex()));
  std::optional<PlaneNotation> told;
  switch (RoleOf(column)) {
    case PlaneColumn::DipDirection: told = PlaneNotation::DipDirection; break;
    case PlaneColumn::Strike:
      if (now != PlaneNotation::Quadrant) told = PlaneNotation::RightHandRule;
      break;
    case PlaneColumn::Trend:
    case PlaneColumn::Plunge: told = PlaneNotation::Pole; break;
    case PlaneColumn::QuadrantText: told = PlaneNotation::Quadrant; break;
    default: break;
  }
  if (told && *told != now) {
    NotationBox->setCurrentIndex(static_cast<int>(*told));  // relabels the other columns, refreshes
    return;
  }
  Refresh();
}

void TPlanesImportDlg::Refresh() {
  if (updating_) return;
  QString rejected;
  try {
    const bool lines = Kind() == DataKind::Lines;
    // The bytes as read, decoded by the reader as the encoding chosen says.
    result_ = lines ? ReadLineText(text_, Options(), Decimal()) : ReadPlaneText(text_, Options());
    CountsLabel->setText((lines ? tr("Líneas estructurales aceptadas: %1    Líneas rechazadas: %2")
                                : tr("Planos aceptados: %1    Líneas rechazadas: %2"))
                             .arg(result_.planes.size())
                             .arg(result_.rejectedCount));
    const std::size_t listed = std::min(result_.rejected.size(), kImportRejectedListed);
    for (std::size_t i = 0; i < listed; ++i) {
      rejected += tr("%1Línea %2: %3")
                      .arg(i ? QStringLiteral("\n") : QString())
                      .arg(result_.rejected[i].line)
                      .arg(TranslateMessage(QString::fromStdString(result_.rejected[i].reason)));
      if (result_.rejected[i].azimuthOutOfRange)
        rejected += tr(" (marque «Tomar los azimuts módulo 360» para tomarlo módulo 360)");
    }
    if (result_.rejectedCount > listed) rejected += tr("\n… y %1 más").arg(result_.rejectedCount - listed);
  } catch (const EPlaneFile& e) {
    result_ = PlaneSet{};
    CountsLabel->setText(tr("Así no se lee ningún plano:"));
    rejected = TranslateMessage(QString::fromStdString(e.what()));
  }
  RejectedLabel->setText(rejected);
  // The passed-through columns read can split the file; a column chosen
  // before stays chosen while the reading still has it.
  const QString grouped = GroupBox->currentIndex() > 0 ? GroupBox->currentText() : QString();
  {
    const QSignalBlocker block(GroupBox);
    GroupBox->clear();
    GroupBox->addItem(tr("Ninguna"));
    for (const std::string& name : result_.extraNames) GroupBox->addItem(QString::fromStdString(name));
    const int again = grouped.isEmpty() ? -1 : GroupBox->findText(grouped, Qt::MatchExactly);
    GroupBox->setCurrentIndex(again > 0 ? again : 0);
  }
  LoadButton->setEnabled(!result_.planes.empty());
  // Most lines rejected: the choices are probably wrong, so Enter cancels
  // and the dialog says why; "Cargar" still loads when clicked.
  const bool doubtful = !result_.planes.empty() && MostLinesRejected(result_);
  LoadButton->setDefault(!doubtful);
  CancelButton->setDefault(doubtful);
  DoubtLabel->setText(doubtful ? tr("Se rechazan más de la mitad de las líneas: revise el separador, la notación y "
                                    "las columnas. Intro no carga; pulse «Cargar» para cargar de todos modos.")
                               : QString());
  DoubtLabel->setVisible(doubtful);
}

bool MostLinesRejected(const PlaneSet& read) { return read.rejectedCount > read.planes.size(); }

bool NeedsPlanesImport(const PlaneSet& readAlone) { return !readAlone.header || !readAlone.warnings.empty(); }

std::string ReadPlanesFileText(const QString& path, PlaneFileKind kind) {
  const QString shortName = QFileInfo(path).fileName();
  std::string bytes;
  try {
    const std::string local = QFile::encodeName(path).toStdString();
    // A spreadsheet's or a map's table as CSV text; a text file's bytes as they are.
    bytes = FieldTableOf(local, ReadPlaneFileBytes(local, kind)).text;
  } catch (const EPlaneFile& e) {
    throw std::runtime_error(shortName.toStdString() + ": " + TranslateMessage(std::string(e.what())));
  }
  if (HasControlCharacters(bytes))
    throw std::runtime_error(
        TPlanesImportDlg::tr("%1: no es un archivo de texto (tiene caracteres de control)").arg(shortName).toStdString());
  return bytes;
}

PlanesImportPresenter SetPlanesImportPresenter(PlanesImportPresenter presenter) {
  PlanesImportPresenter previous = std::move(Presenter());
  Presenter() = std::move(presenter);
  return previous;
}

std::optional<std::size_t> TPlanesImportDlg::GroupColumn() const {
  const int i = GroupBox->currentIndex();
  if (i <= 0 || static_cast<std::size_t>(i) > result_.extraNames.size()) return std::nullopt;
  return static_cast<std::size_t>(i - 1);
}

std::optional<TImportedPlanes> ExecutePlanesImport(std::string text, const QString& fileName) {
  TPlanesImportDlg dialog(std::move(text), fileName, QApplication::activeWindow());
  const bool loaded = Presenter() ? Presenter()(dialog) : dialog.exec() == QDialog::Accepted;
  if (!loaded || dialog.Result().planes.empty()) return std::nullopt;
  dialog.RememberChoices();
  return TImportedPlanes{dialog.Result(), dialog.GroupColumn(), dialog.Kind()};
}

const std::string& TPlanesImportDlg::Decoded(TextEncoding encoding) {
  if (encoding == TextEncoding::Auto) encoding = GuessedEncoding(text_);
  if (!decodedAs_ || *decodedAs_ != encoding) {
    decoded_ = DecodedUtf8(text_, encoding);
    decodedAs_ = encoding;
  }
  return decoded_;
}

QString TPlanesImportDlg::SettingsGroup() const {
  const QByteArray hash = QCryptographicHash::hash(signature_.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
  return QStringLiteral("PlanesImport/") + QString::fromLatin1(hash);
}

void TPlanesImportDlg::RememberChoices() const {
  if (signature_.isEmpty()) return;
  QSettings settings;
  settings.beginGroup(SettingsGroup());
  settings.setValue(QStringLiteral("signature"), signature_);
  settings.setValue(QStringLiteral("kind"), KindBox->currentIndex());
  settings.setValue(QStringLiteral("skip"), SkipBox->value());
  settings.setValue(QStringLiteral("encoding"), EncodingBox->currentIndex());
  settings.setValue(QStringLiteral("separator"), SeparatorBox->currentIndex());
  settings.setValue(QStringLiteral("decimal"), DecimalBox->currentIndex());
  settings.setValue(QStringLiteral("header"), HeaderBox->isChecked());
  settings.setValue(QStringLiteral("wrap"), WrapBox->isChecked());
  settings.setValue(QStringLiteral("notation"), NotationBox->currentIndex());
  QStringList roles;
  for (int i = 0; i < ColumnCount(); ++i) roles << QString::number(static_cast<int>(RoleOf(i)));
  settings.setValue(QStringLiteral("roles"), roles.join(u','));
}

// The choices made for a file of the same signature, each within its box's
// range (a settings file edited by hand gives nothing out of place).
void TPlanesImportDlg::ApplyRemembered() {
  QSettings settings;
  settings.beginGroup(SettingsGroup());
  if (signature_.isEmpty() || settings.value(QStringLiteral("signature")).toString() != signature_) return;
  const auto index = [&](const char* key, QComboBox* box) {
    const int i = settings.value(QLatin1String(key), box->currentIndex()).toInt();
    if (i >= 0 && i < box->count()) box->setCurrentIndex(i);
  };
  updating_ = true;
  index("kind", KindBox);
  index("encoding", EncodingBox);
  index("separator", SeparatorBox);
  index("decimal", DecimalBox);
  index("notation", NotationBox);
  SkipBox->setValue(std::clamp(settings.value(QStringLiteral("skip"), 0).toInt(), 0, SkipBox->maximum()));
  HeaderBox->setChecked(settings.value(QStringLiteral("header"), HeaderBox->isChecked()).toBool());
  WrapBox->setChecked(settings.value(QStringLiteral("wrap"), false).toBool());
  updating_ = false;
  RebuildColumns();
  const QStringList roles = settings.value(QStringLiteral("roles")).toString().split(u',', Qt::SkipEmptyParts);
  if (roles.size() == ColumnCount()) {
    updating_ = true;
    for (int i = 0; i < ColumnCount(); ++i) {
      const int r = roles[i].toInt();
      const auto known = std::find_if(std::begin(kRoles), std::end(kRoles),
                                      [r](PlaneColumn c) { return static_cast<int>(c) == r; });
      if (known != std::end(kRoles)) SetColumnRole(i, *known);
    }
    updating_ = false;
  }
  Refresh();
  remembered_ = true;
}

PlaneSet LineRowsOf(const PlaneSet& set) {
  PlaneSet rows;
  rows.kind = DataKind::Lines;
  rows.notation = PlaneNotation::Pole;
  rows.header = set.header;
  rows.separator = set.separator;
  rows.encoding = set.encoding;
  rows.extraNames = set.extraNames;
  rows.planes.reserve(set.lines.size());
  for (const MeasuredLine& l : set.lines) {
    MeasuredPlane row;
    row.line = l.line;
    row.plane = RowOfLine(l.attitude);
    row.extra = l.extra;
    rows.planes.push_back(std::move(row));
  }
  return rows;
}

std::optional<TPlanesFileRead> AskPlanesOfFile(const QString& path, bool import) {
  TPlanesFileRead read;
  read.path = path;
  read.fileName = QFileInfo(path).fileName();
  std::string bytes;
  bool needsImport = false;
  {
    TBusyCursor busy;
    bytes = ReadPlanesFileText(path);
    // A header that tells the columns and the notation loads at once;
    // otherwise the user tells them in the import dialog.
    try {
      PlaneReadOptions alone;
      alone.rejectedKept = kRejectedLinesShown;  // the others only counted
      read.set = ReadPlaneText(bytes, alone);
      needsImport = import || NeedsPlanesImport(read.set);
    } catch (const EPlaneFile&) {
      needsImport = true;
    }
  }
  if (needsImport) {
    std::optional<TImportedPlanes> imported = ExecutePlanesImport(std::move(bytes), read.fileName);
    if (!imported) return std::nullopt;  // cancelled: the planes loaded stay
    read.set = std::move(imported->set);
    read.groupColumn = imported->groupColumn;
    read.kind = imported->kind;
  }
  // The lines the reader told apart: a lines file, or the lines of a file
  // of planes and lines, each a set of its own.
  if (!read.set.lines.empty()) {
    PlaneSet lines = LineRowsOf(read.set);
    read.set.lines.clear();
    if (read.set.planes.empty()) {
      lines.warnings = std::move(read.set.warnings);
      read.set = std::move(lines);
      read.kind = DataKind::Lines;
    } else {
      read.lines = std::move(lines);
    }
  }
  for (const std::string& warning : read.set.warnings)
    ShowMessage(read.fileName + QStringLiteral(": ") + TranslateMessage(QString::fromStdString(warning)));
  // The import dialog has shown the rejected lines already.
  if (!needsImport && read.set.rejectedCount > 0)
    ShowMessage(RejectedLinesText(read.fileName, read.set.rejected, read.set.rejectedCount, 10));
  if (read.set.planes.empty())
    throw std::runtime_error((read.kind == DataKind::Lines
                                  ? QCoreApplication::translate("faldoran::TMainForm", "%1: el archivo no da ninguna línea")
                                  : QCoreApplication::translate("faldoran::TMainForm", "%1: el archivo no da ningún plano"))
                                 .arg(read.fileName)
                                 .toStdString());
  return read;
}

}  // namespace faldoran
