// Row sort in three stages, each the exact result of its pass-until-no-swap rule:
//  1. by top, stable (only strictly greater tops swap);
//  2. within a row, left to right: b and b + 1 swap when height(b) > |top(b) - top(b+1)|
//     and left(b) > left(b+1); repeated whole passes until none swaps;
//  3. serpentine: every second row (a run of strictly increasing lefts) is reversed.
// Each path's corners are computed once. Stage 2 is split into blocks that no swap can
// cross; a block in which every pair is close enough in height to share a row is sorted
// stably by left (the same result as the passes). A block that starts with a path no other
// path can pass (a frame around the sheet, say) is that path and the rest, split anew; other
// blocks run the passes. The blocks are found first and sorted on the worker threads.
#include "cutdata/pathsort.h"

#include "cutdata/parallelpaths.h"
#include "cutdata/pathgeometry.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The segments a worker thread measures at a time.
constexpr qsizetype kChunkSegments = 50000;

struct Extent
{
    double top;
    double bottom;
    double left;
    int index; // position in the input list

    double height() const { return bottom - top; }
};

bool swapsInRow(const Extent &b, const Extent &next)
{
    return b.height() > std::abs(b.top - next.top) && b.left > next.left;
}

void bubbleRows(Extent *first, const Extent *last)
{
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (Extent *b = first; b + 1 < last; ++b) {
            if (swapsInRow(*b, *(b + 1))) {
                std::swap(*b, *(b + 1));
                swapped = true;
            }
        }
    }
}

// True when every pair of the block passes the height test, so that only the lefts
// decide: the passes then amount to a stable sort by left.
bool formsOneRow(const Extent *first, const Extent *last)
{
    const auto [lowest, highest] = std::minmax_element(
        first, last, [](const Extent &a, const Extent &b) { return a.top < b.top; });
    const double lowestTop = lowest->top;
    const double highestTop = highest->top;
    for (const Extent *e = first; e != last; ++e) {
        const double h = e->height();
        if (!(h > std::abs(e->top - lowestTop) && h > std::abs(e->top - highestTop)))
            return false;
    }
    return true;
}

// True when the first path of the block never moves: it is first, so nothing passes it
// from before, and no path after it lies further left, so it passes none. The passes over
// the block are then the passes over the rest.
bool staysFirst(const Extent *first, const Extent *last)
{
    return std::none_of(first + 1, last, [first](const Extent &e) { return first->left > e.left; });
}

// Stage 1: a stable sort by top. Runs of the range are sorted on the worker threads and
// merged in order, each merge taking the earlier run's path first of equal tops: the order
// a stable sort of the whole range gives.
void sortByTop(Extent *begin, Extent *end)
{
    const auto byTop = [](const Extent &a, const Extent &b) { return a.top < b.top; };
    constexpr std::ptrdiff_t kLeastRun = 2048;
    const std::ptrdiff_t size = end - begin;
    const std::ptrdiff_t runs
        = std::clamp<std::ptrdiff_t>(size / kLeastRun, 1, std::ptrdiff_t(workerThreadCount()));
    if (runs <= 1) {
        std::stable_sort(begin, end, byTop);
        return;
    }
    std::vector<Extent *> bounds;
    for (std::ptrdiff_t run = 0; run <= runs; ++run)
        bounds.push_back(begin + size * run / runs);
    forEachIndex(int(runs), [&](int run) {
        std::stable_sort(bounds[std::size_t(run)], bounds[std::size_t(run) + 1], byTop);
    });
    for (std::size_t run = 1; run + 1 < bounds.size(); ++run)
        std::inplace_merge(begin, bounds[run], bounds[run + 1], byTop);
}

// A block of stage 2 to be sorted: by left, or by the passes.
struct Block
{
    Extent *first;
    Extent *last;
    bool oneRow;
};

// The blocks touch disjoint ranges, so the worker threads sort them side by side, a run of
// consecutive blocks of some thousand paths each.
void sortBlocks(const std::vector<Block> &blocks)
{
    constexpr std::ptrdiff_t kRunPaths = 4096;
    std::vector<std::size_t> runStarts{ 0 };
    std::ptrdiff_t gathered = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        gathered += blocks[i].last - blocks[i].first;
        if (gathered >= kRunPaths && i + 1 < blocks.size()) {
            runStarts.push_back(i + 1);
            gathered = 0;
        }
    }
    runStarts.push_back(blocks.size());
    forEachIndex(int(runStarts.size()) - 1, [&](int run) {
        for (std::size_t i = runStarts[std::size_t(run)]; i < runStarts[std::size_t(run) + 1];
             ++i) {
            const Block &block = blocks[i];
            if (block.oneRow) {
                std::stable_sort(block.first, block.last,
                    [](const Extent &a, const Extent &b) { return a.left < b.left; });
            } else {
                bubbleRows(block.first, block.last);
            }
        }
    });
}

// Stage 2 over a top-sorted range. A swap moves a path past one below it only when its
// bottom reaches below the other's top; where every path so far ends at or above the
// next top, no swap can ever cross and the range splits. Ranges left to split wait on a
// list, not on the stack: frames inside frames can nest as deep as the sheet is long.
void sortWithinRows(Extent *begin, Extent *end)
{
    std::vector<std::pair<Extent *, Extent *>> ranges{ { begin, end } };
    std::vector<Block> blocks;
    const auto sortBlock = [&](Extent *first, Extent *last) {
        if (last - first < 2)
            return;
        if (formsOneRow(first, last))
            blocks.push_back(Block{ first, last, true });
        else if (staysFirst(first, last))
            ranges.emplace_back(first + 1, last);
        else
            blocks.push_back(Block{ first, last, false });
    };
    while (!ranges.empty()) {
        const auto [from, to] = ranges.back();
        ranges.pop_back();
        if (to - from < 2)
            continue;
        Extent *blockStart = from;
        double lowestBottom = from->bottom;
        for (Extent *e = from + 1; e != to; ++e) {
            if (!(lowestBottom > e->top)) {
                sortBlock(blockStart, e);
                blockStart = e;
                lowestBottom = e->bottom;
            } else {
                lowestBottom = std::max(lowestBottom, e->bottom);
            }
        }
        sortBlock(blockStart, to);
    }
    sortBlocks(blocks);
}

void serpentine(QVector<Extent> &extents)
{
    bool forward = true;
    int rowStart = 0;
    const int count = extents.size();
    for (int b = 0; b + 1 < count; ++b) {
        if (extents[b + 1].left > extents[b].left)
            continue;
        if (forward) {
            rowStart = b + 1;
            forward = false;
        } else {
            std::reverse(extents.begin() + rowStart, extents.begin() + b + 1);
            forward = true;
        }
    }
    if (!forward)
        std::reverse(extents.begin() + rowStart, extents.end());
}

} // namespace

CutPathList sortPaths(CutPathList paths)
{
    if (paths.size() < 2)
        return paths;

    // The corners take a pass over every segment; the worker threads share it.
    QVector<Extent> extents(paths.size());
    const CutPath *data = paths.constData();
    Extent *out = extents.data();
    forEachChunk(pathChunks(paths, kChunkSegments), [data, out](int, int first, int end) {
        for (int i = first; i < end; ++i) {
            const QPointF low = pathMinCorner(data[i]);
            const QPointF high = pathMaxCorner(data[i]);
            out[i] = Extent{ low.y(), high.y(), low.x(), i };
        }
    });

    sortByTop(extents.begin(), extents.end());
    sortWithinRows(extents.begin(), extents.end());
    serpentine(extents);

    CutPathList sorted;
    sorted.reserve(paths.size());
    for (const Extent &e : extents)
        sorted.append(std::move(paths[e.index]));
    return sorted;
}
