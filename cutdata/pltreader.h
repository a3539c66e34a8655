#pragma once

#include "cutdata/cutpath.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// Parses the HPGL text of a PLT export into cut paths: PA/PD/PU coordinate pairs,
// SP pen selection and LT line types; every other instruction and stray character is
// skipped. Never fails: an empty or unrecognised text gives an empty list.
CutPathList readPlt(const QString &text);
// The same from the bytes of an export, each byte read as its Latin-1 character: the
// paths are those of readPlt(QString::fromLatin1(data, size)). A NUL byte is a stray
// character like any other and ends nothing.
CutPathList readPlt(const char *data, qsizetype size);
CutPathList readPlt(const QByteArray &bytes);
// A long text is read in stretches on the worker threads, each starting just after a ';'
// (where every instruction has ended), and the readings are joined in order: the paths
// are those of one reading from the start, at every thread count. This reads the bytes
// in stretches that start at `starts` (a start not just after a ';' is left out).
CutPathList readPltInStretches(const char *data, qsizetype size, const QVector<qsizetype> &starts);
