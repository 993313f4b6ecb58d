#pragma once

#include <QString>

// A name from a file as one line of plain text: its control characters (line ends and ESC
// among them), line and paragraph separators and the marks that turn text around are written
// as \u{XXXX}, and a backslash as two, so it cannot break a line, drive a terminal or pass for
// the text around it.
QString EscapedName(const QString &name);
