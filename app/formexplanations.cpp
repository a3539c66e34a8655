/*
 * Fills in the tooltips of the form and, off Windows, relabels the program box, writing straight
 * to the widgets that the generated form class holds. apply() goes through the groups of controls,
 * and each group passes its widgets and a translated text to explain(), a label and its field
 * together so that both show the same words. Nothing is kept between calls: another apply() sets
 * the texts again in the language installed by then. The form has to be set up first, as its
 * widget pointers are used unchecked.
 */
#include "app/formexplanations.h"

#include "ui_pluginmw.h"

#include <initializer_list>

namespace {

// A long explanation as rich text, which a tooltip wraps to a readable width; plain text
// would go on in one line across the screen.
void explain(std::initializer_list<QWidget *> widgets, const QString &text)
{
    // The text is escaped before it goes between the tags, so that a < or & in a translation shows
    // as itself and cannot act as markup.
    const QString wrapped = QStringLiteral("<qt>%1</qt>").arg(text.toHtmlEscaped());
    for (QWidget *widget : widgets)
        widget->setToolTip(wrapped);
}

} // namespace

void FormExplanations::apply(Ui::PluginMW &ui)
{
#ifndef Q_OS_WIN
    explainProgram(ui);
#endif
    explainMarks(ui);
    explainCutting(ui);
}

void FormExplanations::explainProgram(Ui::PluginMW &ui)
{
    // Here the embedded drawing host does the commands whatever the version, so the box says
    // what it is; the versions stay its items' data, and the label names no product.
    ui.cdrVersionLbl->setText(tr("Program:"));
    const QString host = tr("Drawing program: embedded SVG host");
    // Only the items present now are renamed, so the box has to be filled before this runs. The
    // current index is not touched.
    for (int index = 0; index < ui.cdrVersion->count(); ++index)
        ui.cdrVersion->setItemText(index, host);
    explain({ ui.cdrVersionLbl, ui.cdrVersion },
        tr("The program's own drawing host opens and saves the SVG file and carries out the "
           "commands here. The drawing program version in the settings is kept as it is."));
}

void FormExplanations::explainMarks(Ui::PluginMW &ui)
{
    // The four margin texts differ only in the edge they name, but each is a source string of its
    // own: a new wording has to be made in all four, and each then needs its translation again.
    explain({ ui.topLbl, ui.topDspbx },
        tr("Distance of the registration marks from the top edge of the page; the mark "
           "layout sets it."));
    explain({ ui.leftLbl, ui.leftDspbx },
        tr("Distance of the registration marks from the left edge of the page; the mark "
           "layout sets it."));
    explain({ ui.rightLbl, ui.rightDspbx },
        tr("Distance of the registration marks from the right edge of the page; the mark "
           "layout sets it."));
    explain({ ui.bottomLbl, ui.bottomDspbx },
        tr("Distance of the registration marks from the bottom edge of the page; the mark "
           "layout sets it."));
    explain({ ui.markWidthLbl, ui.markWidthDspbx }, tr("Width of a registration cross"));
    explain({ ui.markHeightLbl, ui.markHeightDspbx }, tr("Height of a registration cross"));
    explain({ ui.markWeightLbl, ui.markWeightDspbx }, tr("Line weight of a registration cross"));
    // The margins in this text are written out, not read from the layout code, so a change to the
    // layout's figures has to be repeated here and in the translations.
    explain({ ui.horizontalMark },
        tr("Horizontal mark layout: the orientation mark goes to the left of the top-right "
           "cross and all four margins are 8.5 mm. Unchecked, it goes below that cross, with "
           "22.5 mm at the top and 38.5 mm at the bottom."));
    explain({ ui.blankCut },
        tr("Cut the page without registration marks, placed by the page size alone."));
}

void FormExplanations::explainCutting(Ui::PluginMW &ui)
{
    // The check box and the field for its value share one text, so the explanation appears over
    // either of them.
    explain({ ui.knifeOffsetChx, ui.knifeOffsetDspbx },
        tr("Knife offset: the tip of a drag knife trails a little behind the centre of its "
           "holder. Each cut line is carried on by this distance and the blade is swung round "
           "every corner, so that corners come out sharp. Use the offset given for your "
           "blade, in millimetres."));
    explain({ ui.closeOffsetChx, ui.closeOffsetDspbx },
        tr("Closing overcut: each closed shape is cut this far past its starting point, so "
           "that the cut meets itself and the piece comes out cleanly. In millimetres."));
    explain({ ui.autoSort },
        tr("Cut the shapes row by row from the top of the sheet, each row the other way "
           "round, so that the knife travels less between them."));
    explain({ ui.insideFirst },
        tr("With automatic ordering, every shape that lies inside another (a hole, a letter's "
           "counter, a sticker in a frame) is cut before the one around it, so that nothing "
           "shifts before its inside is cut."));
    explain({ ui.conSend, ui.sendCount },
        tr("Continuous sending: the job sent to the cutter carries this count, for cutters "
           "that cut the same job on that many sheets in a row. Saved .plt files never carry "
           "it."));
    explain({ ui.createEdge },
        tr("The cut layer button also traces a cut line around all the artwork."));
    // Twice the offset, because both edges of a part move inwards: at -1 mm a strip 1.5 mm wide
    // would lose 2 mm and so disappears.
    explain({ ui.contourOffsetLbl, ui.contourOffsetDspbx },
        tr("Contour offset of the traced cut line, in millimetres: positive leaves a white "
           "border around each sticker, negative cuts inside the print so that it bleeds past "
           "the cut. Stickers that an outward offset makes touch become one; parts thinner "
           "than twice an inward offset are dropped, and the status line counts them."));
    explain({ ui.publishToPDF },
        tr("The print button saves the page as a PDF file instead of opening the print "
           "dialog."));
}
