#pragma once
// The figures of faldoran-cli's fault slip potential run (FaultMapFigures.h),
// drawn only by faldoran-cli-draw: faldoran-cli hands a run that asks for one
// over to it (faldoran_cli.cpp), as with its other drawn outputs.

#include <string>

#include "FaultMapFigures.h"

namespace faldoran::cli {

/// True in faldoran-cli-draw, false in faldoran-cli (whose main then hands
/// the run over).
bool FaultMapDrawingBuiltIn();

/// The bytes of a map figure or a chart; std::logic_error in faldoran-cli,
/// which draws nothing.
std::string DrawFaultMap(const MapFigure& figure, FigureFormat format);
std::string DrawFaultChart(const ChartFigure& figure, FigureFormat format);
std::string DrawFaultTornado(const TornadoFigure& figure, FigureFormat format);

}  // namespace faldoran::cli
