#pragma once
// The Qt Gui application object a drawing run of faldoran-cli needs for
// its fonts, made once per process on Qt's off-screen platform.

namespace faldoran::cli {

/// Makes the QGuiApplication that drawing text needs, on Qt's off-screen
/// platform unless QT_QPA_PLATFORM says otherwise; once per process. The
/// words drawn follow --lang.
void EnsureGuiApplication();

}  // namespace faldoran::cli
