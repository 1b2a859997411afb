#include "FaultMapFiles.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>

#include <dlfcn.h>
#include <unistd.h>
#include <climits>

#include "PlaneFile.h"
#include "SafeSave.h"
#include "maps/MapLibraries.h"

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
  std::string rowWord = "línea";

  bool Has(Col c) const { return index.count(c) != 0; }

  [[noreturn]] void Fail(int line, const std::string& field, const std::string& why) const {
    throw EFaultMapFile(file + ", " + rowWord + " " + std::to_string(line) + (field.empty() ? "" : ", campo " + field) + ": " +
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

Table ReadTable(const std::string& text, const std::string& fileName, const char* rowWord = "línea", int rowOffset = 0) {
  PlaneTextPreview preview = PreviewPlaneText(text, FieldSeparator::Auto, static_cast<std::size_t>(-1));
  for (int& line : preview.lines) line = std::max(1, line + rowOffset);
  Table t;
  t.file = fileName;
  t.rowWord = rowWord;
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


// The module with PROJ and GDAL (maps/MapLibraries.h), loaded at first use:
// beside the program's libraries when installed (../lib/faldoran from the
// program's folder, or the installed library folder), else the build's.
struct MapsModule {
  decltype(&faldoran_maps_frame_create) create = nullptr;
  decltype(&faldoran_maps_frame_destroy) destroy = nullptr;
  decltype(&faldoran_maps_frame_forward) forward = nullptr;
  decltype(&faldoran_maps_frame_inverse) inverse = nullptr;
  decltype(&faldoran_maps_geojson) geojson = nullptr;
  decltype(&faldoran_maps_free) release = nullptr;
  decltype(&faldoran_maps_read_traces) traces = nullptr;
};

const MapsModule& Maps() {
  static const MapsModule module = [] {
    std::vector<std::string> places;
    char self[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n > 0) {
      const std::string path(self, static_cast<std::size_t>(n));
      places.push_back(path.substr(0, path.rfind('/')) + "/../lib/faldoran/libfaldoran_maps.so");
    }
#ifdef FALDORAN_MAPS_INSTALLED
    places.push_back(FALDORAN_MAPS_INSTALLED);
#endif
#ifdef FALDORAN_MAPS_BUILT
    places.push_back(FALDORAN_MAPS_BUILT);
#endif
    std::string why;
    for (const std::string& place : places) {
      if (::access(place.c_str(), R_OK) != 0) continue;
      void* handle = ::dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
      if (!handle) {
        why = ::dlerror();
        continue;
      }
      MapsModule m;
      m.create = reinterpret_cast<decltype(m.create)>(::dlsym(handle, "faldoran_maps_frame_create"));
      m.destroy = reinterpret_cast<decltype(m.destroy)>(::dlsym(handle, "faldoran_maps_frame_destroy"));
      m.forward = reinterpret_cast<decltype(m.forward)>(::dlsym(handle, "faldoran_maps_frame_forward"));
      m.inverse = reinterpret_cast<decltype(m.inverse)>(::dlsym(handle, "faldoran_maps_frame_inverse"));
      m.geojson = reinterpret_cast<decltype(m.geojson)>(::dlsym(handle, "faldoran_maps_geojson"));
      m.release = reinterpret_cast<decltype(m.release)>(::dlsym(handle, "faldoran_maps_free"));
      m.traces = reinterpret_cast<decltype(m.traces)>(::dlsym(handle, "faldoran_maps_read_traces"));
      if (m.create && m.destroy && m.forward && m.inverse && m.geojson && m.release && m.traces) return m;
      why = "le faltan funciones";
    }
    throw EFaultMapFile("no se puede cargar el módulo de mapas (PROJ y GDAL), libfaldoran_maps.so" +
                        (why.empty() ? std::string() : ": " + why));
  }();
  return module;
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

std::vector<FaultRow> ReadFaultRows(const std::string& text, const std::string& fileName, const char* rowWord,
                                    int rowOffset) {
  Table t = ReadTable(text, fileName, rowWord, rowOffset);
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

bool IsTraceFile(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos) return false;
  std::string ext = path.substr(dot + 1);
  for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
  return ext == "geojson" || ext == "json" || ext == "shp";
}

std::vector<FaultRow> ReadFaultMapFile(const std::string& path) {
  if (IsTraceFile(path)) {
    char* text = nullptr;
    std::size_t size = 0;
    char error[512] = "";
    const MapsModule& maps = Maps();
    if (maps.traces(path.c_str(), &text, &size, error, sizeof error) != 0) throw EFaultMapFile(path + ": " + error);
    const std::string table(text, size);
    maps.release(text);
    return ReadFaultRows(table, path, "rasgo", -1);
  }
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
  projection_ = Maps().create(latitude, longitude);
  if (!projection_) throw EFaultMapFile("PROJ no puede crear la proyección local azimutal equidistante");
}

MapFrame::~MapFrame() {
  if (projection_) Maps().destroy(projection_);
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
  std::array<double, 2> out{};
  Maps().forward(projection_, p.first, p.second, &out[0], &out[1]);
  return out;
}

std::array<double, 2> MapFrame::Inverse(double east, double north) const {
  if (!projection_) return {east, north};
  std::array<double, 2> out{};
  Maps().inverse(projection_, east, north, &out[0], &out[1]);
  return out;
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
  if (values.size() != faults.size()) throw std::invalid_argument("FaultsGeoJson: counts differ");
  for (const auto& v : values)
    if (v.size() != names.size()) throw std::invalid_argument("FaultsGeoJson: counts differ");
  const std::size_t nf = faults.size(), nk = names.size();
  std::vector<int> points(nf), numeric(nk, 1);
  std::vector<double> xy(4 * nf, 0), numbers(nf * nk, 0);
  std::vector<const char*> nameTexts, texts(nf * nk, nullptr);
  for (const auto& n : names) nameTexts.push_back(n.c_str());
  if (nf > 0)
    for (std::size_t k = 0; k < nk; ++k) numeric[k] = std::holds_alternative<double>(values[0][k]);
  for (std::size_t f = 0; f < nf; ++f) {
    for (std::size_t k = 0; k < nk; ++k) {
      if (const double* d = std::get_if<double>(&values[f][k])) numbers[f * nk + k] = *d;
      else texts[f * nk + k] = std::get<std::string>(values[f][k]).c_str();
      if (numeric[k] != int(std::holds_alternative<double>(values[f][k])))
        throw std::invalid_argument("FaultsGeoJson: a column mixes numbers and texts");
    }
    const fsp::MappedFault& m = faults[f];
    if (m.lengthKm && *m.lengthKm > 0) {
      points[f] = 2;
      const double a = static_cast<double>(m.strike) * M_PI / 180, half = *m.lengthKm * 500;
      for (int e = 0; e < 2; ++e) {
        const double s = e == 0 ? -1 : 1;
        const auto ll = frame.Inverse(double(m.east) + s * half * std::sin(a), double(m.north) + s * half * std::cos(a));
        xy[4 * f + 2 * e] = ll[0];
        xy[4 * f + 2 * e + 1] = ll[1];
      }
    } else {
      points[f] = 1;
      const auto ll = frame.Inverse(double(m.east), double(m.north));
      xy[4 * f] = ll[0];
      xy[4 * f + 1] = ll[1];
    }
  }
  char* bytes = nullptr;
  std::size_t size = 0;
  char error[512] = "";
  const MapsModule& maps = Maps();
  if (maps.geojson(frame.Geographic() ? 1 : 0, nf, points.data(), xy.data(), nk, nameTexts.data(), numeric.data(),
                   numbers.data(), texts.data(), &bytes, &size, error, sizeof error) != 0)
    throw EFaultMapFile(error);
  std::string out(bytes, size);
  maps.release(bytes);
  return out;
}

void SaveFaultsGeoJson(const std::string& path, const MapFrame& frame, const std::vector<fsp::MappedFault>& faults,
                       const std::vector<std::string>& names, const std::vector<std::vector<GeoValue>>& values) {
  SaveBytesAtomically(path, FaultsGeoJson(frame, faults, names, values));
}

}  // namespace faldoran
