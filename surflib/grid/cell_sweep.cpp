// cell_sweep.cpp - the cells of a grid met by a run of rising queries: each cell's first and
// last query found from its corners' counts of the queries below them (each node's found by a
// search galloping out from its neighbour's), the cells sorted by them by counting, and the
// set of cells met kept as bits while the queries are selected in turn.
#include "grid/cell_sweep.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cmath>
#include <utility>

namespace surflib {

namespace {

// Counts per query turned into the first entry of each query's list, with the end of the
// last list after them.
void offsetsOf(std::vector<std::uint32_t>& first)
{
    std::uint32_t sum = 0;
    for (std::uint32_t& n : first) {
        const std::uint32_t count = n;
        n = sum;
        sum += count;
    }
    first.push_back(sum);
}

bool rising(const std::vector<SurfaceCellQuery>& queries)
{
    for (std::size_t q = 0; q < queries.size(); ++q) {
        const SurfaceCellQuery& c = queries[q];
        if (std::isnan(c.from) || std::isnan(c.to)) return false;
        if (q > 0 && (c.from < queries[q - 1].from || c.to < queries[q - 1].to)) return false;
    }
    return true;
}

// How many heights of the rising run lie at or below v (a number), searched for from the count
// `near` of a height close by: neighbouring nodes mostly lie between the same two heights of
// the run, or a few apart, so the search gallops out from there in doubling strides to bracket
// the count, then halves the bracket; its cost grows with the distance, not with the run.
std::uint32_t countNear(const std::vector<float>& rising, float v, std::uint32_t near)
{
    const auto n = static_cast<long long>(rising.size());
    long long lo = 0, hi = std::min<long long>(near, n);  // the count lies in lo..hi
    if (hi < n && rising[static_cast<std::size_t>(hi)] <= v) {
        lo = hi + 1;
        for (long long stride = 1;; stride *= 2) {
            const long long probe = lo + stride - 1;
            if (probe >= n || rising[static_cast<std::size_t>(probe)] > v) {
                hi = std::min(probe, n);
                break;
            }
            lo = probe + 1;
        }
    } else {
        for (long long stride = 1;; stride *= 2) {
            const long long probe = hi - stride;
            if (probe < 0 || rising[static_cast<std::size_t>(probe)] <= v) {
                lo = std::max(probe + 1, 0LL);
                break;
            }
            hi = probe;
        }
    }
    const auto first = rising.begin();
    return static_cast<std::uint32_t>(std::upper_bound(first + lo, first + hi, v) - first);
}

// For each node of a row: whether it is no number, and how many queries' `to` and `from`
// heights lie at or below it.  A node that is no number lies below every height: its `from`
// count is that of -infinity (its `to` count is not read, the cells about it meeting the
// queries from the first).
struct NodeCounts {
    explicit NodeCounts(int nx)
        : hole(static_cast<std::size_t>(nx)), to(static_cast<std::size_t>(nx)),
          from(static_cast<std::size_t>(nx))
    {}
    void count(const float* row, const std::vector<float>& tos, const std::vector<float>& froms,
               bool same)
    {
        const std::uint32_t belowAll = countNear(froms, -INFINITY, 0);
        std::uint32_t nearTo = to.empty() ? 0 : to[0], nearFrom = from.empty() ? 0 : from[0];
        for (std::size_t i = 0; i < hole.size(); ++i) {
            const float v = row[i];
            hole[i] = std::isnan(v) ? 1 : 0;
            if (hole[i] != 0) {
                to[i] = 0;
                from[i] = belowAll;
                continue;
            }
            nearTo = to[i] = countNear(tos, v, nearTo);
            nearFrom = from[i] = same ? nearTo : countNear(froms, v, nearFrom);
        }
    }
    std::vector<std::uint8_t> hole;
    std::vector<std::uint32_t> to, from;
};

}  // namespace

SurfaceCellSweep::SurfaceCellSweep(int nx, int ny, const float* z,
                                   const std::vector<SurfaceCellQuery>& queries)
{
    const long long cells = static_cast<long long>(nx - 1) * (ny - 1);
    if (z == nullptr || nx < 2 || ny < 2 || cells > UINT32_MAX - 64 || queries.empty() ||
        queries.size() >= UINT32_MAX || !rising(queries)) {
        return;
    }
    std::vector<float> froms(queries.size()), tos(queries.size());
    for (std::size_t q = 0; q < queries.size(); ++q) {
        froms[q] = queries[q].from;
        tos[q] = queries[q].to;
    }
    const std::size_t slots = queries.size() + 1;
    // The cells met by any query, rising, with their first query and the one after their
    // last: only these are listed, so a run of few levels costs no array over every cell.
    struct Met {
        std::uint32_t cell, enter, leave;
    };
    std::vector<Met> met;
    enterFirst_.assign(slots, 0);
    leaveFirst_.assign(slots, 0);
    const auto mx = static_cast<std::size_t>(nx - 1);
    // The counts of the nodes of two rows, the one below a row of cells and the one above.
    const bool levels = froms == tos;
    NodeCounts below(nx), above(nx);
    below.count(z, tos, froms, levels);
    for (std::size_t j = 0; j + 1 < static_cast<std::size_t>(ny); ++j) {
        above.count(z + (j + 1) * static_cast<std::size_t>(nx), tos, froms, levels);
        for (std::size_t i = 0; i < mx; ++i) {
            // Met by the queries with to > low (from e on) and from <= high (before l), low and
            // high the lowest and highest corner that are numbers: a count of the queries at or
            // below a height rises with it, so the lowest corner's is the least of the four.
            const bool hole =
                (below.hole[i] | below.hole[i + 1] | above.hole[i] | above.hole[i + 1]) != 0;
            const std::uint32_t e = hole ? 0u
                                         : std::min(std::min(below.to[i], below.to[i + 1]),
                                                    std::min(above.to[i], above.to[i + 1]));
            const std::uint32_t l = std::max(std::max(below.from[i], below.from[i + 1]),
                                             std::max(above.from[i], above.from[i + 1]));
            if (e < l) {
                met.push_back({static_cast<std::uint32_t>(j * mx + i), e, l});
                ++enterFirst_[e];
                ++leaveFirst_[l];
            }
        }
        std::swap(below, above);
    }
    offsetsOf(enterFirst_);
    offsetsOf(leaveFirst_);
    std::vector<std::uint32_t> enterNext(enterFirst_.begin(), enterFirst_.end() - 1),
        leaveNext(leaveFirst_.begin(), leaveFirst_.end() - 1);
    enters_.resize(enterFirst_.back());
    leaves_.resize(leaveFirst_.back());
    // Each query's lists keep the cells in rising order: the set is the same either way, and
    // the memory is touched in order.
    for (const Met& m : met) {
        enters_[enterNext[m.enter]++] = m.cell;
        leaves_[leaveNext[m.leave]++] = m.cell;
    }
    z_ = z;
    mx_ = static_cast<std::uint32_t>(mx);
    queries_ = queries;
    const std::size_t words = (static_cast<std::size_t>(cells) + 63) / 64;
    bits_.assign(words, 0);
    summary_.assign((words + 63) / 64, 0);
}

void SurfaceCellSweep::apply(long long q)
{
    const auto n = static_cast<std::size_t>(q);
    for (std::uint32_t e = enterFirst_[n]; e < enterFirst_[n + 1]; ++e) {
        const std::uint32_t k = enters_[e];
        bits_[k / 64] |= std::uint64_t{1} << (k % 64);
        summary_[k / 4096] |= std::uint64_t{1} << (k / 64 % 64);
        ++count_;
    }
    for (std::uint32_t e = leaveFirst_[n]; e < leaveFirst_[n + 1]; ++e) {
        const std::uint32_t k = leaves_[e];
        std::uint64_t& word = bits_[k / 64];
        assert((word >> (k % 64) & 1u) != 0);
        word &= ~(std::uint64_t{1} << (k % 64));
        if (word == 0) summary_[k / 4096] &= ~(std::uint64_t{1} << (k / 64 % 64));
        --count_;
    }
}

bool SurfaceCellSweep::select(const float* z, float from, float to)
{
    if (z_ == nullptr || z != z_) return false;
    for (long long q = std::max(at_, 0LL); q < static_cast<long long>(queries_.size()); ++q) {
        if (queries_[static_cast<std::size_t>(q)].from != from ||
            queries_[static_cast<std::size_t>(q)].to != to) {
            continue;
        }
        while (at_ < q) apply(++at_);
        return true;
    }
    z_ = nullptr;
    return false;
}

}  // namespace surflib
