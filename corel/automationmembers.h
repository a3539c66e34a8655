#pragma once

#include <QString>

// The member strings the controller calls, written once for the controller and for the
// embedded host that answers them. An object finds a member by its exact string, so a
// typo on one side would only show as an invalid value or a null object at run time.
//
// Each constant is built once from static data and passed on by reference: a call builds
// no string. They are dynamically initialised, so no other static initialiser may use them.
//
// Members only the host answers (read-backs for inspection, the shapes the controller
// never draws) stay written where the host declares them.
namespace Member {

// Application
inline const QString SetVisible = QStringLiteral("SetVisible(bool)");
inline const QString SetOptimization = QStringLiteral("SetOptimization(bool)");
inline const QString Refresh = QStringLiteral("Refresh()"); // also the windows
inline const QString Windows = QStringLiteral("Windows()");
inline const QString ActiveDocument = QStringLiteral("ActiveDocument()");
inline const QString CreateDocument = QStringLiteral("CreateDocument()");
inline const QString ActiveSelection = QStringLiteral("ActiveSelection()");
inline const QString CreateStructExportOptions = QStringLiteral("CreateStructExportOptions()");
inline const QString CreateStructPaletteOptions = QStringLiteral("CreateStructPaletteOptions()");

// Document
inline const QString ActivePage = QStringLiteral("ActivePage()");
inline const QString ActiveLayer = QStringLiteral("ActiveLayer()");
inline const QString SetReferencePoint = QStringLiteral("SetReferencePoint(enum)");
inline const QString ClearSelection = QStringLiteral("ClearSelection()");
inline const QString ExportEx
    = QStringLiteral("ExportEx(const QString&, enum, enum, QVariant, QVariant)");
inline const QString PDFSettings = QStringLiteral("PDFSettings()");
inline const QString PrintSettings = QStringLiteral("PrintSettings()");
inline const QString PublishToPDF = QStringLiteral("PublishToPDF(QString)");

// Page; its width is read both as a property and as a method, and both forms are answered.
inline const QString SizeWidthProperty = QStringLiteral("SizeWidth");
inline const QString SizeWidth = QStringLiteral("SizeWidth()"); // also a shape
inline const QString SizeHeight = QStringLiteral("SizeHeight()"); // also a shape
inline const QString Layers = QStringLiteral("Layers()");
inline const QString SelectableShapes = QStringLiteral("SelectableShapes()");
inline const QString CreateLayer = QStringLiteral("CreateLayer(QString)");

// Collections: the layers of a page, shape ranges and the windows
inline const QString Count = QStringLiteral("Count()");
inline const QString Item = QStringLiteral("Item(int)");
inline const QString Find = QStringLiteral("Find(QString)");

// Layer
inline const QString Name = QStringLiteral("Name()");
inline const QString Activate = QStringLiteral("Activate()");
inline const QString Editable = QStringLiteral("Editable()");
inline const QString SetEditable = QStringLiteral("SetEditable(bool)");
inline const QString SetPrintable = QStringLiteral("SetPrintable(bool)");
inline const QString Printable = QStringLiteral("Printable()");
inline const QString Shapes = QStringLiteral("Shapes()");
inline const QString CreateLineSegment
    = QStringLiteral("CreateLineSegment(double,double,double,double)");

// Shape range; the last three also a single shape
inline const QString All = QStringLiteral("All()");
inline const QString Combine = QStringLiteral("Combine()");
inline const QString CreateBoundary = QStringLiteral("CreateBoundary(double,double,bool,bool)");
// How many contours the range's last CreateBoundary dropped, as its inward offset left nothing
// of them. The embedded host answers it; the drawing program's invalid value reads as none.
inline const QString VanishedContours = QStringLiteral("VanishedContours()");
inline const QString AddToSelection = QStringLiteral("AddToSelection()");
inline const QString Delete = QStringLiteral("Delete()");
inline const QString Stretch = QStringLiteral("Stretch(double)");

// Shape, its fill, its outline and the outline's colour
inline const QString Fill = QStringLiteral("Fill()");
inline const QString Outline = QStringLiteral("Outline()");
inline const QString BreakApartEx = QStringLiteral("BreakApartEx()");
inline const QString CenterX = QStringLiteral("CenterX()");
inline const QString CenterY = QStringLiteral("CenterY()");
inline const QString ApplyNoFill = QStringLiteral("ApplyNoFill()");
inline const QString SetWidth = QStringLiteral("SetWidth(double)");
inline const QString Color = QStringLiteral("Color()");
inline const QString CMYKAssign = QStringLiteral("CMYKAssign(int,int,int,int)");

// Export filter and print settings
inline const QString Finish = QStringLiteral("Finish()");
inline const QString ShowDialog = QStringLiteral("ShowDialog()");
inline const QString PrintOut = QStringLiteral("PrintOut()");

// The plotter export filter's properties, each set by name and read back by calling it.
namespace PltFilter {
inline const QString PenLibIndex = QStringLiteral("PenLibIndex");
inline const QString FitToPage = QStringLiteral("FitToPage");
inline const QString ScaleFactor = QStringLiteral("ScaleFactor");
inline const QString PageWidth = QStringLiteral("PageWidth");
inline const QString PageHeight = QStringLiteral("PageHeight");
inline const QString FillType = QStringLiteral("FillType");
inline const QString FillSpacing = QStringLiteral("FillSpacing");
inline const QString FillAngle = QStringLiteral("FillAngle");
inline const QString HatchAngle = QStringLiteral("HatchAngle");
inline const QString CurveResolution = QStringLiteral("CurveResolution");
inline const QString RemoveHiddenLines = QStringLiteral("RemoveHiddenLines");
inline const QString AutomaticWeld = QStringLiteral("AutomaticWeld");
inline const QString ExcludeWVC = QStringLiteral("ExcludeWVC");
inline const QString PlotterUnits = QStringLiteral("PlotterUnits");
inline const QString PlotterOrigin = QStringLiteral("PlotterOrigin");
} // namespace PltFilter

// The document's PDF settings, each set by name and read back by calling it.
namespace PdfSettings {
inline const QString PublishRange = QStringLiteral("PublishRange");
inline const QString PageRange = QStringLiteral("PageRange");
inline const QString Author = QStringLiteral("Author");
inline const QString Subject = QStringLiteral("Subject");
inline const QString Keywords = QStringLiteral("Keywords");
inline const QString BitmapCompression = QStringLiteral("BitmapCompression");
inline const QString JPEGQualityFactor = QStringLiteral("JPEGQualityFactor");
inline const QString TextAsCurves = QStringLiteral("TextAsCurves");
inline const QString EmbedFonts = QStringLiteral("EmbedFonts");
inline const QString EmbedBaseFonts = QStringLiteral("EmbedBaseFonts");
inline const QString TrueTypeToType1 = QStringLiteral("TrueTypeToType1");
inline const QString SubsetFonts = QStringLiteral("SubsetFonts");
inline const QString SubsetPct = QStringLiteral("SubsetPct");
inline const QString CompressText = QStringLiteral("CompressText");
inline const QString Encoding = QStringLiteral("Encoding");
inline const QString DownsampleColor = QStringLiteral("DownsampleColor");
inline const QString DownsampleGray = QStringLiteral("DownsampleGray");
inline const QString DownsampleMono = QStringLiteral("DownsampleMono");
inline const QString ColorResolution = QStringLiteral("ColorResolution");
inline const QString MonoResolution = QStringLiteral("MonoResolution");
inline const QString GrayResolution = QStringLiteral("GrayResolution");
inline const QString Hyperlinks = QStringLiteral("Hyperlinks");
inline const QString Bookmarks = QStringLiteral("Bookmarks");
inline const QString Thumbnails = QStringLiteral("Thumbnails");
inline const QString Startup = QStringLiteral("Startup");
inline const QString ComplexFillsAsBitmaps = QStringLiteral("ComplexFillsAsBitmaps");
inline const QString Overprints = QStringLiteral("Overprints");
inline const QString Halftones = QStringLiteral("Halftones");
inline const QString MaintainOPILinks = QStringLiteral("MaintainOPILinks");
inline const QString FountainSteps = QStringLiteral("FountainSteps");
inline const QString EPSAs = QStringLiteral("EPSAs");
inline const QString pdfVersion = QStringLiteral("pdfVersion");
inline const QString IncludeBleed = QStringLiteral("IncludeBleed");
inline const QString Bleed = QStringLiteral("Bleed");
inline const QString Linearize = QStringLiteral("Linearize");
inline const QString CropMarks = QStringLiteral("CropMarks");
inline const QString RegistrationMarks = QStringLiteral("RegistrationMarks");
inline const QString DensitometerScales = QStringLiteral("DensitometerScales");
inline const QString FileInformation = QStringLiteral("FileInformation");
inline const QString ColorMode = QStringLiteral("ColorMode");
inline const QString UseColorProfile = QStringLiteral("UseColorProfile");
inline const QString ColorProfile = QStringLiteral("ColorProfile");
inline const QString EmbedFilename = QStringLiteral("EmbedFilename");
inline const QString EmbedFile = QStringLiteral("EmbedFile");
inline const QString JP2QualityFactor = QStringLiteral("JP2QualityFactor");
inline const QString TextExportMode = QStringLiteral("TextExportMode");
inline const QString PrintPermissions = QStringLiteral("PrintPermissions");
inline const QString EditPermissions = QStringLiteral("EditPermissions");
inline const QString ContentCopyingAllowed = QStringLiteral("ContentCopyingAllowed");
inline const QString OpenPassword = QStringLiteral("OpenPassword");
inline const QString PermissionPassword = QStringLiteral("PermissionPassword");
inline const QString EncryptType = QStringLiteral("EncryptType");
inline const QString OutputSpotColorsAs = QStringLiteral("OutputSpotColorsAs");
inline const QString OverprintBlackLimit = QStringLiteral("OverprintBlackLimit");
} // namespace PdfSettings

} // namespace Member
