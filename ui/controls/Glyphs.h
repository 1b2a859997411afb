#pragma once
// The small pictures of the parameter dialog's buttons and the windows'
// icon, drawn in code so that the program needs no image files.

#include <QIcon>

namespace faldoran {

/// An open folder (read a parameter file), 16 x 16.
QIcon OpenFileGlyph();
/// A floppy disk (write a parameter file), 16 x 16.
QIcon SaveFileGlyph();
/// A small net picture over a disk (save the picture), 16 x 16.
QIcon SaveImageGlyph();
/// A green run arrow ("Calcular"); Qt greys it when the button is disabled.
QIcon RunGlyph();
/// A question mark in a blue disc (the help button), 16 x 16.
QIcon HelpGlyph();
/// The program's icon: a shaded net, 32 x 32.
QIcon AppIcon();

}  // namespace faldoran
