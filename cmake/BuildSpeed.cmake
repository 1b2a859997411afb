# Build speed: precompiled headers for the targets that include Qt, and a
# unity build for the test programs. Both change only how the sources are
# compiled, never what they compute (the analysis library is left alone).
option(FALDORAN_PCH "Precompile the Qt and test framework headers" ON)
option(FALDORAN_UNITY_TESTS "Compile each test program in a few unity batches" ON)

# Qt Gui and the standard headers most drawing and file sources include.
set(FALDORAN_PCH_GUI
  <algorithm> <cmath> <functional> <memory> <optional> <string> <vector>
  <QCoreApplication> <QImage> <QPainter> <QString> <QStringList>)
# Widgets on top.
set(FALDORAN_PCH_WIDGETS ${FALDORAN_PCH_GUI}
  <QApplication> <QLabel> <QVBoxLayout> <QWidget>)

# faldoran_precompile(TARGET gui|widgets|gtest|gtest-gui|gtest-widgets)
function(faldoran_precompile target kind)
  if(NOT FALDORAN_PCH)
    return()
  endif()
  set(headers)
  if(kind MATCHES "widgets")
    list(APPEND headers ${FALDORAN_PCH_WIDGETS})
  elseif(kind MATCHES "gui")
    list(APPEND headers ${FALDORAN_PCH_GUI})
  endif()
  if(kind MATCHES "^gtest")
    list(APPEND headers <gtest/gtest.h>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# faldoran_unity(TARGET): a test program compiled in batches of sources.
function(faldoran_unity target)
  if(FALDORAN_UNITY_TESTS)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 6)
  endif()
endfunction()
