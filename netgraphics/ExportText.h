#pragma once
// The texts that reach a written file (SVG, PDF), one function per
// format. A user's text (a set name from a file's column,
// a file name) may hold markup characters, control characters or bytes that
// were no UTF-8 (already U+FFFD by then): none of them may change the
// file's structure or make it unreadable.

#include <QString>

namespace faldoran {

/// `text` fit to draw in any picture or file: the characters that no XML
/// 1.0 document may hold and the other control characters (C0 but tab,
/// DEL, C1) shown as escapes ("\x1b"), a tab, line feed or carriage return
/// as "\t", "\n", "\r" (a drawn label is one line), a lone surrogate and
/// the non-characters U+FFFE, U+FFFF as U+FFFD. The figure's painter draws
/// every text through it, the Mohr diagram its caption, and the names of
/// plane sets are made with it; the rose's and the inversion's plots draw
/// only their own words and numbers.
QString DrawableText(const QString& text);

/// XML character data or attribute value for an SVG file written by hand
/// or through QSvgGenerator's title and description (which Qt writes
/// unescaped): DrawableText, then "&", "<", ">", '"' and "'" as entities.
/// `multiline` keeps line feeds (a description of several lines).
QString SvgText(const QString& text, bool multiline = false);

/// A PDF document-information text (QPdfWriter's title and creator):
/// DrawableText (Qt writes it as a PDF string, its parentheses and
/// backslashes escaped).
QString PdfInfoText(const QString& text);

}  // namespace faldoran
