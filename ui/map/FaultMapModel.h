#pragma once
// The computation behind the "Mapa de fallas" window, kept apart from its
// widgets: the faults and wells read and placed, each fault's mechanics and
// Monte Carlo samples of the pore-pressure rise to slip (dPp), and the
// wells' pressure rise at the faults and on a grid for every year shown.
// Those are worked out once (on a worker thread); a new year then only
// reads the samples at that year's pressure (FSP) and contours its grid.
//
// Conventions: stresses in MPa, total, compression positive (the
// mechanics' sigma_n' is effective); pressures are rises of the pore
// pressure in MPa; positions in km east and north of the map's frame;
// each year is evaluated on its 1 January.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "Contours.h"
#include "FaultMapFiles.h"
#include "FaultMapFigures.h"
#include "ParallelRuns.h"
#include "StressState.h"
#include "fsp/SlipPotential.h"

namespace faldoran {

/// FSP's default gradients (psi/ft) and depth (ft), used without a measured stress.
struct FaultMapDefaultStress {
  static constexpr double kSv = 1.1, kShmax = 1.22, kShmin = 0.693, kPp = 0.43, kDepthFt = 11000;
};

struct FaultMapInputs {
  std::string faultsFile;
  std::string wellsFile;                 ///< empty: no wells (pressure rise 0)
  std::optional<StressState> measured;   ///< the session's measured stress, when one is set
  double shmaxAzimuth = 70;              ///< (degrees) with the default gradients
  long samples = 1000;                   ///< Monte Carlo of dPp: Strike ±10°, Dip ±5°, Friction ±0.05, uniform
  int gridNodes = 41;                    ///< the contour grid's nodes a side
};

struct FaultMapResult {
  PlacedMap map;
  std::string stressText;                ///< the stress as the window and caption state it
  std::vector<fsp::FaultMechanics> mechanics;
  fsp::DppSamples dpp;
  std::vector<int> years;                ///< evaluated on 1 January; empty without wells
  std::vector<double> pressure;          ///< (MPa) [fault * years + year]
  std::array<double, 3> extent{};        ///< the map's square (MapFigureExtent)
  ContourGrid grid;                      ///< the contour grid's shape (km; its values unused)
  std::vector<std::vector<double>> gridPressure;  ///< (MPa) per year, the grid's values
  long samples = 0;
};

/// Reads, places and computes (EFaultMapFile, EFspInput or std::runtime_error
/// with a message naming the file). Runs its parts under `control`.
FaultMapResult ComputeFaultMap(const FaultMapInputs& inputs, const RunControl& control = {});

/// (0 to 1) each fault's FSP in year `year` (an index of result.years; any
/// index without wells): the share of its samples at or below its pressure.
std::vector<double> FaultMapFsp(const FaultMapResult& result, std::size_t year);

/// The map figure of year `year`: faults coloured by FSP, wells by their
/// rate then, the pressure rise's contours, the caption.
MapFigure FaultMapFigureAt(const FaultMapResult& result, std::size_t year);

/// The status line's read-out of the fault nearest (east, north) (km)
/// within `toleranceKm` of its trace: its ID, strike/dip, dPp to slip,
/// pressure rise and FSP in year `year`; empty when none is that near.
QString FaultMapReadout(const FaultMapResult& result, const std::vector<double>& fsp, std::size_t year, double east,
                        double north, double toleranceKm);

}  // namespace faldoran
