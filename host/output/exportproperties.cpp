/*
 * Builds the property tables an export starts from and turns the plotter table back into the
 * options its writer takes. The plotter defaults come from a default-constructed PltExportOptions,
 * with the page size supplied by the caller, so the table and the options share their starting
 * values. Properties are matched by name between the two directions, and a new writer option needs
 * an entry in both.
 */
#include "host/output/exportproperties.h"

#include "corel/automationmembers.h"

namespace {

// Zero, negatives and values that do not convert to a number all fail, since a failed conversion
// yields 0.0.
bool positive(const QVariant &value)
{
    return value.toDouble() > 0.0;
}

// Accepts just the two origins named here; another integer fails even if it is positive.
bool knownOrigin(const QVariant &value)
{
    const int origin = value.toInt();
    return origin == PltExportOptions::PageCentre || origin == PltExportOptions::PageLowerLeft;
}

} // namespace

// Measures that must exceed zero are defined with a check, as is the origin; angles, types and
// switches have none.
PropertyTable makePltFilterProperties(const QSizeF &pageSize)
{
    const PltExportOptions defaults;
    PropertyTable table;
    table.define(Member::PltFilter::PenLibIndex, 0);
    table.define(Member::PltFilter::FitToPage, defaults.fitToPage);
    table.define(Member::PltFilter::ScaleFactor, defaults.scalePercent, positive);
    table.define(Member::PltFilter::PageWidth, pageSize.width(), positive);
    table.define(Member::PltFilter::PageHeight, pageSize.height(), positive);
    table.define(Member::PltFilter::FillType, 0);
    table.define(Member::PltFilter::FillSpacing, 0.005, positive);
    table.define(Member::PltFilter::FillAngle, 0);
    table.define(Member::PltFilter::HatchAngle, 90);
    table.define(Member::PltFilter::CurveResolution, defaults.curveResolution, positive);
    table.define(Member::PltFilter::RemoveHiddenLines, false);
    table.define(Member::PltFilter::AutomaticWeld, false);
    table.define(Member::PltFilter::ExcludeWVC, false);
    table.define(Member::PltFilter::PlotterUnits, defaults.unitsPerInch, positive);
    table.define(Member::PltFilter::PlotterOrigin, defaults.origin, knownOrigin);
    return table;
}

// Reads seven of the table's properties. The pen, fill, hatch, hidden-line, weld and WVC entries
// are stored but have no effect on the result.
PltExportOptions pltOptionsFrom(const PropertyTable &properties)
{
    PltExportOptions options;
    // Units and scale are taken as integers, so a fraction does not survive, whereas page size and
    // curve resolution stay floating point.
    options.unitsPerInch = properties.value(Member::PltFilter::PlotterUnits).toInt();
    options.scalePercent = properties.value(Member::PltFilter::ScaleFactor).toInt();
    options.fitToPage = properties.value(Member::PltFilter::FitToPage).toBool();
    options.plotPage = QSizeF(properties.value(Member::PltFilter::PageWidth).toDouble(),
        properties.value(Member::PltFilter::PageHeight).toDouble());
    options.origin = properties.value(Member::PltFilter::PlotterOrigin).toInt();
    options.curveResolution = properties.value(Member::PltFilter::CurveResolution).toDouble();
    return options;
}

// These names are plain strings instead of Member constants, so a caller must spell them exactly
// as here.
PropertyTable makeExportOptionsStruct()
{
    PropertyTable table;
    table.define(QStringLiteral("SizeX"), 0);
    table.define(QStringLiteral("SizeY"), 0);
    table.define(QStringLiteral("ResolutionX"), 300);
    table.define(QStringLiteral("ResolutionY"), 300);
    table.define(QStringLiteral("AntiAliasingType"), 0);
    table.define(QStringLiteral("ImageType"), 0);
    table.define(QStringLiteral("Overwrite"), true);
    table.define(QStringLiteral("MaintainAspect"), true);
    return table;
}

PropertyTable makePaletteOptionsStruct()
{
    PropertyTable table;
    table.define(QStringLiteral("NumColors"), 256);
    table.define(QStringLiteral("DitherType"), 0);
    table.define(QStringLiteral("DitherIntensity"), 100);
    table.define(QStringLiteral("Smoothing"), 0);
    return table;
}
