/*
 * Fills a new PropertyTable with PDF settings, pairing each name with one of three shared defaults
 * that fix both its starting value and its type. Nothing is kept between calls, so each caller
 * gets a table of its own. Later writes go through PropertyTable::set(), which converts to the
 * type chosen here.
 */
#include "host/model/pdfsettings.h"

#include "corel/automationmembers.h"

PropertyTable makePdfSettings()
{
    // The defaults carry the types: 0 makes an int property, false a bool and QString() a text
    // one. Moving an entry from integer to flag therefore changes how later values are converted,
    // not only where the property starts.
    const QVariant integer(0);
    const QVariant flag(false);
    // The braces matter: with round brackets this line would declare a function named text.
    const QVariant text{ QString() };
    // The table keeps this order and names() returns it. A name listed twice would not add a
    // second property, as define() would overwrite the first one in place, so each name belongs
    // here once.
    const std::pair<QString, QVariant> properties[] = {
        { Member::PdfSettings::PublishRange, integer },
        { Member::PdfSettings::PageRange, text },
        { Member::PdfSettings::Author, text },
        { Member::PdfSettings::Subject, text },
        { Member::PdfSettings::Keywords, text },
        { Member::PdfSettings::BitmapCompression, integer },
        { Member::PdfSettings::JPEGQualityFactor, integer },
        { Member::PdfSettings::TextAsCurves, flag },
        { Member::PdfSettings::EmbedFonts, flag },
        { Member::PdfSettings::EmbedBaseFonts, flag },
        { Member::PdfSettings::TrueTypeToType1, flag },
        { Member::PdfSettings::SubsetFonts, flag },
        { Member::PdfSettings::SubsetPct, integer },
        { Member::PdfSettings::CompressText, flag },
        { Member::PdfSettings::Encoding, integer },
        { Member::PdfSettings::DownsampleColor, flag },
        { Member::PdfSettings::DownsampleGray, flag },
        { Member::PdfSettings::DownsampleMono, flag },
        { Member::PdfSettings::ColorResolution, integer },
        { Member::PdfSettings::MonoResolution, integer },
        { Member::PdfSettings::GrayResolution, integer },
        { Member::PdfSettings::Hyperlinks, flag },
        { Member::PdfSettings::Bookmarks, flag },
        { Member::PdfSettings::Thumbnails, flag },
        { Member::PdfSettings::Startup, integer },
        { Member::PdfSettings::ComplexFillsAsBitmaps, flag },
        { Member::PdfSettings::Overprints, flag },
        { Member::PdfSettings::Halftones, flag },
        { Member::PdfSettings::MaintainOPILinks, flag },
        { Member::PdfSettings::FountainSteps, integer },
        { Member::PdfSettings::EPSAs, integer },
        { Member::PdfSettings::pdfVersion, integer },
        { Member::PdfSettings::IncludeBleed, flag },
        { Member::PdfSettings::Bleed, integer },
        { Member::PdfSettings::Linearize, flag },
        { Member::PdfSettings::CropMarks, flag },
        { Member::PdfSettings::RegistrationMarks, flag },
        { Member::PdfSettings::DensitometerScales, flag },
        { Member::PdfSettings::FileInformation, flag },
        { Member::PdfSettings::ColorMode, integer },
        { Member::PdfSettings::UseColorProfile, flag },
        { Member::PdfSettings::ColorProfile, integer },
        { Member::PdfSettings::EmbedFilename, text },
        { Member::PdfSettings::EmbedFile, flag },
        { Member::PdfSettings::JP2QualityFactor, integer },
        { Member::PdfSettings::TextExportMode, integer },
        { Member::PdfSettings::PrintPermissions, integer },
        { Member::PdfSettings::EditPermissions, integer },
        { Member::PdfSettings::ContentCopyingAllowed, flag },
        { Member::PdfSettings::OpenPassword, text },
        { Member::PdfSettings::PermissionPassword, text },
        { Member::PdfSettings::EncryptType, integer },
        { Member::PdfSettings::OutputSpotColorsAs, integer },
        { Member::PdfSettings::OverprintBlackLimit, integer },
    };
    // No check is passed, so a value that converts to the property's type is stored whatever its
    // range.
    PropertyTable table;
    for (const auto &[name, defaultValue] : properties)
        table.define(name, defaultValue);
    return table;
}
