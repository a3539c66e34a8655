#pragma once

#include <QString>

class HostPage;
class PropertyTable;

// Writes the page's printable layers as a one-page PDF of the page's size. "Author",
// "Subject" and "Keywords" go into the document's metadata. Refuses (writes nothing) an
// empty path, a file that cannot be written, and settings asking for a password or
// encryption, which this writer cannot apply: it never hands out an unprotected file in
// place of a protected one.
bool publishPagePdf(const HostPage &page, const PropertyTable &settings, const QString &path);
