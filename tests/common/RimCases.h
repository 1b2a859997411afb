#pragma once
// The scenes whose rims carry marks and labels: the analysis stress in each
// regime and frame with the SHmax azimuth every 15 degrees, each visited
// under a trace that names it.

#include <gtest/gtest.h>

#include <string>

#include "NetScene.h"

namespace faldoran::test {

template <class Visit>
void ForEachRimCase(Visit&& visit) {
  for (int regime : {0, 1, 2})
    for (NetFrame frame : {NetFrame::Stress, NetFrame::Geographic})
      for (int azimuth = 0; azimuth < 360; azimuth += 15) {
        NetScene scene;
        scene.parameters = DefaultAnalysisParameters();
        scene.parameters.VerticalAxis = VerticalAxisForItemIndex(regime);
        scene.parameters.ShmaxAzimuth = azimuth;
        scene.frame = frame;
        SCOPED_TRACE(std::to_string(regime) + " " + NetFrameWord(frame) + " " + std::to_string(azimuth));
        visit(static_cast<const NetScene&>(scene));
      }
}

}  // namespace faldoran::test
