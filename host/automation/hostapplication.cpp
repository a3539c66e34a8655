// The embedded drawing host: the drawing program's automation model, answered in process by
// a document model that lives as long as the process (see drawinghost.h for its seams).
//
// Behaviours the host chooses where a drawing program leaves them open:
// - A new document has one A4 portrait page with one layer, "Layer 1", active. Lengths are
//   inches, the origin is the page's lower-left corner, y grows upwards.
// - Layers keep page order; a new layer is appended, editable and printable, and becomes
//   the active layer. Find gives the first layer of exactly that name. Shapes are counted
//   in creation order from 1.
// - A locked (non-editable) layer takes no new shapes, and its shapes can be neither
//   changed, deleted nor selected; locking a layer deselects its shapes. Reading them
//   (centres, exports, printing) still works. A layer name must not be empty.
// - A shape just created (drawn, combined, broken apart, traced) becomes the selection;
//   AddToSelection adds without clearing. Deleted shapes leave the selection.
// - Shapes start unfilled with a black hairline (0.076 mm) outline. Centres are those of the
//   geometric bounding box, outline width not counted.
// - The reference point starts at the centre (9); 5 is the lower-left corner. Stretch scales
//   the shapes together about that point of their united box; outline widths stay.
// - Combine joins the editable shapes into one curve in the place, layer and style of the
//   first; BreakApartEx makes one shape per subpath in the original's place.
// - CreateBoundary traces the united visible area (fill, outline stroked at its width, at
//   least a hairline) of the shapes, keeps the outer outlines only, offsets them outwards by
//   the two distances, horizontal and vertical, with round joins (negative: inwards; see
//   contouroffset.h) and puts them as one unfilled curve on the active layer, on top or at
//   the bottom; the last flag deletes the source shapes. Distances of differing signs give
//   no boundary. The range's VanishedContours() then says how many contours the inward
//   offset dropped.
// - Export filter 1281 (plotter) with range 0 or 1 writes the shapes of the active page's
//   printable layers, range 2 the selection; other filters or ranges give no filter.
//   "Finish()" writes "IN;PA;SP1;", a "PU" move and one "PD" list per subpath, "PU;SP0;";
//   "PlotterUnits" per inch, "ScaleFactor" percent, "PlotterOrigin" 1 the page's lower-left
//   corner and 0 the plot page's centre, "FitToPage" scales into "PageWidth" x "PageHeight",
//   curves flattened to "CurveResolution". Fills are not hatched, hidden lines not removed,
//   nothing is welded, the pen library is not used. The file is written whole or not at all.
// - "PublishToPDF(QString)" writes the printable layers at page size; "Author", "Subject"
//   and "Keywords" go into the PDF metadata, the other settings are kept but do not change
//   the file. A password or encryption it cannot apply makes it refuse, as do an empty path
//   and a file it cannot write. Print dialog and printing: see hostprintsettings.h.
// - "Finish()", "PublishToPDF(QString)", "ShowDialog()" and "PrintOut()" give true or false;
//   other methods without a result give an invalid value. A member that yields an object
//   does its work also when it is called with dynamicCall.
#include "host/automation/hostapplication.h"

#include "host/automation/applicationobject.h"
#include "host/drawinghost.h"

AutomationHandle createHostApplication(const QString &progId)
{
    const int version = DrawingHost::versionOf(progId);
    if (version == 0)
        return nullptr;
    return std::make_unique<ApplicationObject>(DrawingHost::instance(), version);
}
