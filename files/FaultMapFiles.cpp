#include "FaultMapFiles.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>

#include <gdal.h>
#include <ogr_api.h>
#include <ogr_srs_api.h>
#include <cpl_conv.h>
#include <cpl_vsi.h>
#include <proj.h>

#include "PlaneFile.h"
#include "SafeSave.h"

namespace faldoran {

namespace {

constexpr double kBarrel = 0.158987294928;  // m3
constexpr double kDay = 86400;

enum class Col { Id, Lat, Lon, EastKm, NorthKm, EastM, NorthM, Strike, Dip, Length, Friction,
                 StartYear, EndYear, Year, Month, RateBblDay, RateM3Day, VolumeBblMonth, VolumeM3Month, Other };

Col ColumnOf(const std::string& key) {
  static const std::map<std::string, Col> names = {
      {"faultid", Col::Id}, {"wellid", Col::Id}, {"id", Col::Id}, {"name", Col::Id}, {"nombre", Col::Id},
      {"latitude(wgs84)", Col::Lat}, {"latitude", Col::Lat}, {"lat", Col::Lat}, {"latitud", Col::Lat},
      {"longitude(wgs84)", Col::Lon}, {"longitude", Col::Lon}, {"lon", Col::Lon}, {"longitud", Col::Lon},
      {"easting(km)", Col::EastKm}, {"x(km)", Col::EastKm}, {"xkm", Col::EastKm}, {"eastingkm", Col::EastKm},
      {"northing(km)", Col::NorthKm}, {"y(km)", Col::NorthKm}, {"ykm", Col::NorthKm}, {"northingkm", Col::NorthKm},
      {"easting(m)", Col::EastM}, {"easting", Col::EastM}, {"x(m)", Col::EastM}, {"x", Col::EastM}, {"xm", Col::EastM},
      {"northing(m)", Col::NorthM}, {"northing", Col::NorthM}, {"y(m)", Col::NorthM}, {"y", Col::NorthM}, {"ym", Col::NorthM},
      {"strike", Col::Strike}, {"rumbo", Col::Strike}, {"dip", Col::Dip}, {"buzamiento", Col::Dip},
      {"lengthkm", Col::Length}, {"length(km)", Col::Length}, {"longitudkm", Col::Length},
      {"frictioncoefficient", Col::Friction}, {"friction", Col::Friction}, {"mu", Col::Friction},
      {"friccion", Col::Friction}, {"coeficientedefriccion", Col::Friction},
      {"startyear", Col::StartYear}, {"endyear", Col::EndYear}, {"year", Col::Year}, {"month", Col::Month},
      {"injectionrate(bbl/day)", Col::RateBblDay}, {"injectionrate(m3/day)", Col::RateM3Day},
      {"injectionvolume(bbl/month)", Col::VolumeBblMonth}, {"injectionrate(bbl/month)", Col::VolumeBblMonth},
      {"injectionvolume(m3/month)", Col::VolumeM3Month}, {"injectionrate(m3/month)", Col::VolumeM3Month},
  };
  const auto i = names.find(key);
  return i == names.end() ? Col::Other : i->second;
}

// The table of a file: its header's columns and the rows below it.
struct Table {
  std::string file;
  std::vector<std::string> names;
  std::map<Col, std::size_t> index;
  std::vector<int> lines;
  std::vector<std::vector<std::string>> rows;
  bool decimalComma = false;

  bool Has(Col c) const { return index.count(c) != 0; }

  [[noreturn]] void Fail(int line, const std::string& field, const std::string& why) const {
    throw EFaultMapFile(file + ", línea " + std::to_string(line) + (field.empty() ? "" : ", campo " + field) + ": " +
                        why);
  }

  const std::string* Field(std::size_t row, Col c) const {
    const auto i = index.find(c);
    if (i == index.end()) return nullptr;
    const auto& r = rows[row];
    return i->second < r.size() ? &r[i->second] : nullptr;
  }

  std::string Text(std::size_t row, Col c) const {
    const std::string* f = Field(row, c);
    if (!f || f->empty()) Fail(lines[row], names[index.at(c)], "está vacío");
    return *f;
  }

  std::optional<double> OptionalNumber(std::size_t row, Col c) const {
    const std::string* f = Field(row, c);
    if (!f || f->empty()) return std::nullopt;
    std::string text = *f;
    if (decimalComma) std::replace(text.begin(), text.end(), ',', '.');
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || !std::isfinite(v) || errno == ERANGE)
      Fail(lines[row], names[index.at(c)], "\"" + *f + "\" no es un número");
    return v;
  }

  double Number(std::size_t row, Col c) const {
    const auto v = OptionalNumber(row, c);
    if (!v) Fail(lines[row], names[index.at(c)], "falta el valor");
    return *v;
  }
};

bool LooksLikeUnknownUnit(const std::string& key) {
  // A rate or volume column in units the reader does not know.
  return (key.rfind("injectionrate", 0) == 0 || key.rfind("injectionvolume", 0) == 0) && ColumnOf(key) == Col::Other;
}

Table ReadTable(const std::string& text, const std::string& fileName) {
  const PlaneTextPreview preview = PreviewPlaneText(text, FieldSeparator::Auto, static_cast<std::size_t>(-1));
  Table t;
  t.file = fileName;
  if (preview.fields.empty()) throw EFaultMapFile(fileName + ": el archivo está vacío");
  t.decimalComma = preview.separator == FieldSeparator::Semicolon;
  t.names = preview.fields.front();
  for (std::size_t k = 0; k < t.names.size(); ++k) {
    const std::string key = ColumnNameKey(t.names[k]);
    if (LooksLikeUnknownUnit(key))
      t.Fail(preview.lines.front(), t.names[k], "unidad desconocida (se admiten bbl/day, m3/day, bbl/month, m3/month)");
    const Col c = ColumnOf(key);
    if (c == Col::Other) continue;
    if (!t.index.emplace(c, k).second)
      t.Fail(preview.lines.front(), t.names[k], "la columna repite la de " + t.names[t.index[c]]);
  }
  t.lines.assign(preview.lines.begin() + 1, preview.lines.end());
  t.rows.assign(preview.fields.begin() + 1, preview.fields.end());
  const bool degrees = t.Has(Col::Lat) || t.Has(Col::Lon);
  const bool km = t.Has(Col::EastKm) || t.Has(Col::NorthKm);
  const bool metres = t.Has(Col::EastM) || t.Has(Col::NorthM);
  if (int(degrees) + int(km) + int(metres) > 1)
    t.Fail(preview.lines.front(), "", "mezcla latitud/longitud y coordenadas este/norte (o km y m): use un solo tipo");
  if (!degrees && !km && !metres)
    t.Fail(preview.lines.front(), "", "no hay columnas de posición (Latitude(WGS84)/Longitude(WGS84) o Easting (km)/Northing (km))");
  const auto need = [&](Col a, Col b, const char* what) {
    if (t.Has(a) != t.Has(b)) t.Fail(preview.lines.front(), "", std::string("falta la columna ") + what);
  };
  need(Col::Lat, Col::Lon, degrees && !t.Has(Col::Lat) ? "Latitude(WGS84)" : "Longitude(WGS84)");
  need(Col::EastKm, Col::NorthKm, t.Has(Col::EastKm) ? "Northing (km)" : "Easting (km)");
  need(Col::EastM, Col::NorthM, t.Has(Col::EastM) ? "Northing (m)" : "Easting (m)");
  if (!t.Has(Col::Id)) t.Fail(preview.lines.front(), "", "falta la columna del identificador (FaultID o WellID)");
  return t;
}

MapPosition PositionOf(const Table& t, std::size_t row) {
  MapPosition p;
  if (t.Has(Col::Lat)) {
    p.geographic = true;
    p.first = t.Number(row, Col::Lat);
    p.second = t.Number(row, Col::Lon);
    if (p.first < -90 || p.first > 90) t.Fail(t.lines[row], t.names[t.index.at(Col::Lat)], "latitud fuera de -90 a 90");
    if (p.second < -180 || p.second > 180)
      t.Fail(t.lines[row], t.names[t.index.at(Col::Lon)], "longitud fuera de -180 a 180");
  } else if (t.Has(Col::EastKm)) {
    p.first = t.Number(row, Col::EastKm) * 1000;
    p.second = t.Number(row, Col::NorthKm) * 1000;
  } else {
    p.first = t.Number(row, Col::EastM);
    p.second = t.Number(row, Col::NorthM);
  }
  return p;
}

int DaysInMonth(int year, int month) {
  using namespace std::chrono;
  return static_cast<int>(unsigned(year_month_day_last(std::chrono::year(year) / std::chrono::month(unsigned(month)) / last).day()));
}

}  // namespace

long double SecondsAtDate(int year, int month, int day) {
  using namespace std::chrono;
  const year_month_day d{std::chrono::year(year), std::chrono::month(unsigned(month)), std::chrono::day(unsigned(day))};
  if (!d.ok() || year < 1000 || year > 9999) throw std::invalid_argument("fecha no válida");
  return static_cast<long double>(sys_days(d).time_since_epoch().count()) * 86400.0L;
}

long double SecondsAtDateText(const std::string& text) {
  int y = 0, m = 0, d = 0;
  char tail = 0;
  if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3 || text[4] != '-' ||
      text[7] != '-')
    throw std::invalid_argument("la fecha \"" + text + "\" no es AAAA-MM-DD");
  try {
    return SecondsAtDate(y, m, d);
  } catch (const std::invalid_argument&) {
    throw std::invalid_argument("la fecha \"" + text + "\" no existe");
  }
}

std::vector<FaultRow> ReadFaultRows(const std::string& text, const std::string& fileName) {
  const Table t = ReadTable(text, fileName);
  if (!t.Has(Col::Strike)) t.Fail(1, "", "falta la columna Strike (rumbo por la regla de la mano derecha)");
  if (!t.Has(Col::Dip)) t.Fail(1, "", "falta la columna Dip (buzamiento)");
  std::vector<FaultRow> out;
  std::set<std::string> ids;
  for (std::size_t r = 0; r < t.rows.size(); ++r) {
    FaultRow f;
    f.line = t.lines[r];
    f.id = t.Text(r, Col::Id);
    if (!ids.insert(f.id).second) t.Fail(f.line, t.names[t.index.at(Col::Id)], "la falla " + f.id + " está repetida");
    f.position = PositionOf(t, r);
    f.strike = t.Number(r, Col::Strike);
    if (f.strike < 0 || f.strike > 360) t.Fail(f.line, t.names[t.index.at(Col::Strike)], "rumbo fuera de 0 a 360");
    f.dip = t.Number(r, Col::Dip);
    if (f.dip < 0 || f.dip > 90) t.Fail(f.line, t.names[t.index.at(Col::Dip)], "buzamiento fuera de 0 a 90");
    f.lengthKm = t.OptionalNumber(r, Col::Length);
    if (f.lengthKm && *f.lengthKm < 0) t.Fail(f.line, t.names[t.index.at(Col::Length)], "longitud negativa");
    f.friction = t.OptionalNumber(r, Col::Friction);
    if (f.friction && *f.friction < 0)
      t.Fail(f.line, t.names[t.index.at(Col::Friction)], "coeficiente de fricción negativo");
    out.push_back(std::move(f));
  }
  if (out.empty()) throw EFaultMapFile(fileName + ": no hay fallas bajo la cabecera");
  return out;
}

std::vector<WellRow> ReadWellRows(const std::string& text, const std::string& fileName) {
  const Table t = ReadTable(text, fileName);
  const bool annual = t.Has(Col::StartYear) || t.Has(Col::EndYear);
  const bool monthly = t.Has(Col::Year) || t.Has(Col::Month);
  if (annual == monthly)
    t.Fail(1, "", annual ? "mezcla filas anuales (StartYear/EndYear) y mensuales (Year/Month)"
                         : "faltan las columnas de tiempo: StartYear/EndYear o Year/Month");
  Col rate = Col::Other;
  for (Col c : annual ? std::vector<Col>{Col::RateBblDay, Col::RateM3Day} : std::vector<Col>{Col::VolumeBblMonth, Col::VolumeM3Month})
    if (t.Has(c)) {
      if (rate != Col::Other) t.Fail(1, t.names[t.index.at(c)], "hay dos columnas de caudal");
      rate = c;
    }
  if (rate == Col::Other)
    t.Fail(1, "", annual ? "falta la columna InjectionRate(bbl/day) o InjectionRate(m3/day)"
                         : "falta la columna InjectionVolume(bbl/month) o InjectionRate(bbl/month)");
  const Col a = annual ? Col::StartYear : Col::Year, b = annual ? Col::EndYear : Col::Month;
  if (!t.Has(a) || !t.Has(b)) t.Fail(1, "", annual ? "falta StartYear o EndYear" : "falta Year o Month");
  const double toSi = (rate == Col::RateBblDay || rate == Col::VolumeBblMonth) ? kBarrel : 1.0;

  std::vector<WellRow> wells;
  std::map<std::string, std::size_t> byId;
  std::map<std::string, long double> lastEnd;  // (s) end of each well's last row
  for (std::size_t r = 0; r < t.rows.size(); ++r) {
    const int line = t.lines[r];
    const std::string id = t.Text(r, Col::Id);
    const MapPosition pos = PositionOf(t, r);
    const double first = t.Number(r, a), second = t.Number(r, b);
    const double value = t.Number(r, rate);
    const std::string& rateName = t.names[t.index.at(rate)];
    if (value < 0) t.Fail(line, rateName, "caudal negativo");
    long double start = 0, end = 0, q = 0;
    if (annual) {
      if (first != std::floor(first) || first < 1000 || first > 9999)
        t.Fail(line, t.names[t.index.at(a)], "año no válido");
      if (second != std::floor(second) || second < first)
        t.Fail(line, t.names[t.index.at(b)], "EndYear anterior a StartYear o no válido");
      start = SecondsAtDate(int(first), 1, 1);
      end = SecondsAtDate(int(second) + 1, 1, 1);
      q = value * toSi / kDay;
    } else {
      if (first != std::floor(first) || first < 1000 || first > 9998) t.Fail(line, t.names[t.index.at(a)], "año no válido");
      if (second != std::floor(second) || second < 1 || second > 12)
        t.Fail(line, t.names[t.index.at(b)], "mes fuera de 1 a 12");
      start = SecondsAtDate(int(first), int(second), 1);
      end = second == 12 ? SecondsAtDate(int(first) + 1, 1, 1) : SecondsAtDate(int(first), int(second) + 1, 1);
      q = value * toSi / (DaysInMonth(int(first), int(second)) * kDay);
    }
    auto [it, added] = byId.emplace(id, wells.size());
    if (added) {
      wells.push_back(WellRow{id, line, pos, {}});
    } else {
      WellRow& w = wells[it->second];
      if (w.position.first != pos.first || w.position.second != pos.second)
        t.Fail(line, "", "el pozo " + id + " cambia de posición respecto de la línea " + std::to_string(w.line));
      const long double previousEnd = lastEnd[id];
      if (start < previousEnd)
        t.Fail(line, t.names[t.index.at(a)],
               "el pozo " + id + " tiene fechas desordenadas o intervalos solapados con su fila anterior");
    }
    WellRow& w = wells[byId[id]];
    if (!w.steps.empty() && w.steps.back().start == start) {
      w.steps.back().rate = q;  // the shut-in at the previous row's end is this row's start
    } else {
      w.steps.push_back({start, q});
    }
    w.steps.push_back({end, 0});
    lastEnd[id] = end;
  }
  if (wells.empty()) throw EFaultMapFile(fileName + ": no hay pozos bajo la cabecera");
  return wells;
}

std::vector<FaultRow> ReadFaultMapFile(const std::string& path) {
  std::string bytes;
  try {
    bytes = ReadPlaneFileBytes(path, PlaneFileKind::Faults);
  } catch (const EPlaneFileAccess& e) {
    throw EFaultMapFile(path + ": " + e.what());
  }
  return ReadFaultRows(bytes, path);
}

std::vector<WellRow> ReadWellsFile(const std::string& path) {
  std::string bytes;
  try {
    bytes = ReadPlaneFileBytes(path, PlaneFileKind::Planes);
  } catch (const EPlaneFileAccess& e) {
    throw EFaultMapFile(path + ": " + e.what());
  }
  return ReadWellRows(bytes, path);
}

MapFrame::MapFrame(double latitude, double longitude) : lat_(latitude), lon_(longitude) {
  PJ_CONTEXT* ctx = proj_context_create();
  char target[256];
  std::snprintf(target, sizeof target, "+proj=aeqd +lat_0=%.12f +lon_0=%.12f +datum=WGS84 +units=m +type=crs",
                latitude, longitude);
  PJ* raw = proj_create_crs_to_crs(ctx, "EPSG:4326", target, nullptr);
  PJ* pj = raw ? proj_normalize_for_visualization(ctx, raw) : nullptr;
  if (raw) proj_destroy(raw);
  if (!pj) {
    proj_context_destroy(ctx);
    throw EFaultMapFile("PROJ no puede crear la proyección local azimutal equidistante");
  }
  context_ = ctx;
  projection_ = pj;
}

MapFrame::~MapFrame() {
  if (projection_) proj_destroy(static_cast<PJ*>(projection_));
  if (context_) proj_context_destroy(static_cast<PJ_CONTEXT*>(context_));
}

MapFrame::MapFrame(MapFrame&& o) noexcept : context_(o.context_), projection_(o.projection_), lat_(o.lat_), lon_(o.lon_) {
  o.context_ = o.projection_ = nullptr;
}

MapFrame& MapFrame::operator=(MapFrame&& o) noexcept {
  std::swap(context_, o.context_);
  std::swap(projection_, o.projection_);
  lat_ = o.lat_;
  lon_ = o.lon_;
  return *this;
}

std::array<double, 2> MapFrame::Forward(const MapPosition& p) const {
  if (!p.geographic) return {p.first, p.second};
  if (!projection_) throw EFaultMapFile("posición geográfica en un marco sin proyección");
  const PJ_COORD c = proj_trans(static_cast<PJ*>(projection_), PJ_FWD, proj_coord(p.second, p.first, 0, 0));
  return {c.xy.x, c.xy.y};
}

std::array<double, 2> MapFrame::Inverse(double east, double north) const {
  if (!projection_) return {east, north};
  const PJ_COORD c = proj_trans(static_cast<PJ*>(projection_), PJ_INV, proj_coord(east, north, 0, 0));
  return {c.lp.lam, c.lp.phi};
}

PlacedMap PlaceOnMap(const std::vector<FaultRow>& faults, const std::string& faultsName,
                     const std::vector<WellRow>& wells, const std::string& wellsName, double defaultFriction) {
  std::optional<bool> geographic;
  std::string firstName;
  const auto agree = [&](bool g, const std::string& name) {
    if (geographic && *geographic != g)
      throw EFaultMapFile(name + ": sus posiciones están en " + (g ? "latitud/longitud" : "coordenadas este/norte") +
                          " y las de " + firstName + " en " + (*geographic ? "latitud/longitud" : "coordenadas este/norte") +
                          ": no se pueden poner en un mismo marco");
    if (!geographic) {
      geographic = g;
      firstName = name;
    }
  };
  if (!faults.empty()) agree(faults.front().position.geographic, faultsName);
  if (!wells.empty()) agree(wells.front().position.geographic, wellsName);
  PlacedMap map;
  if (geographic && *geographic) {
    // Mean position: latitude averaged, longitude through its unit vector
    // (so data across the antimeridian centre where they lie).
    double lat = 0, cx = 0, cy = 0;
    long n = 0;
    const auto add = [&](const MapPosition& p) {
      lat += p.first;
      cx += std::cos(p.second * M_PI / 180);
      cy += std::sin(p.second * M_PI / 180);
      ++n;
    };
    for (const auto& f : faults) add(f.position);
    for (const auto& w : wells) add(w.position);
    map.frame = MapFrame(lat / n, std::atan2(cy, cx) * 180 / M_PI);
  }
  for (const auto& f : faults) {
    const auto xy = map.frame.Forward(f.position);
    fsp::MappedFault m;
    m.id = f.id;
    m.east = xy[0];
    m.north = xy[1];
    m.strike = f.strike;
    m.dip = f.dip;
    m.friction = f.friction.value_or(defaultFriction);
    if (f.lengthKm) m.lengthKm = *f.lengthKm;
    map.faults.push_back(std::move(m));
  }
  for (const auto& w : wells) {
    const auto xy = map.frame.Forward(w.position);
    fsp::InjectionWell iw;
    iw.id = w.id;
    iw.east = xy[0];
    iw.north = xy[1];
    for (const auto& s : w.steps) iw.steps.push_back(s);
    map.wells.push_back(std::move(iw));
  }
  return map;
}

std::string FaultsGeoJson(const MapFrame& frame, const std::vector<fsp::MappedFault>& faults,
                          const std::vector<std::string>& names, const std::vector<std::vector<GeoValue>>& values) {
  if (values.size() != faults.size()) throw std::invalid_argument("SaveFaultsGeoJson: counts differ");
  for (const auto& v : values)
    if (v.size() != names.size()) throw std::invalid_argument("SaveFaultsGeoJson: counts differ");
  GDALAllRegister();
  GDALDriverH driver = GDALGetDriverByName("GeoJSON");
  if (!driver) throw EFaultMapFile("GDAL no tiene el controlador GeoJSON");
  static std::atomic<long> counter{0};
  const std::string memory = "/vsimem/faldoran_faults_" + std::to_string(counter++) + ".geojson";
  GDALDatasetH ds = GDALCreate(driver, memory.c_str(), 0, 0, 0, GDT_Unknown, nullptr);
  if (!ds) throw EFaultMapFile(std::string("GDAL no puede crear el GeoJSON: ") + CPLGetLastErrorMsg());
  std::string bytes;
  OGRSpatialReferenceH srs = nullptr;
  try {
    if (frame.Geographic()) {
      srs = OSRNewSpatialReference(nullptr);
      OSRSetWellKnownGeogCS(srs, "WGS84");
      OSRSetAxisMappingStrategy(srs, OAMS_TRADITIONAL_GIS_ORDER);
    }
    char* options[] = {const_cast<char*>("RFC7946=NO"), const_cast<char*>("WRITE_NAME=NO"), nullptr};
    OGRLayerH layer = GDALDatasetCreateLayer(ds, "faults", srs, wkbUnknown, options);
    if (!layer) throw EFaultMapFile(std::string("GDAL no puede crear la capa: ") + CPLGetLastErrorMsg());
    std::vector<bool> numeric(names.size(), true);
    if (!values.empty())
      for (std::size_t k = 0; k < names.size(); ++k) numeric[k] = std::holds_alternative<double>(values[0][k]);
    for (std::size_t k = 0; k < names.size(); ++k) {
      OGRFieldDefnH field = OGR_Fld_Create(names[k].c_str(), numeric[k] ? OFTReal : OFTString);
      if (OGR_L_CreateField(layer, field, TRUE) != OGRERR_NONE) {
        OGR_Fld_Destroy(field);
        throw EFaultMapFile("GDAL no puede crear el campo " + names[k]);
      }
      OGR_Fld_Destroy(field);
    }
    for (std::size_t f = 0; f < faults.size(); ++f) {
      OGRFeatureH feature = OGR_F_Create(OGR_L_GetLayerDefn(layer));
      for (std::size_t k = 0; k < names.size(); ++k) {
        if (const double* d = std::get_if<double>(&values[f][k])) {
          if (std::isfinite(*d)) OGR_F_SetFieldDouble(feature, int(k), *d);
          else OGR_F_SetFieldNull(feature, int(k));
        } else {
          OGR_F_SetFieldString(feature, int(k), std::get<std::string>(values[f][k]).c_str());
        }
      }
      const fsp::MappedFault& m = faults[f];
      OGRGeometryH g;
      if (m.lengthKm && *m.lengthKm > 0) {
        g = OGR_G_CreateGeometry(wkbLineString);
        const double a = static_cast<double>(m.strike) * M_PI / 180, half = *m.lengthKm * 500;
        for (int e : {-1, 1}) {
          const auto ll = frame.Inverse(double(m.east) + e * half * std::sin(a), double(m.north) + e * half * std::cos(a));
          OGR_G_AddPoint_2D(g, ll[0], ll[1]);
        }
      } else {
        g = OGR_G_CreateGeometry(wkbPoint);
        const auto ll = frame.Inverse(double(m.east), double(m.north));
        OGR_G_SetPoint_2D(g, 0, ll[0], ll[1]);
      }
      OGR_F_SetGeometryDirectly(feature, g);
      const OGRErr err = OGR_L_CreateFeature(layer, feature);
      OGR_F_Destroy(feature);
      if (err != OGRERR_NONE) throw EFaultMapFile("GDAL no puede escribir la falla " + m.id);
    }
    GDALClose(ds);
    ds = nullptr;
    vsi_l_offset size = 0;
    GByte* buffer = VSIGetMemFileBuffer(memory.c_str(), &size, FALSE);
    if (!buffer) throw EFaultMapFile("GDAL no dejó el GeoJSON en memoria");
    bytes.assign(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(size));
  } catch (...) {
    if (ds) GDALClose(ds);
    if (srs) OSRDestroySpatialReference(srs);
    VSIUnlink(memory.c_str());
    throw;
  }
  if (srs) OSRDestroySpatialReference(srs);
  VSIUnlink(memory.c_str());
  return bytes;
}

void SaveFaultsGeoJson(const std::string& path, const MapFrame& frame, const std::vector<fsp::MappedFault>& faults,
                       const std::vector<std::string>& names, const std::vector<std::vector<GeoValue>>& values) {
  SaveBytesAtomically(path, FaultsGeoJson(frame, faults, names, values));
}

}  // namespace faldoran
