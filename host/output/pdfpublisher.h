#pragma once

#include <QString>

class HostDocument;
class PropertyTable;

// Publishes the document's page as a one-page PDF of the page's size, rendered as it prints
// (see svgpagerenderer.h); "Author", "Subject" and "Keywords" go into the document's metadata
// and the file's base name is its title. The file is written whole or not at all. Refuses
// (writes nothing) an empty path, a file that cannot be written, and settings asking for a
// password or encryption, which this writer cannot apply: it never hands out an unprotected
// file in place of a protected one. A publication leaves each layer visible exactly when it
// was printed. False with the reason in `error` when nothing was published.
bool publishPagePdf(HostDocument &document, const PropertyTable &settings, const QString &path,
    QString *error = nullptr);
