#pragma once

#include <QPoint>
#include <QVector>

// Registration mark centres from the top row down and left to right within a row
// (y, then x, ascending); marks with equal centres keep their order.
QVector<QPoint> sortMarkCentres(QVector<QPoint> marks);
