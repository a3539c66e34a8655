#pragma once

// Deterministic print-and-cut sheets as PLT text, shaped like a cut layer exported by the
// drawing program: "IN;PA;SP1;", then per contour one pen-up move to its start and one
// pen-down run through all its points back to the start, then "PU;". Coordinates are
// export units, five per plotter unit (200 per millimetre), y up from the page's bottom.
//
// The sheet is a roll of sticker rows: squares, rounded rectangles and circles as
// polylines, with slightly varying sizes and tops and a gap between rows. Contours are
// emitted in a shuffled order, as after an operator has rearranged the artwork, so that
// the row sort has real work to do. Only the standard library and the unit constants are
// used, so that the same sheets can be written as files by a small program of their own.

#include "cutdata/units.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class PltSheetGenerator
{
public:
    // Contours are added until every target is reached (0: no target).
    struct Target
    {
        long long segments = 0;
        long long bytes = 0;
        int contours = 0;
        bool shuffled = true;
        int rollWidthMm = 1200;
        std::uint64_t seed = 20240601;
    };

    struct Sheet
    {
        std::string plt;
        long long segments = 0;
        int contours = 0;
        // Page size in plotter units (1/40 mm); the height is the flip height.
        int pageWidth = 0;
        int pageHeight = 0;
    };

    static constexpr int kExportUnitsPerMm = int(kUnitsPerMm * kExportScale);
    static constexpr int kPlotterUnitsPerMm = int(kUnitsPerMm);

    static Sheet generate(const Target &target)
    {
        PltSheetGenerator generator(target.seed);
        return generator.build(target);
    }

    // One open line of at least `bytes` of PLT text in a single pen-down run, as a drawing
    // made of one long stroke exports: a wave along the roll, every 10 mm a row further up,
    // running back and forth, with a point every half millimetre.
    static Sheet singleLine(long long bytes, int rollWidthMm = 1200)
    {
        const double pi = 3.14159265358979323846;
        const double margin = 10.0;
        const double rowWidth = rollWidthMm - 2 * margin;
        const double step = 0.5;
        const int pointsPerRow = int(rowWidth / step);
        Sheet sheet;
        sheet.plt = "IN;PA;SP1;PU";
        sheet.plt.reserve(std::size_t(bytes) + 64);
        double top = margin;
        for (long long i = 0; sheet.plt.size() < std::size_t(bytes); ++i) {
            const long long row = i / pointsPerRow;
            const int column = int(i % pointsPerRow);
            const double along = (row % 2 == 0 ? column : pointsPerRow - 1 - column) * step;
            const double y = margin + 3.0 + row * 10.0 + 3.0 * std::sin(along * 2 * pi / 20.0);
            const Point p = at(margin + along, y);
            appendNumber(sheet.plt, p.first);
            sheet.plt += ',';
            appendNumber(sheet.plt, p.second);
            sheet.plt += i == 0 ? ";PD" : ",";
            top = std::max(top, y);
            if (i > 0)
                ++sheet.segments;
        }
        sheet.plt.back() = ';';
        sheet.plt += "PU;";
        sheet.contours = 1;
        sheet.pageWidth = rollWidthMm * kPlotterUnitsPerMm;
        sheet.pageHeight = int(std::ceil(top + 3.0 + margin)) * kPlotterUnitsPerMm;
        return sheet;
    }

    // Long strokes: the wave of singleLine, each row a pen-down run of its own (some 2,400
    // segments on the usual roll), until there are at least `segments`.
    static Sheet strokes(long long segments, int rollWidthMm = 1200)
    {
        const double pi = 3.14159265358979323846;
        const double margin = 10.0;
        const double step = 0.5;
        const int pointsPerRow = int((rollWidthMm - 2 * margin) / step);
        Sheet sheet;
        sheet.plt = "IN;PA;SP1;";
        double top = margin;
        for (long long row = 0; sheet.segments < segments; ++row) {
            for (int column = 0; column < pointsPerRow; ++column) {
                const double along = (row % 2 == 0 ? column : pointsPerRow - 1 - column) * step;
                const double y = margin + 3.0 + row * 10.0 + 3.0 * std::sin(along * 2 * pi / 20.0);
                const Point p = at(margin + along, y);
                sheet.plt += column == 0 ? "PU" : column == 1 ? ";PD" : ",";
                appendNumber(sheet.plt, p.first);
                sheet.plt += ',';
                appendNumber(sheet.plt, p.second);
                top = std::max(top, y);
            }
            sheet.plt += ';';
            sheet.segments += pointsPerRow - 1;
            ++sheet.contours;
        }
        sheet.plt += "PU;";
        sheet.pageWidth = rollWidthMm * kPlotterUnitsPerMm;
        sheet.pageHeight = int(std::ceil(top + 3.0 + margin)) * kPlotterUnitsPerMm;
        return sheet;
    }

private:
    using Point = std::pair<int, int>; // x, y up from the page's bottom, export units
    using Contour = std::vector<Point>; // closed: the last point repeats the first

    explicit PltSheetGenerator(std::uint64_t seed)
        : m_state(seed)
    { }

    // splitmix64: the same numbers on every platform and standard library.
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    double between(double low, double high)
    {
        return low + (high - low) * double(next() >> 11) * (1.0 / 9007199254740992.0);
    }

    static Point at(double xMm, double yMm)
    {
        return { int(std::lround(xMm * kExportUnitsPerMm)),
            int(std::lround(yMm * kExportUnitsPerMm)) };
    }

    static void close(Contour &contour) { contour.push_back(contour.front()); }

    static Contour square(double left, double low, double side)
    {
        Contour c{ at(left, low), at(left + side, low), at(left + side, low + side),
            at(left, low + side) };
        close(c);
        return c;
    }

    // Four sides and a quarter circle of eight segments at each corner: 36 segments.
    static Contour roundedRectangle(double left, double low, double w, double h, double r)
    {
        const double pi = 3.14159265358979323846;
        const double centres[4][2] = { { left + w - r, low + r }, { left + w - r, low + h - r },
            { left + r, low + h - r }, { left + r, low + r } };
        Contour c;
        for (int corner = 0; corner < 4; ++corner) {
            const double startAngle = -pi / 2 + corner * pi / 2;
            for (int step = 0; step <= 8; ++step) {
                const double a = startAngle + step * (pi / 2) / 8;
                c.push_back(
                    at(centres[corner][0] + r * std::cos(a), centres[corner][1] + r * std::sin(a)));
            }
        }
        close(c);
        return c;
    }

    static Contour circle(double left, double low, double diameter, int steps)
    {
        const double pi = 3.14159265358979323846;
        const double r = diameter / 2;
        Contour c;
        for (int step = 0; step < steps; ++step) {
            const double a = step * 2 * pi / steps;
            c.push_back(at(left + r + r * std::sin(a), low + r - r * std::cos(a)));
        }
        close(c);
        return c;
    }

    static bool reached(long long value, long long target)
    {
        return target == 0 || value >= target;
    }

    static void appendNumber(std::string &out, int value)
    {
        char digits[16];
        const auto result = std::to_chars(digits, digits + sizeof digits, value);
        out.append(digits, result.ptr);
    }

    // "PUx,y;PDx,y,x,y,...;"
    static std::string contourText(const Contour &contour)
    {
        std::string text = "PU";
        appendNumber(text, contour.front().first);
        text += ',';
        appendNumber(text, contour.front().second);
        text += ";PD";
        for (std::size_t i = 1; i < contour.size(); ++i) {
            if (i > 1)
                text += ',';
            appendNumber(text, contour[i].first);
            text += ',';
            appendNumber(text, contour[i].second);
        }
        text += ';';
        return text;
    }

    // Rows are laid out from the page's bottom edge upwards, so that every coordinate, and
    // with it the text of every contour, is known as soon as the contour is placed.
    Sheet build(const Target &target)
    {
        const double margin = 10.0;
        const double rowWidth = target.rollWidthMm - 2 * margin;
        std::vector<std::string> contours;
        long long segments = 0;
        long long bytes = 0;
        double rowBottom = margin;
        double rowTop = margin;
        double x = margin;

        while (!(reached(segments, target.segments) && reached(bytes, target.bytes)
            && reached(int(contours.size()), target.contours))) {
            const int kind = int(next() % 3);
            const double jitter = between(0.0, 2.0);
            double width = 0;
            double height = 0;
            double side = 0, w = 0, h = 0, r = 0, d = 0;
            if (kind == 0) {
                side = between(15.0, 25.0);
                width = height = side;
            } else if (kind == 1) {
                w = between(30.0, 60.0);
                h = between(20.0, 40.0);
                r = between(3.0, 6.0);
                width = w;
                height = h;
            } else {
                d = between(20.0, 40.0);
                width = height = d;
            }
            if (x + width > margin + rowWidth) {
                rowBottom = rowTop + 5.0;
                rowTop = rowBottom;
                x = margin;
            }
            // y up: the shape's lowest y; the tops of a row vary by the jitter.
            const double bottom = rowBottom + jitter;
            const Contour c = kind == 0 ? square(x, bottom, side)
                : kind == 1             ? roundedRectangle(x, bottom, w, h, r)
                                        : circle(x, bottom, d, 72);
            segments += static_cast<long long>(c.size()) - 1;
            contours.push_back(contourText(c));
            bytes += static_cast<long long>(contours.back().size());
            rowTop = std::max(rowTop, bottom + height);
            x += width + between(3.0, 6.0);
        }

        Sheet sheet;
        sheet.pageWidth = target.rollWidthMm * kPlotterUnitsPerMm;
        sheet.pageHeight = int(std::ceil(rowTop + margin)) * kPlotterUnitsPerMm;

        if (target.shuffled) {
            for (std::size_t i = contours.size(); i > 1; --i)
                std::swap(contours[i - 1], contours[next() % i]);
        }

        sheet.plt = "IN;PA;SP1;";
        sheet.plt.reserve(std::size_t(bytes) + 16);
        for (const std::string &c : contours)
            sheet.plt += c;
        sheet.plt += "PU;";
        sheet.segments = segments;
        sheet.contours = int(contours.size());
        return sheet;
    }

    std::uint64_t m_state;
};
