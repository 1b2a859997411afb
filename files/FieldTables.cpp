#include "FieldTables.h"

#include <freexl.h>
#include <gdal.h>
#include <ogr_api.h>
#include <ogr_srs_api.h>
#include <cpl_conv.h>
#include <cpl_error.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <mutex>
#include <vector>

#include <dlfcn.h>

namespace faldoran {

namespace {

// GDAL is loaded when a file needs it, not with the program: linked in, its
// hundred libraries would be mapped at every start of the CLI (and count
// against a run's memory limit). The functions used, by name.
#define FALDORAN_GDAL_FUNCTIONS(X)                                                                                  \
  X(GDALAllRegister) X(CPLPushErrorHandler) X(CPLPopErrorHandler) X(CPLQuietErrorHandler) X(CPLErrorReset)       \
  X(CPLGetLastErrorMsg) X(CPLGetThreadLocalConfigOption) X(CPLSetThreadLocalConfigOption) X(GDALOpenEx)          \
  X(GDALClose) X(GDALDatasetGetLayerCount) X(GDALDatasetGetLayer) X(OGR_L_GetLayerDefn) X(OGR_FD_GetFieldCount)  \
  X(OGR_FD_GetGeomType) X(OGR_L_GetSpatialRef) X(OSRIsGeographic) X(OGR_FD_GetFieldDefn) X(OGR_Fld_GetNameRef)   \
  X(OGR_L_ResetReading) X(OGR_L_GetNextFeature) X(OGR_F_GetFID) X(OGR_F_GetGeometryRef) X(OGR_G_IsEmpty)        \
  X(OGR_G_GetX) X(OGR_G_GetY) X(OGR_F_IsFieldSetAndNotNull) X(OGR_F_GetFieldAsString) X(OGR_F_Destroy)

struct Gdal {
#define FALDORAN_GDAL_POINTER(name) decltype(&::name) name = nullptr;
  FALDORAN_GDAL_FUNCTIONS(FALDORAN_GDAL_POINTER)
#undef FALDORAN_GDAL_POINTER
  bool loaded = false;
};

// The library, loaded once (nothing when it is not installed).
const Gdal& LoadedGdal() {
  static const Gdal gdal = [] {
    Gdal g;
    void* handle = nullptr;
#ifdef FALDORAN_GDAL_SONAME
    handle = dlopen(FALDORAN_GDAL_SONAME, RTLD_NOW | RTLD_LOCAL);
#endif
    if (!handle) handle = dlopen("libgdal.so", RTLD_NOW | RTLD_LOCAL);
    if (!handle) return g;
    bool all = true;
#define FALDORAN_GDAL_LOAD(name)                                                  \
  g.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));             \
  all = all && g.name != nullptr;
    FALDORAN_GDAL_FUNCTIONS(FALDORAN_GDAL_LOAD)
#undef FALDORAN_GDAL_LOAD
    if (!all) return Gdal{};
    g.GDALAllRegister();
    g.loaded = true;
    return g;
  }();
  return gdal;
}

bool StartsWith(std::string_view b, std::string_view p) { return b.substr(0, p.size()) == p; }

std::string LowerExtension(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  const std::size_t slash = path.rfind('/');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  std::string e(path.substr(dot + 1));
  for (char& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return e;
}

// A GeoJSON text: an object whose "type" is a feature collection or a feature.
bool LooksLikeGeoJson(std::string_view b) {
  if (StartsWith(b, "\xEF\xBB\xBF")) b.remove_prefix(3);
  const std::size_t first = b.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos || b[first] != '{') return false;
  const std::string_view head = b.substr(0, 4096);
  return head.find("\"type\"") != std::string_view::npos &&
         (head.find("\"FeatureCollection\"") != std::string_view::npos || head.find("\"Feature\"") != std::string_view::npos);
}

void AppendRow(std::string& out, const std::vector<std::string>& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i) out += ',';
    out += CsvTextField(fields[i]);
  }
  out += '\n';
}

// GDAL's errors are kept from the terminal; the last one is the message.
struct QuietGdal {
  QuietGdal() { LoadedGdal().CPLPushErrorHandler(LoadedGdal().CPLQuietErrorHandler); }
  ~QuietGdal() { LoadedGdal().CPLPopErrorHandler(); }
  QuietGdal(const QuietGdal&) = delete;
  QuietGdal& operator=(const QuietGdal&) = delete;
};

std::string GdalReason() {
  const std::string m = LoadedGdal().CPLGetLastErrorMsg();
  return m.empty() ? std::string() : " (" + QuotedExcerpt(m, 120) + ")";
}

// The first layer's features as a table: the point's coordinates (when the
// features are points), then every attribute; a spreadsheet read without
// headers gives its rows as they are (the planes reader finds the header).
std::string OgrTable(const std::string& path, FieldFileKind kind) {
  if (!LoadedGdal().loaded)
    throw EPlaneFile("no se puede leer este archivo: falta la biblioteca GDAL (paquete libgdal32 de Debian)");
  QuietGdal quiet;
  LoadedGdal().CPLErrorReset();
  const char* const xlsx[] = {"HEADERS=DISABLE", "FIELD_TYPES=STRING", nullptr};
  const char* const drivers[] = {kind == FieldFileKind::Xlsx      ? "XLSX"
                                 : kind == FieldFileKind::Ods     ? "ODS"
                                 : kind == FieldFileKind::GeoJson ? "GeoJSON"
                                                                  : "ESRI Shapefile",
                                 nullptr};
  const bool sheet = kind == FieldFileKind::Xlsx || kind == FieldFileKind::Ods;
  // Every row as it is, as text: the planes reader finds the header (the
  // open options alone leave GDAL 3.6 guessing it).
  struct SheetOptions {
    std::vector<std::pair<const char*, std::string>> saved;
    explicit SheetOptions(bool on) {
      if (!on) return;
      for (const char* key : {"OGR_XLSX_HEADERS", "OGR_ODS_HEADERS", "OGR_XLSX_FIELD_TYPES", "OGR_ODS_FIELD_TYPES"}) {
        const char* old = LoadedGdal().CPLGetThreadLocalConfigOption(key, nullptr);
        saved.emplace_back(key, old ? old : "");
        LoadedGdal().CPLSetThreadLocalConfigOption(key, std::string_view(key).find("HEADERS") != std::string_view::npos ? "DISABLE"
                                                                                                         : "STRING");
      }
    }
    ~SheetOptions() {
      for (const auto& [key, value] : saved) LoadedGdal().CPLSetThreadLocalConfigOption(key, value.empty() ? nullptr : value.c_str());
    }
  } sheetOptions(sheet);
  GDALDatasetH ds = LoadedGdal().GDALOpenEx(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, drivers, sheet ? xlsx : nullptr, nullptr);
  const char* what = sheet ? "la hoja de cálculo" : kind == FieldFileKind::GeoJson ? "el GeoJSON" : "el shapefile";
  if (!ds) throw EPlaneFile(std::string("no se puede leer ") + what + GdalReason());
  struct Close {
    GDALDatasetH ds;
    ~Close() { LoadedGdal().GDALClose(ds); }
  } close{ds};
  if (LoadedGdal().GDALDatasetGetLayerCount(ds) < 1) throw EPlaneFile(std::string(what) + " no tiene ninguna tabla");
  OGRLayerH layer = LoadedGdal().GDALDatasetGetLayer(ds, 0);
  OGRFeatureDefnH defn = LoadedGdal().OGR_L_GetLayerDefn(layer);
  const int fields = LoadedGdal().OGR_FD_GetFieldCount(defn);
  // A point, with or without Z or M (the 2.5D flag off, the ISO thousands off).
  const int type = static_cast<int>(LoadedGdal().OGR_FD_GetGeomType(defn)) & 0x7fffffff;
  const bool points = !sheet && (type % 1000 == wkbPoint || (type & 0xff) == wkbPoint);
  OGRSpatialReferenceH srs = points ? LoadedGdal().OGR_L_GetSpatialRef(layer) : nullptr;
  // GeoJSON is WGS84 longitude and latitude unless it says otherwise.
  const bool geographic = points && (kind == FieldFileKind::GeoJson || (srs && LoadedGdal().OSRIsGeographic(srs)));
  std::string out;
  std::vector<std::string> row;
  if (!sheet) {
    if (points) row = geographic ? std::vector<std::string>{"longitude", "latitude"} : std::vector<std::string>{"x", "y"};
    for (int i = 0; i < fields; ++i) row.emplace_back(LoadedGdal().OGR_Fld_GetNameRef(LoadedGdal().OGR_FD_GetFieldDefn(defn, i)));
    AppendRow(out, row);
  }
  LoadedGdal().OGR_L_ResetReading(layer);
  long long rows = 0;
  while (OGRFeatureH f = LoadedGdal().OGR_L_GetNextFeature(layer)) {
    const long long fid = LoadedGdal().OGR_F_GetFID(f);
    row.clear();
    if (points) {
      OGRGeometryH g = LoadedGdal().OGR_F_GetGeometryRef(f);
      std::string x, y;
      if (g && !LoadedGdal().OGR_G_IsEmpty(g)) {
        AppendCsvNumber(x, LoadedGdal().OGR_G_GetX(g, 0));
        AppendCsvNumber(y, LoadedGdal().OGR_G_GetY(g, 0));
      }
      row.push_back(x);
      row.push_back(y);
    }
    for (int i = 0; i < fields; ++i)
      row.emplace_back(LoadedGdal().OGR_F_IsFieldSetAndNotNull(f, i) ? LoadedGdal().OGR_F_GetFieldAsString(f, i) : "");
    LoadedGdal().OGR_F_Destroy(f);
    // A spreadsheet's empty cells at a row's end are no fields, and its
    // rows keep their numbers (the feature's id) as the lines' numbers.
    if (sheet) {
      while (!row.empty() && row.back().empty()) row.pop_back();
      for (; rows + 1 < fid; ++rows) out += '\n';
    }
    AppendRow(out, row);
    ++rows;
  }
  return out;
}

// An old Excel workbook's first sheet, row by row.
std::string XlsTable(const std::string& path) {
  const void* handle = nullptr;
  if (freexl_open(path.c_str(), &handle) != FREEXL_OK || !handle)
    throw EPlaneFile("no se puede leer la hoja de cálculo .xls");
  struct Close {
    const void* h;
    ~Close() { freexl_close(h); }
  } close{handle};
  unsigned int rows = 0;
  unsigned short columns = 0;
  if (freexl_select_active_worksheet(handle, 0) != FREEXL_OK ||
      freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK)
    throw EPlaneFile("la hoja de cálculo .xls no tiene una primera hoja legible");
  std::string out;
  for (unsigned int r = 0; r < rows; ++r) {
    std::vector<std::string> row;
    for (unsigned short c = 0; c < columns; ++c) {
      FreeXL_CellValue cell{};
      std::string v;
      if (freexl_get_cell_value(handle, r, c, &cell) == FREEXL_OK) {
        switch (cell.type) {
          case FREEXL_CELL_INT: v = std::to_string(cell.value.int_value); break;
          case FREEXL_CELL_DOUBLE: AppendCsvNumber(v, cell.value.double_value); break;
          case FREEXL_CELL_TEXT:
          case FREEXL_CELL_SST_TEXT:
          case FREEXL_CELL_DATE:
          case FREEXL_CELL_DATETIME:
          case FREEXL_CELL_TIME: v = cell.value.text_value ? cell.value.text_value : ""; break;
          default: break;
        }
      }
      row.push_back(v);
    }
    while (!row.empty() && row.back().empty()) row.pop_back();
    AppendRow(out, row);
  }
  return out;
}

}  // namespace

FieldFileKind FieldFileKindOf(std::string_view b, std::string_view path, std::string* refusal) {
  const auto refuse = [refusal](const char* why) {
    if (refusal) *refusal = why;
    return FieldFileKind::Refused;
  };
  if (StartsWith(b, "PK\x03\x04")) {
    if (b.find("xl/workbook") != std::string_view::npos) return FieldFileKind::Xlsx;
    if (b.find("application/vnd.oasis.opendocument.spreadsheet") != std::string_view::npos) return FieldFileKind::Ods;
    return refuse("es un ZIP que no es una hoja de cálculo (.xlsx u .ods): extraiga la tabla o guárdela como CSV");
  }
  if (StartsWith(b, std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8))) return FieldFileKind::Xls;
  if (StartsWith(b, std::string_view("\x00\x00\x27\x0A", 4))) return FieldFileKind::Shapefile;
  if (LowerExtension(path) == "dbf" || LowerExtension(path) == "shp") return FieldFileKind::Shapefile;
  if (StartsWith(b, "%PDF")) return refuse("es un PDF, no una tabla: guarde la tabla como CSV o texto");
  if (StartsWith(b, "\x89PNG") || StartsWith(b, "\xFF\xD8\xFF") || StartsWith(b, "GIF8") ||
      StartsWith(b, std::string_view("II*\0", 4)) || StartsWith(b, std::string_view("MM\0*", 4)) ||
      (StartsWith(b, "BM") && HasControlCharacters(b.substr(0, 64))))
    return refuse("es una imagen, no una tabla");
  if (StartsWith(b, "\x7F" "ELF") || StartsWith(b, "\x1F\x8B") || StartsWith(b, "7z\xBC\xAF"))
    return refuse("es un programa o un archivo comprimido, no una tabla");
  if (LooksLikeGeoJson(b)) return FieldFileKind::GeoJson;
  return FieldFileKind::Text;
}

FieldTable FieldTableOf(const std::string& path, std::string bytes) {
  std::string refusal;
  switch (FieldFileKindOf(bytes, path, &refusal)) {
    case FieldFileKind::Text: return {std::move(bytes), false};
    case FieldFileKind::Refused: throw EPlaneFile("el archivo " + refusal);
    case FieldFileKind::Xls: return {XlsTable(path), true};
    case FieldFileKind::Xlsx: return {OgrTable(path, FieldFileKind::Xlsx), true};
    case FieldFileKind::Ods: return {OgrTable(path, FieldFileKind::Ods), true};
    case FieldFileKind::GeoJson: return {OgrTable(path, FieldFileKind::GeoJson), true};
    case FieldFileKind::Shapefile: return {OgrTable(path, FieldFileKind::Shapefile), true};
  }
  return {std::move(bytes), false};
}

}  // namespace faldoran
