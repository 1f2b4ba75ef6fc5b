#include "engine/physics/UniformGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Cell side in typical box sides: larger cells mean fewer cells per box but more boxes per cell.
constexpr float kCellsPerBox = 2.0f;
// A box covering more cells than this goes to the list tested against everything.
constexpr int64_t kMaxCellsPerBox = 4096;
// Cell coordinates are kept in this range so that far-off boxes cannot overflow them.
constexpr double kCoordLimit = 1 << 28;

uint32_t Hash(int32_t x, int32_t z) {
    // splitmix64's finaliser over the packed coordinates: neighbouring cells spread out.
    uint64_t h = (uint64_t(uint32_t(x)) << 32) | uint64_t(uint32_t(z));
    h ^= h >> 30;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 27;
    h *= 0x94d049bb133111ebull;
    h ^= h >> 31;
    return static_cast<uint32_t>(h);
}

bool OverlapY(const Bounds& a, const Bounds& b) { return a.min.y <= b.max.y && b.min.y <= a.max.y; }

}  // namespace

UniformGrid::Cell UniformGrid::CellOf(float x, float z) const {
    auto coord = [&](float v, float o) {
        // floor by hand: std::floor is a library call on the baseline instruction set.
        const double c = std::clamp((static_cast<double>(v) - o) * inverseCell_, -kCoordLimit, kCoordLimit);
        const auto t = static_cast<int32_t>(c);
        return t > c ? t - 1 : t;
    };
    return {coord(x, originX_), coord(z, originZ_)};
}

void UniformGrid::FindPairs(const std::vector<Bounds>& boxes, std::vector<IndexPair>& out) {
    out.clear();
    const size_t n = boxes.size();
    if (n < 2) return;

    // Cell size: the median largest side, and not so small that the whole spread needs more
    // than about a million cells per axis.
    sizes_.resize(n);
    Bounds all = boxes[0];
    for (size_t i = 0; i < n; ++i) {
        const Vector3 s = boxes[i].size();
        sizes_[i] = std::max(s.x, s.z);
        all.Encapsulate(boxes[i].min);
        all.Encapsulate(boxes[i].max);
    }
    std::nth_element(sizes_.begin(), sizes_.begin() + n / 2, sizes_.end());
    const Vector3 spread = all.size();
    const float floorSize = std::max({spread.x, spread.z, 1e-3f}) / 1e6f;
    cell_ = std::max(sizes_[n / 2] * kCellsPerBox, floorSize);
    if (!std::isfinite(cell_)) cell_ = 1.0f;
    inverseCell_ = 1.0 / cell_;
    originX_ = all.min.x;
    originZ_ = all.min.z;

    ranges_.resize(n);
    entries_.clear();
    large_.clear();
    for (uint32_t i = 0; i < n; ++i) {
        const Cell lo = CellOf(boxes[i].min.x, boxes[i].min.z), hi = CellOf(boxes[i].max.x, boxes[i].max.z);
        ranges_[i] = {lo, hi};
        if ((int64_t(hi.x) - lo.x + 1) * (int64_t(hi.z) - lo.z + 1) > kMaxCellsPerBox) {
            large_.push_back(i);
            continue;
        }
        for (int32_t x = lo.x; x <= hi.x; ++x)
            for (int32_t z = lo.z; z <= hi.z; ++z) entries_.push_back({{x, z}, i, 0});
    }

    // Counting sort of the entries by hash bucket; within a bucket they stay in index order.
    const size_t buckets = std::bit_ceil(std::max<size_t>(entries_.size(), 16));
    const uint32_t mask = static_cast<uint32_t>(buckets - 1);
    bucketStart_.assign(buckets + 1, 0);
    for (Entry& e : entries_) {
        e.bucket = Hash(e.cell.x, e.cell.z) & mask;
        ++bucketStart_[e.bucket + 1];
    }
    for (size_t b = 0; b < buckets; ++b) bucketStart_[b + 1] += bucketStart_[b];
    sorted_.resize(entries_.size());
    for (const Entry& e : entries_) sorted_[bucketStart_[e.bucket]++] = e;  // start -> end of bucket

    // Runs of one bucket; a pair meets in every cell both cover, and is taken in the one whose
    // coordinates are the larger of the two boxes' lowest cells. The tests are combined without
    // branches: their outcomes are unpredictable, and mispredictions would dominate the cost.
    size_t found = 0;
    for (size_t p = 0; p < sorted_.size();) {
        const uint32_t bucket = sorted_[p].bucket;
        size_t end = p + 1;
        while (end < sorted_.size() && sorted_[end].bucket == bucket) ++end;
        const size_t k = end - p;
        if (k > 1 && out.size() < found + k * (k - 1) / 2) out.resize(std::max(found + k * (k - 1) / 2, 2 * out.size()));
        for (size_t i = p; i < end; ++i) {
            const Entry& ei = sorted_[i];
            const Range& ri = ranges_[ei.index];
            const Bounds& bi = boxes[ei.index];
            for (size_t j = i + 1; j < end; ++j) {
                const Entry& ej = sorted_[j];
                const Range& rj = ranges_[ej.index];
                const Bounds& bj = boxes[ej.index];
                // Branch-free: every test is evaluated and combined as a 0/1 number.
                const unsigned take = static_cast<unsigned>(ei.cell.x == ej.cell.x) & (ei.cell.z == ej.cell.z) &
                                  (std::max(ri.lo.x, rj.lo.x) == ei.cell.x) & (std::max(ri.lo.z, rj.lo.z) == ei.cell.z) &
                                  (bi.min.x <= bj.max.x) & (bj.min.x <= bi.max.x) & (bi.min.z <= bj.max.z) &
                                  (bj.min.z <= bi.max.z) & (bi.min.y <= bj.max.y) & (bj.min.y <= bi.max.y);
                out[found] = {ei.index, ej.index};
                found += take;
            }
        }
        p = end;
    }
    out.resize(found);
    if (!large_.empty()) {
        size_t nextLarge = 0;
        for (uint32_t i = 0; i < n; ++i) {
            if (nextLarge < large_.size() && large_[nextLarge] == i) {
                // Large against large: once, from the one listed first.
                for (size_t k = nextLarge + 1; k < large_.size(); ++k)
                    if (boxes[i].Intersects(boxes[large_[k]])) out.push_back({i, large_[k]});
                ++nextLarge;
                continue;
            }
            for (uint32_t l : large_) {
                const Bounds& a = boxes[l];
                const Bounds& b = boxes[i];
                if (a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z && OverlapY(a, b))
                    out.push_back({std::min(l, i), std::max(l, i)});
            }
        }
    }

    SortPairs(out, static_cast<uint32_t>(n));
}

void UniformGrid::SortPairs(std::vector<IndexPair>& pairs, uint32_t count) {
    // LSD radix sort on the key first * count + second, in digits of 11 bits: linear, where a
    // comparison sort of a few thousand pairs would cost more than the rest of the search.
    constexpr int kDigit = 11;
    constexpr uint64_t kMask = (1u << kDigit) - 1;
    const uint64_t top = uint64_t(count) * count;
    spare_.resize(pairs.size());
    histogram_.resize(size_t(1) << kDigit);
    auto key = [count](const IndexPair& p) { return uint64_t(p.first) * count + p.second; };
    for (int shift = 0; (top - 1) >> shift != 0; shift += kDigit) {
        std::fill(histogram_.begin(), histogram_.end(), 0u);
        for (const IndexPair& p : pairs) ++histogram_[(key(p) >> shift) & kMask];
        uint32_t sum = 0;
        for (uint32_t& h : histogram_) sum += std::exchange(h, sum);
        for (const IndexPair& p : pairs) spare_[histogram_[(key(p) >> shift) & kMask]++] = p;
        pairs.swap(spare_);
    }
}

}  // namespace engine
