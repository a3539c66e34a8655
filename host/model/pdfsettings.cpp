#include "host/model/pdfsettings.h"

PropertyTable makePdfSettings()
{
    const QVariant integer(0);
    const QVariant flag(false);
    const QVariant text{ QString() };
    const std::pair<const char *, QVariant> properties[] = {
        { "PublishRange", integer },
        { "PageRange", text },
        { "Author", text },
        { "Subject", text },
        { "Keywords", text },
        { "BitmapCompression", integer },
        { "JPEGQualityFactor", integer },
        { "TextAsCurves", flag },
        { "EmbedFonts", flag },
        { "EmbedBaseFonts", flag },
        { "TrueTypeToType1", flag },
        { "SubsetFonts", flag },
        { "SubsetPct", integer },
        { "CompressText", flag },
        { "Encoding", integer },
        { "DownsampleColor", flag },
        { "DownsampleGray", flag },
        { "DownsampleMono", flag },
        { "ColorResolution", integer },
        { "MonoResolution", integer },
        { "GrayResolution", integer },
        { "Hyperlinks", flag },
        { "Bookmarks", flag },
        { "Thumbnails", flag },
        { "Startup", integer },
        { "ComplexFillsAsBitmaps", flag },
        { "Overprints", flag },
        { "Halftones", flag },
        { "MaintainOPILinks", flag },
        { "FountainSteps", integer },
        { "EPSAs", integer },
        { "pdfVersion", integer },
        { "IncludeBleed", flag },
        { "Bleed", integer },
        { "Linearize", flag },
        { "CropMarks", flag },
        { "RegistrationMarks", flag },
        { "DensitometerScales", flag },
        { "FileInformation", flag },
        { "ColorMode", integer },
        { "UseColorProfile", flag },
        { "ColorProfile", integer },
        { "EmbedFilename", text },
        { "EmbedFile", flag },
        { "JP2QualityFactor", integer },
        { "TextExportMode", integer },
        { "PrintPermissions", integer },
        { "EditPermissions", integer },
        { "ContentCopyingAllowed", flag },
        { "OpenPassword", text },
        { "PermissionPassword", text },
        { "EncryptType", integer },
        { "OutputSpotColorsAs", integer },
        { "OverprintBlackLimit", integer },
    };
    PropertyTable table;
    for (const auto &[name, defaultValue] : properties)
        table.define(QString::fromLatin1(name), defaultValue);
    return table;
}
