#pragma once

#include <QSizeF>

// What the plotter export writes, taken from the export filter's properties.
struct PltExportOptions
{
    // Plotter origin: the page's lower-left corner, or the centre of the plot page.
    enum Origin
    {
        PageCentre = 0,
        PageLowerLeft = 1
    };

    int unitsPerInch = 1016;
    // Percent of true size; ignored when fitting to the page.
    int scalePercent = 100;
    // Scales the drawing uniformly to fill the plot page from its lower-left corner.
    bool fitToPage = false;
    // The plot page in inches.
    QSizeF plotPage;
    int origin = PageLowerLeft;
    // Largest distance, in inches at plot size, between a curve and its flattened polyline.
    double curveResolution = 0.001;
};
