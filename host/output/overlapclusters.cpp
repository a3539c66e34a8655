// A sweep over x: the clusters whose bounding box reaches the sweep line all cross it, and
// as none of them overlaps another, their spans in y are apart and kept sorted by their top.
// A box arriving at the line merges the contiguous run of spans it meets into one cluster
// with the bounding box of them all; a cluster whose right edge the line has passed is
// complete. Every box is added once and every merge removes a span, so the whole takes
// n log n, however the boxes stack.
#include "host/output/overlapclusters.h"

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <queue>
#include <utility>

namespace {

class DisjointSets
{
public:
    explicit DisjointSets(int count)
        : m_parent(std::size_t(count))
    {
        std::iota(m_parent.begin(), m_parent.end(), 0);
    }

    int find(int item)
    {
        while (m_parent[std::size_t(item)] != item) {
            int &parent = m_parent[std::size_t(item)];
            parent = m_parent[std::size_t(parent)];
            item = parent;
        }
        return item;
    }

    void unite(int a, int b) { m_parent[std::size_t(find(a))] = find(b); }

private:
    std::vector<int> m_parent;
};

// A cluster crossing the sweep line: its bounding box and one of its boxes.
struct Span
{
    GridBox box;
    int member = 0;
};

class Sweep
{
public:
    explicit Sweep(int count)
        : m_sets(count)
    { }

    void add(const GridBox &box, int index);
    DisjointSets &sets() { return m_sets; }

private:
    void retireBefore(long long x);

    DisjointSets m_sets;
    std::map<long long, Span> m_spans; // by top
    using Expiry = std::pair<long long, long long>; // right edge, top
    // Queued once per span; an entry whose span has since been merged away is skipped.
    std::priority_queue<Expiry, std::vector<Expiry>, std::greater<Expiry>> m_expiries;
};

void Sweep::retireBefore(long long x)
{
    while (!m_expiries.empty() && m_expiries.top().first < x) {
        const auto [right, top] = m_expiries.top();
        m_expiries.pop();
        const auto span = m_spans.find(top);
        if (span != m_spans.end() && span->second.box.right == right)
            m_spans.erase(span);
    }
}

void Sweep::add(const GridBox &box, int index)
{
    retireBefore(box.left);
    Span merged{ box, index };
    auto first = m_spans.upper_bound(box.bottom);
    // Walk back over the spans that start at or above the box's bottom and reach its top.
    while (first != m_spans.begin() && std::prev(first)->second.box.bottom >= box.top)
        --first;
    for (auto span = first; span != m_spans.end() && span->first <= box.bottom;) {
        const GridBox &other = span->second.box;
        merged.box.left = std::min(merged.box.left, other.left);
        merged.box.top = std::min(merged.box.top, other.top);
        merged.box.right = std::max(merged.box.right, other.right);
        merged.box.bottom = std::max(merged.box.bottom, other.bottom);
        m_sets.unite(span->second.member, index);
        span = m_spans.erase(span);
    }
    m_spans.emplace(merged.box.top, merged);
    m_expiries.emplace(merged.box.right, merged.box.top);
}

} // namespace

QVector<QVector<int>> overlapClusters(const std::vector<GridBox> &boxes)
{
    const int count = int(boxes.size());
    std::vector<int> order(boxes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
        [&](int a, int b) { return boxes[std::size_t(a)].left < boxes[std::size_t(b)].left; });
    Sweep sweep(count);
    for (const int index : order)
        sweep.add(boxes[std::size_t(index)], index);

    QVector<QVector<int>> clusters;
    std::vector<int> clusterOfRoot(boxes.size(), -1);
    for (int index = 0; index < count; ++index) {
        int &cluster = clusterOfRoot[std::size_t(sweep.sets().find(index))];
        if (cluster < 0) {
            cluster = clusters.size();
            clusters.append(QVector<int>());
        }
        clusters[cluster].append(index);
    }
    return clusters;
}
