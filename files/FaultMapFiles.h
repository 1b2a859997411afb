#pragma once
// Files of mapped faults and injection wells for the fault slip potential
// (analysis/fsp/SlipPotential.h), and the faults' GeoJSON. No Qt.
//
// Reading. A CSV or TSV table with a header, split as the planes reader
// splits it (PreviewPlaneText: the separator told from the lines, "#"
// comments, quoted fields). Header names are compared as ColumnNameKey makes
// them (case, blanks, "-", "_" and accents ignored), so "Easting (km)" and
// "easting_(km)" are one name.
//
// Faults file: FaultID (or Id, Name), a position, Strike (right-hand rule,
// degrees) and Dip (0 to 90), optional LengthKm and FrictionCoefficient (or
// Friction, Mu; where absent, the run's friction). A position is either
// Latitude(WGS84), Longitude(WGS84) (also Latitude, Lat, Longitude, Lon;
// degrees) or Easting (km), Northing (km) (also X (km), Y (km)) or in
// metres: Easting (m), Northing (m), Easting, Northing, X, Y.
//
// Wells file: WellID (or Id, Name), a position as above, and injection
// either as annual rows StartYear, EndYear, InjectionRate(bbl/day) (or
// InjectionRate(m3/day)): that rate from 1 January of StartYear to 1
// January after EndYear (EndYear included); or as monthly rows Year, Month,
// InjectionVolume(bbl/month) (or InjectionRate(bbl/month), the same volume
// per month, or the m3/month forms): that volume spread evenly over its
// month. A well injects nothing between its rows and after its last one
// (it is shut in). The rows of one well come in time order, without
// overlaps. Dates are UTC; times are seconds from 1970-01-01.
//
// Positions: a file gives positions in degrees or in a metric frame, not
// both. Latitude/longitude go through PROJ to one azimuthal-equidistant
// frame (WGS84) centred on the mean position of all the data given
// (faults and wells together), in metres east and north; Easting/Northing
// are taken as given. Faults in degrees and wells in a metric frame (or the
// other way round) are refused: their frames cannot be put together.
//
// Every refusal (EFaultMapFile) names the file, the line (1-based) and the
// field, in Spanish; nothing is read from a refused file.
//
// Writing. The faults' GeoJSON through GDAL's GeoJSON driver, built in
// memory (/vsimem) and saved atomically (SafeSave). Each fault is a
// LineString of its LengthKm centred on its position along strike (a Point
// without a length), in WGS84 longitude/latitude for faults read in degrees
// and in the file's own frame (metres) otherwise; its properties are the
// columns given, in order.

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "fsp/SlipPotential.h"
#include "fsp/Theis.h"

namespace faldoran {

/// A faults or wells file refused; what() names the file, line and field (Spanish).
class EFaultMapFile : public std::runtime_error {
  using runtime_error::runtime_error;
};

/// A position as a file gives it.
struct MapPosition {
  bool geographic = false;
  double first = 0;   ///< latitude (degrees) or east (m)
  double second = 0;  ///< longitude (degrees) or north (m)
};

struct FaultRow {
  int line = 0;
  std::string id;
  MapPosition position;
  double strike = 0, dip = 0;
  std::optional<double> lengthKm, friction;
};

struct WellRow {
  std::string id;
  int line = 0;  ///< of its first row
  MapPosition position;
  std::vector<fsp::RateStep> steps;  ///< (s from 1970, m3/s) with shut-ins as steps of 0
};

/// Text of a file read as the named path says (for messages); `rowWord`
/// and `rowOffset` say how a message counts the rows ("rasgo" and -1 for
/// the table made from a file of traces: row k + 1 is feature k).
std::vector<FaultRow> ReadFaultRows(const std::string& text, const std::string& fileName,
                                    const char* rowWord = "línea", int rowOffset = 0);
std::vector<WellRow> ReadWellRows(const std::string& text, const std::string& fileName);
/// The same from files (ReadPlaneFileBytes' checks; EFaultMapFile). A
/// faults file named *.geojson, *.json or *.shp holds line traces, read
/// through GDAL (maps/MapLibraries.h, faldoran_maps_read_traces): each
/// feature a fault, its position the middle of its ends, LengthKm their
/// distance, Strike the attribute or else the azimuth from its first end to
/// its last (the fault dips to the right), Dip and FrictionCoefficient from
/// attributes; a layer of points is refused.
std::vector<FaultRow> ReadFaultMapFile(const std::string& path);
std::vector<WellRow> ReadWellsFile(const std::string& path);

/// (s) 00:00 UTC of a date, from 1970-01-01; std::invalid_argument for a
/// date that does not exist.
long double SecondsAtDate(int year, int month, int day);
/// A date written YYYY-MM-DD as SecondsAtDate; std::invalid_argument otherwise.
long double SecondsAtDateText(const std::string& text);

/// The local frame of a data set: geographic (an azimuthal-equidistant
/// projection about a centre) or the files' own.
class MapFrame {
 public:
  MapFrame() = default;  ///< the files' own frame
  /// Azimuthal equidistant about (latitude, longitude) (degrees).
  MapFrame(double latitude, double longitude);
  ~MapFrame();
  MapFrame(const MapFrame&) = delete;
  MapFrame& operator=(const MapFrame&) = delete;
  MapFrame(MapFrame&&) noexcept;
  MapFrame& operator=(MapFrame&&) noexcept;

  bool Geographic() const { return projection_ != nullptr; }
  double CentreLatitude() const { return lat_; }
  double CentreLongitude() const { return lon_; }
  /// (m east, m north) of a position (degrees when geographic).
  std::array<double, 2> Forward(const MapPosition& p) const;
  /// (longitude, latitude) degrees of a point of a geographic frame.
  std::array<double, 2> Inverse(double east, double north) const;

 private:
  void* context_ = nullptr;
  void* projection_ = nullptr;
  double lat_ = 0, lon_ = 0;
};

/// Faults and wells in one local frame.
struct PlacedMap {
  MapFrame frame;
  std::vector<fsp::MappedFault> faults;       ///< in file order, friction `defaultFriction` where absent
  std::vector<fsp::InjectionWell> wells;
};

/// Places both on one frame (EFaultMapFile naming the files when their
/// frames cannot be put together).
PlacedMap PlaceOnMap(const std::vector<FaultRow>& faults, const std::string& faultsName,
                     const std::vector<WellRow>& wells, const std::string& wellsName, double defaultFriction);

/// A property of a GeoJSON feature: a number (NaN as null) or a text.
using GeoValue = std::variant<double, std::string>;

/// The faults' GeoJSON, `names` the properties' names and values[f] the
/// values of fault f, in the same order. std::invalid_argument for counts
/// that differ; ESafeSaveError or EFaultMapFile (GDAL's failure) otherwise.
/// The GeoJSON's bytes (GDAL's GeoJSON driver, in memory).
std::string FaultsGeoJson(const MapFrame& frame, const std::vector<fsp::MappedFault>& faults,
                          const std::vector<std::string>& names, const std::vector<std::vector<GeoValue>>& values);
void SaveFaultsGeoJson(const std::string& path, const MapFrame& frame, const std::vector<fsp::MappedFault>& faults,
                       const std::vector<std::string>& names, const std::vector<std::vector<GeoValue>>& values);

}  // namespace faldoran
