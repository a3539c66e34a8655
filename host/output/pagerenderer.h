#pragma once

class HostPage;
class QPainter;

// Paints the shapes of the page's printable layers in page order at true size, the page's
// top-left corner at the device origin, with the device's resolution in dots per inch.
void paintPrintableLayers(QPainter &painter, const HostPage &page, double dotsPerInch);
