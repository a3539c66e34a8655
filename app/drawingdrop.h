#pragma once

#include <QString>

class QDropEvent;
class QMimeData;

// What the window takes of a drop: a single .svg or .svgz file, and only as a copy, so that
// the dropped file stays where it is (the source may propose a move: Shift held, or its
// default). No widgets.
class DrawingDrop
{
public:
    // The local file of a drop that carries exactly one file ending in .svg or .svgz; empty
    // otherwise.
    static QString fileOf(const QMimeData *data);
    // Whether the drop may be a copy; then the event's action is made one.
    static bool takeAsCopy(QDropEvent &event);
};
