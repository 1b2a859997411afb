#include "MapLibraries.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <cpl_conv.h>
#include <cpl_error.h>
#include <cpl_vsi.h>
#include <gdal.h>
#include <ogr_api.h>
#include <ogr_srs_api.h>
#include <geodesic.h>
#include <proj.h>
#include <cctype>
#include <sstream>

namespace {

struct Frame {
  PJ_CONTEXT* context = nullptr;
  PJ* projection = nullptr;
};

void Say(char* error, std::size_t size, const std::string& text) {
  if (size > 0) std::snprintf(error, size, "%s", text.c_str());
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) void* faldoran_maps_frame_create(double lat, double lon) {
  PJ_CONTEXT* ctx = proj_context_create();
  char target[256];
  std::snprintf(target, sizeof target, "+proj=aeqd +lat_0=%.12f +lon_0=%.12f +datum=WGS84 +units=m +type=crs", lat, lon);
  PJ* raw = proj_create_crs_to_crs(ctx, "EPSG:4326", target, nullptr);
  PJ* pj = raw ? proj_normalize_for_visualization(ctx, raw) : nullptr;
  if (raw) proj_destroy(raw);
  if (!pj) {
    proj_context_destroy(ctx);
    return nullptr;
  }
  return new Frame{ctx, pj};
}

__attribute__((visibility("default"))) void faldoran_maps_frame_destroy(void* frame) {
  auto* f = static_cast<Frame*>(frame);
  if (!f) return;
  proj_destroy(f->projection);
  proj_context_destroy(f->context);
  delete f;
}

__attribute__((visibility("default"))) void faldoran_maps_frame_forward(void* frame, double lat, double lon, double* east,
                                                                        double* north) {
  const PJ_COORD c = proj_trans(static_cast<Frame*>(frame)->projection, PJ_FWD, proj_coord(lon, lat, 0, 0));
  *east = c.xy.x;
  *north = c.xy.y;
}

__attribute__((visibility("default"))) void faldoran_maps_frame_inverse(void* frame, double east, double north,
                                                                        double* lon, double* lat) {
  const PJ_COORD c = proj_trans(static_cast<Frame*>(frame)->projection, PJ_INV, proj_coord(east, north, 0, 0));
  *lon = c.lp.lam;
  *lat = c.lp.phi;
}

__attribute__((visibility("default"))) int faldoran_maps_geojson(int geographic, std::size_t features, const int* points,
                                                                 const double* xy, std::size_t fields,
                                                                 const char* const* names, const int* numeric,
                                                                 const double* numbers, const char* const* texts,
                                                                 char** bytes, std::size_t* size, char* error,
                                                                 std::size_t errorSize) {
  GDALAllRegister();
  GDALDriverH driver = GDALGetDriverByName("GeoJSON");
  if (!driver) {
    Say(error, errorSize, "GDAL no tiene el controlador GeoJSON");
    return 1;
  }
  static std::atomic<long> counter{0};
  const std::string memory = "/vsimem/faldoran_faults_" + std::to_string(counter++) + ".geojson";
  GDALDatasetH ds = GDALCreate(driver, memory.c_str(), 0, 0, 0, GDT_Unknown, nullptr);
  if (!ds) {
    Say(error, errorSize, std::string("GDAL no puede crear el GeoJSON: ") + CPLGetLastErrorMsg());
    return 1;
  }
  OGRSpatialReferenceH srs = nullptr;
  if (geographic) {
    srs = OSRNewSpatialReference(nullptr);
    OSRSetWellKnownGeogCS(srs, "WGS84");
    OSRSetAxisMappingStrategy(srs, OAMS_TRADITIONAL_GIS_ORDER);
  }
  int status = 0;
  std::string why;
  char* options[] = {const_cast<char*>("RFC7946=NO"), const_cast<char*>("WRITE_NAME=NO"), nullptr};
  OGRLayerH layer = GDALDatasetCreateLayer(ds, "faults", srs, wkbUnknown, options);
  if (!layer) {
    status = 1;
    why = std::string("GDAL no puede crear la capa: ") + CPLGetLastErrorMsg();
  }
  for (std::size_t k = 0; status == 0 && k < fields; ++k) {
    OGRFieldDefnH field = OGR_Fld_Create(names[k], numeric[k] ? OFTReal : OFTString);
    if (OGR_L_CreateField(layer, field, TRUE) != OGRERR_NONE) {
      status = 1;
      why = std::string("GDAL no puede crear el campo ") + names[k];
    }
    OGR_Fld_Destroy(field);
  }
  for (std::size_t f = 0; status == 0 && f < features; ++f) {
    OGRFeatureH feature = OGR_F_Create(OGR_L_GetLayerDefn(layer));
    for (std::size_t k = 0; k < fields; ++k) {
      const std::size_t i = f * fields + k;
      if (numeric[k]) {
        if (std::isfinite(numbers[i])) OGR_F_SetFieldDouble(feature, int(k), numbers[i]);
        else OGR_F_SetFieldNull(feature, int(k));
      } else {
        OGR_F_SetFieldString(feature, int(k), texts[i] ? texts[i] : "");
      }
    }
    OGRGeometryH g;
    if (points[f] == 2) {
      g = OGR_G_CreateGeometry(wkbLineString);
      OGR_G_AddPoint_2D(g, xy[4 * f], xy[4 * f + 1]);
      OGR_G_AddPoint_2D(g, xy[4 * f + 2], xy[4 * f + 3]);
    } else {
      g = OGR_G_CreateGeometry(wkbPoint);
      OGR_G_SetPoint_2D(g, 0, xy[4 * f], xy[4 * f + 1]);
    }
    OGR_F_SetGeometryDirectly(feature, g);
    if (OGR_L_CreateFeature(layer, feature) != OGRERR_NONE) {
      status = 1;
      why = "GDAL no puede escribir una falla";
    }
    OGR_F_Destroy(feature);
  }
  GDALClose(ds);
  if (srs) OSRDestroySpatialReference(srs);
  if (status == 0) {
    vsi_l_offset length = 0;
    GByte* buffer = VSIGetMemFileBuffer(memory.c_str(), &length, FALSE);
    if (!buffer) {
      status = 1;
      why = "GDAL no dejó el GeoJSON en memoria";
    } else {
      *bytes = static_cast<char*>(std::malloc(length ? length : 1));
      std::memcpy(*bytes, buffer, length);
      *size = static_cast<std::size_t>(length);
    }
  }
  VSIUnlink(memory.c_str());
  if (status != 0) Say(error, errorSize, why);
  return status;
}

__attribute__((visibility("default"))) void faldoran_maps_free(char* bytes) { std::free(bytes); }

__attribute__((visibility("default"))) int faldoran_maps_read_traces(const char* path, char** text, std::size_t* size,
                                                                     char* error, std::size_t errorSize) {
  GDALAllRegister();
  GDALDatasetH ds = GDALOpenEx(path, GDAL_OF_VECTOR | GDAL_OF_READONLY, nullptr, nullptr, nullptr);
  if (!ds) {
    Say(error, errorSize, std::string("GDAL no puede abrir el archivo de trazas: ") + CPLGetLastErrorMsg());
    return 1;
  }
  OGRLayerH layer = GDALDatasetGetLayerCount(ds) > 0 ? GDALDatasetGetLayer(ds, 0) : nullptr;
  if (!layer) {
    GDALClose(ds);
    Say(error, errorSize, "el archivo no tiene capas de rasgos");
    return 1;
  }
  // Positions in degrees (WGS84) unless the layer is in a projected frame.
  OGRSpatialReferenceH layerSrs = OGR_L_GetSpatialRef(layer);
  const bool projected = layerSrs && OSRIsProjected(layerSrs);
  OGRCoordinateTransformationH toWgs84 = nullptr;
  if (layerSrs && !projected) {
    OGRSpatialReferenceH wgs = OSRNewSpatialReference(nullptr);
    OSRSetWellKnownGeogCS(wgs, "WGS84");
    OSRSetAxisMappingStrategy(wgs, OAMS_TRADITIONAL_GIS_ORDER);
    toWgs84 = OCTNewCoordinateTransformation(layerSrs, wgs);
    OSRDestroySpatialReference(wgs);
  }
  OGRFeatureDefnH defn = OGR_L_GetLayerDefn(layer);
  const auto field = [&](std::initializer_list<const char*> names) {
    for (const char* n : names) {
      const int i = OGR_FD_GetFieldIndex(defn, n);
      if (i >= 0) return i;
    }
    return -1;
  };
  const int idField = field({"FaultID", "faultid", "Id", "id", "ID", "Name", "name"});
  const int strikeField = field({"Strike", "strike"});
  const int dipField = field({"Dip", "dip"});
  const int frictionField = field({"FrictionCoefficient", "Friction", "friction", "Mu", "mu"});
  std::ostringstream out;
  out.precision(17);
  out << (projected ? "FaultID,Easting (m),Northing (m),Strike,Dip,LengthKm,FrictionCoefficient\n"
                    : "FaultID,Latitude(WGS84),Longitude(WGS84),Strike,Dip,LengthKm,FrictionCoefficient\n");
  geod_geodesic geod;
  geod_init(&geod, 6378137, 1 / 298.257223563);
  long number = 0;
  int status = 0;
  std::string why;
  OGR_L_ResetReading(layer);
  for (OGRFeatureH f; status == 0 && (f = OGR_L_GetNextFeature(layer)) != nullptr; OGR_F_Destroy(f)) {
    ++number;
    OGRGeometryH g = OGR_F_GetGeometryRef(f);
    const OGRwkbGeometryType type = g ? wkbFlatten(OGR_G_GetGeometryType(g)) : wkbNone;
    OGRGeometryH first = nullptr, last = nullptr;
    if (type == wkbLineString) {
      first = last = g;
    } else if (type == wkbMultiLineString && OGR_G_GetGeometryCount(g) > 0) {
      first = OGR_G_GetGeometryRef(g, 0);
      last = OGR_G_GetGeometryRef(g, OGR_G_GetGeometryCount(g) - 1);
    }
    if (!first || OGR_G_GetPointCount(first) < 1 || OGR_G_GetPointCount(last) < 1) {
      status = 1;
      why = "el rasgo " + std::to_string(number) + " es " + (g ? OGR_G_GetGeometryName(g) : "vacío") +
            ", no una traza de línea: las fallas se dan como líneas";
      break;
    }
    double x0 = OGR_G_GetX(first, 0), y0 = OGR_G_GetY(first, 0);
    double x1 = OGR_G_GetX(last, OGR_G_GetPointCount(last) - 1), y1 = OGR_G_GetY(last, OGR_G_GetPointCount(last) - 1);
    if (toWgs84) {
      OCTTransform(toWgs84, 1, &x0, &y0, nullptr);
      OCTTransform(toWgs84, 1, &x1, &y1, nullptr);
    }
    if (x0 == x1 && y0 == y1) {
      status = 1;
      why = "el rasgo " + std::to_string(number) + " tiene sus dos extremos en el mismo punto: no da un rumbo";
      break;
    }
    double midA = 0, midB = 0, azimuth = 0, length = 0;
    if (projected) {
      midA = (x0 + x1) / 2;
      midB = (y0 + y1) / 2;
      azimuth = std::atan2(x1 - x0, y1 - y0) * 180 / M_PI;
      length = std::hypot(x1 - x0, y1 - y0);
    } else {
      double azi2 = 0;
      geod_inverse(&geod, y0, x0, y1, x1, &length, &azimuth, &azi2);
      double lat = 0, lon = 0;
      geod_direct(&geod, y0, x0, azimuth, length / 2, &lat, &lon, nullptr);
      midA = lat;
      midB = lon;
    }
    if (azimuth < 0) azimuth += 360;
    std::string id = idField >= 0 && OGR_F_IsFieldSetAndNotNull(f, idField) ? OGR_F_GetFieldAsString(f, idField)
                                                                            : std::to_string(number);
    for (char& c : id)
      if (c == ',' || c == '"' || c == '\n' || c == '\r') c = ' ';
    out << id << "," << midA << "," << midB << ",";
    if (strikeField >= 0 && OGR_F_IsFieldSetAndNotNull(f, strikeField)) out << OGR_F_GetFieldAsDouble(f, strikeField);
    else out << azimuth;
    out << ",";
    if (dipField >= 0 && OGR_F_IsFieldSetAndNotNull(f, dipField)) out << OGR_F_GetFieldAsDouble(f, dipField);
    out << "," << length / 1000 << ",";
    if (frictionField >= 0 && OGR_F_IsFieldSetAndNotNull(f, frictionField)) out << OGR_F_GetFieldAsDouble(f, frictionField);
    out << "\n";
  }
  if (toWgs84) OCTDestroyCoordinateTransformation(toWgs84);
  GDALClose(ds);
  if (status != 0) {
    Say(error, errorSize, why);
    return status;
  }
  const std::string t = out.str();
  *text = static_cast<char*>(std::malloc(t.size() + 1));
  std::memcpy(*text, t.c_str(), t.size() + 1);
  *size = t.size();
  return 0;
}
}
