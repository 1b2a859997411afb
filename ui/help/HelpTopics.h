#pragma once
// The help file of the program: topics in Spanish keyed by help context
// number (10 the parameter dialog; 30 to 140, 61 and 210 its controls;
// 300 to 302 the measured planes; 320 shaded nets and figures; 330 to 333
// parameter studies and uncertainty; 340 immediate computation; 350
// language and preferences; 360 fault-slip data and the stress
// inversion, 361 its window; 370 the fault slip potential).

#include <QString>
#include <vector>

namespace faldoran {

/// The topic of the measured planes (the net window's context menu).
inline constexpr int kPlanesHelpContext = 300;
/// The import dialog of planes files and the north-up view.
inline constexpr int kPlanesImportHelpContext = 301;
inline constexpr int kGeographicViewHelpContext = 302;
/// The topic of language, preferences and dropped files (the net window's context menu).
inline constexpr int kLanguageHelpContext = 350;
/// The topic of immediate computation (the net window's context menu).
inline constexpr int kImmediateHelpContext = 340;
/// The topic of the shaded nets and figures (the net window's context menu).
inline constexpr int kFiguresHelpContext = 320;
/// The topic of plane sets, their legend, great circles and pole density
/// (the net window's context menu and the sets' editor).
inline constexpr int kPlaneSetsHelpContext = 321;
/// The topics of the uncertainty and parameter-study windows.
inline constexpr int kUncertaintyHelpContext = 330;
inline constexpr int kStudyHelpContext = 331;
/// The topic of fault-slip data and the stress inversion.
inline constexpr int kFaultSlipHelpContext = 360;
/// The topic of the inversion window and "Usar este esfuerzo".
inline constexpr int kInversionHelpContext = 361;
/// The topic of the fault map's window.
inline constexpr int kFaultMapHelpContext = 362;
/// The topic of the fault slip potential of mapped faults near wells (the CLI and Python).
inline constexpr int kFaultSlipPotentialHelpContext = 370;
/// The topic of the Mohr diagram (its window's context menu).
inline constexpr int kMohrHelpContext = 310;

struct HelpTopic {
  int context;
  const char* title;    ///< UTF-8
  const char* summary;  ///< UTF-8 HTML: the pop-up text
  const char* body;     ///< UTF-8 HTML: the rest of the full topic (may be empty)
};

/// Every topic, in context order.
const std::vector<HelpTopic>& HelpTopics();

/// The topic of a context; nullptr when there is none.
const HelpTopic* FindHelpTopic(int context);

/// The full topic as HTML (title, summary and body); a short notice for a
/// context without a topic.
QString HelpTopicHtml(int context);

/// The pop-up text as HTML (title and summary); a short notice for a context
/// without a topic.
QString HelpPopupHtml(int context);

}  // namespace faldoran
