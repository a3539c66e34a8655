#include "host/output/exportproperties.h"

namespace {

bool positive(const QVariant &value)
{
    return value.toDouble() > 0.0;
}

bool knownOrigin(const QVariant &value)
{
    const int origin = value.toInt();
    return origin == PltExportOptions::PageCentre || origin == PltExportOptions::PageLowerLeft;
}

} // namespace

PropertyTable makePltFilterProperties(const QSizeF &pageSize)
{
    const PltExportOptions defaults;
    PropertyTable table;
    table.define(QStringLiteral("PenLibIndex"), 0);
    table.define(QStringLiteral("FitToPage"), defaults.fitToPage);
    table.define(QStringLiteral("ScaleFactor"), defaults.scalePercent, positive);
    table.define(QStringLiteral("PageWidth"), pageSize.width(), positive);
    table.define(QStringLiteral("PageHeight"), pageSize.height(), positive);
    table.define(QStringLiteral("FillType"), 0);
    table.define(QStringLiteral("FillSpacing"), 0.005, positive);
    table.define(QStringLiteral("FillAngle"), 0);
    table.define(QStringLiteral("HatchAngle"), 90);
    table.define(QStringLiteral("CurveResolution"), defaults.curveResolution, positive);
    table.define(QStringLiteral("RemoveHiddenLines"), false);
    table.define(QStringLiteral("AutomaticWeld"), false);
    table.define(QStringLiteral("ExcludeWVC"), false);
    table.define(QStringLiteral("PlotterUnits"), defaults.unitsPerInch, positive);
    table.define(QStringLiteral("PlotterOrigin"), defaults.origin, knownOrigin);
    return table;
}

PltExportOptions pltOptionsFrom(const PropertyTable &properties)
{
    PltExportOptions options;
    options.unitsPerInch = properties.value(QStringLiteral("PlotterUnits")).toInt();
    options.scalePercent = properties.value(QStringLiteral("ScaleFactor")).toInt();
    options.fitToPage = properties.value(QStringLiteral("FitToPage")).toBool();
    options.plotPage = QSizeF(properties.value(QStringLiteral("PageWidth")).toDouble(),
        properties.value(QStringLiteral("PageHeight")).toDouble());
    options.origin = properties.value(QStringLiteral("PlotterOrigin")).toInt();
    options.curveResolution = properties.value(QStringLiteral("CurveResolution")).toDouble();
    return options;
}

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
