#pragma once

#include <QByteArray>
#include <QString>

// Checks on a text before it goes to disk as the user's drawing (or to the print renderer):
// it must be well-formed XML with namespaces to a strict parser, as Inkscape's and librsvg's
// are, and read back into a document through SvgReader.

// Empty when the bytes are well-formed; otherwise what is wrong, with its line
// ("On line 4 the prefix sodipodi is declared twice in one start tag.").
QString xmlWellFormednessError(const QByteArray &bytes);

// True when the bytes are well-formed and read back as a drawing; false with the reason.
// Linked images are looked up in `baseDirectory`, as for the file itself.
bool readsBack(const QByteArray &bytes, QString *reason, const QString &baseDirectory = QString());

// The same for a text the writer made from a drawing the reader took: its XML is parsed once
// into the reader's element tree, without the walk. What the walk refuses lies in the
// elements it read when the drawing was opened, which the writer keeps as they were, and in
// the shapes the writer adds, which it counts when they lie out of any page
// (SvgWriter::write).
bool parsesBack(const QByteArray &bytes, QString *reason);
