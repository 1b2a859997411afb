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
#include <proj.h>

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
}
