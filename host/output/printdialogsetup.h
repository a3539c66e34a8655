#pragma once

#include <QRect>
#include <QString>

class QPrintDialog;

// The print dialog as the operator meets it: its file output starts beside the document with
// the document's name, as the save dialogs do, and the dialog stays on its screen, also once
// its options are opened and it grows.

// DIR/NAME.pdf for the document DIR/NAME.svg (or .svgz); empty for a document without a file.
QString printFileStart(const QString &documentPath);

// `frame` moved into `available`: as far as it reaches past an edge, and to its top-left
// corner where it is larger, so that the title bar stays in reach. The size stays.
QRect keptInside(const QRect &frame, const QRect &available);

// Readies a print dialog before it shows: the file output at `startFile`, unless that is
// empty or the printer prints to a file the operator chose before; and whenever the dialog
// shows or changes its size, it is kept inside its screen's available area, shrunk to it
// where its layout allows.
void preparePrintDialog(QPrintDialog &dialog, const QString &startFile);
