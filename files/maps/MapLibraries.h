#pragma once
// The functions of the module that holds PROJ and GDAL (libfaldoran_maps.so),
// loaded only by the runs that place latitudes and longitudes or write a
// GeoJSON: GDAL's and PROJ's libraries and their own dependencies are large,
// and a program that always mapped them would start slower and could not
// start at all under a small memory limit. C names, so that dlsym finds them.
//
// Coordinates: latitude and longitude in degrees (WGS84); east and north in
// metres of an azimuthal-equidistant frame about a centre.

#include <cstddef>

extern "C" {

/// A frame about (lat, lon); null when PROJ cannot make it.
void* faldoran_maps_frame_create(double lat, double lon);
void faldoran_maps_frame_destroy(void* frame);
void faldoran_maps_frame_forward(void* frame, double lat, double lon, double* east, double* north);
void faldoran_maps_frame_inverse(void* frame, double east, double north, double* lon, double* lat);

/// The GeoJSON of `features` features through GDAL's GeoJSON driver, in
/// memory: feature f is a point (points[f] = 1) or a two-point line (2)
/// with (x, y) pairs at xy[4 f ...]; `fields` properties named `names`,
/// numeric[k] telling a number (numbers[f * fields + k], NaN as null) from a
/// text (texts[f * fields + k]). `geographic`: the coordinates are
/// longitude/latitude (WGS84). Returns 0 and the bytes (free them with
/// faldoran_maps_free), or nonzero with the reason in `error`.
int faldoran_maps_geojson(int geographic, std::size_t features, const int* points, const double* xy, std::size_t fields,
                          const char* const* names, const int* numeric, const double* numbers,
                          const char* const* texts, char** bytes, std::size_t* size, char* error,
                          std::size_t errorSize);
void faldoran_maps_free(char* bytes);

/// The line traces of a GeoJSON or ESRI shapefile (through GDAL/OGR) as the
/// text of a faults table, header
/// FaultID,Latitude(WGS84),Longitude(WGS84),Strike,Dip,LengthKm,FrictionCoefficient
/// (or Easting (m),Northing (m) for a layer in a projected frame) and one
/// row per feature in order: the position is the middle of the trace's
/// ends, LengthKm the distance between its ends, Strike the attribute
/// "Strike" where given, else the azimuth from the first end to the last
/// (the fault dips to its right), Dip and FrictionCoefficient (or Friction)
/// the attributes, empty where absent; FaultID the attribute FaultID, Id or
/// Name, else the feature's number. Returns 0 and the text (free it with
/// faldoran_maps_free), or nonzero with the reason in `error` (a layer of
/// points or polygons names the first such feature).
int faldoran_maps_read_traces(const char* path, char** text, std::size_t* size, char* error, std::size_t errorSize);
}
