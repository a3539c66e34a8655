#pragma once

#include "host/model/propertytable.h"
#include "host/output/pltexportoptions.h"

// The plotter export filter's properties, the page size as the plot page by default.
PropertyTable makePltFilterProperties(const QSizeF &pageSize);
// What the plotter export writes with these properties.
PltExportOptions pltOptionsFrom(const PropertyTable &properties);

// The option structures handed to an export; the plotter filter does not use them.
PropertyTable makeExportOptionsStruct();
PropertyTable makePaletteOptionsStruct();
