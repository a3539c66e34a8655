#pragma once

// Deterministic print-and-cut sheets as PLT text, shaped like a cut layer exported by the
// drawing program: "IN;PA;SP1;", then per contour one pen-up move to its start and one
// pen-down run through all its points back to the start, then "PU;". Coordinates are
// export units, five per plotter unit (200 per millimetre), y up from the page's bottom.
//
// The sheet is a roll of sticker rows: squares, rounded rectangles and circles as
// polylines, with slightly varying sizes and tops and a gap between rows. Contours are
// emitted in a shuffled order, as after an operator has rearranged the artwork, so that
// the row sort has real work to do. Only the standard library is used, so that the same
// sheets can be written as files by a small program of their own.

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

    static constexpr int kExportUnitsPerMm = 200;
    static constexpr int kPlotterUnitsPerMm = 40;

    static Sheet generate(const Target &target)
    {
        // The byte target is met on an estimate first; the text is then regenerated,
        // from the same seed, with the estimate raised until the real text is long enough.
        Target estimate = target;
        for (;;) {
            PltSheetGenerator generator(target.seed);
            Sheet sheet = generator.build(estimate);
            const long long size = static_cast<long long>(sheet.plt.size());
            if (size >= target.bytes)
                return sheet;
            estimate.bytes += (target.bytes - size) + (target.bytes - size) / 20 + 1000;
        }
    }

private:
    using Point = std::pair<int, int>; // x, y down from the page's top, export units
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

    static Contour square(double left, double top, double side)
    {
        Contour c{ at(left, top), at(left + side, top), at(left + side, top + side),
            at(left, top + side) };
        close(c);
        return c;
    }

    // Four sides and a quarter circle of eight segments at each corner: 36 segments.
    static Contour roundedRectangle(double left, double top, double w, double h, double r)
    {
        const double pi = 3.14159265358979323846;
        const double centres[4][2] = { { left + w - r, top + r }, { left + w - r, top + h - r },
            { left + r, top + h - r }, { left + r, top + r } };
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

    static Contour circle(double left, double top, double diameter, int steps)
    {
        const double pi = 3.14159265358979323846;
        const double r = diameter / 2;
        Contour c;
        for (int step = 0; step < steps; ++step) {
            const double a = step * 2 * pi / steps;
            c.push_back(at(left + r + r * std::sin(a), top + r - r * std::cos(a)));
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

    // "PUx,y;PDx,y,x,y,...;" with y turned upwards by the page height.
    static std::string contourText(const Contour &contour, int pageHeightExport)
    {
        std::string text = "PU";
        appendNumber(text, contour.front().first);
        text += ',';
        appendNumber(text, pageHeightExport - contour.front().second);
        text += ";PD";
        for (std::size_t i = 1; i < contour.size(); ++i) {
            if (i > 1)
                text += ',';
            appendNumber(text, contour[i].first);
            text += ',';
            appendNumber(text, pageHeightExport - contour[i].second);
        }
        text += ';';
        return text;
    }

    Sheet build(const Target &target)
    {
        const double margin = 10.0;
        const double rowWidth = target.rollWidthMm - 2 * margin;
        std::vector<Contour> contours;
        long long segments = 0;
        long long bytes = 0;
        double rowTop = margin;
        double rowBottom = margin;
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
                rowTop = rowBottom + 5.0;
                rowBottom = rowTop;
                x = margin;
            }
            const double top = rowTop + jitter;
            Contour c = kind == 0 ? square(x, top, side)
                : kind == 1       ? roundedRectangle(x, top, w, h, r)
                                  : circle(x, top, d, 72);
            segments += static_cast<long long>(c.size()) - 1;
            bytes += 4 + static_cast<long long>(c.size()) * 12; // an estimate
            contours.push_back(std::move(c));
            rowBottom = std::max(rowBottom, top + height);
            x += width + between(3.0, 6.0);
        }

        Sheet sheet;
        const double pageHeightMm = rowBottom + margin;
        sheet.pageWidth = target.rollWidthMm * kPlotterUnitsPerMm;
        sheet.pageHeight = int(std::ceil(pageHeightMm)) * kPlotterUnitsPerMm;
        const int pageHeightExport = int(std::ceil(pageHeightMm)) * kExportUnitsPerMm;

        if (target.shuffled) {
            for (std::size_t i = contours.size(); i > 1; --i)
                std::swap(contours[i - 1], contours[next() % i]);
        }

        sheet.plt = "IN;PA;SP1;";
        for (const Contour &c : contours)
            sheet.plt += contourText(c, pageHeightExport);
        sheet.plt += "PU;";
        sheet.segments = segments;
        sheet.contours = int(contours.size());
        return sheet;
    }

    std::uint64_t m_state;
};
