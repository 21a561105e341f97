// triangle_tables.h - the two sets of tables the insertion steps of triangulation.cpp work on,
// behind one interface: the network array itself (NetworkArrayTables), which TRIADD and TRIREG
// change in place, and compact tables of its own that the sweep builds a network in
// (SweepTables), which reach the array when the locate has to read it and at the end.
//
// Both hand out a triangle as a Triangle (vertices, neighbours without their sign, region
// mark; edge and vertex numbers k 0-based), the points' normalised x and y, the hull links,
// and the owner of a hull edge.  The steps read and write through nothing else, so a network
// comes out of either the same, word for word.
#ifndef SURFLIB_NETWORK_TRIANGLE_TABLES_H
#define SURFLIB_NETWORK_TRIANGLE_TABLES_H

#include <cassert>
#include <vector>

#include "network/network.h"
#include "network/triangulation.h"

namespace surflib {

struct Triangle {
    int v[3];
    int n[3];
    float mark;
};

class NetworkArrayTables {
public:
    explicit NetworkArrayTables(float* work) : work_(work) {}

    Triangle read(int t) const
    {
        Triangle r = corners(t);
        for (int k = 0; k < 3; ++k) r.n[k] = networkNeighbour(work_, t, k + 1);
        return r;
    }
    // The vertices and the mark, the neighbours left unread (0).
    Triangle corners(int t) const
    {
        Triangle r{};
        for (int k = 0; k < 3; ++k) r.v[k] = networkVertex(work_, t, k + 1);
        r.mark = networkRegionMark(work_, t);
        return r;
    }
    int neighbour(int t, int k) const { return networkNeighbour(work_, t, k + 1); }
    void write(int t, int v1, int v2, int v3, int n1, int n2, int n3, float mark)
    {
        surfaceWriteTriangle(work_, t, v1, v2, v3, n1, n2, n3, mark);
    }
    void setNeighbour(int t, int k, int neighbour)
    {
        networkSetNeighbour(work_, t, k + 1, neighbour);
    }

    float x(int p) const { return networkX(work_, p); }
    float y(int p) const { return networkY(work_, p); }
    int hullNext(int p) const { return networkIndex(networkPointField(work_, p, kNetHullNext)); }
    int hullPrevious(int p) const
    {
        return networkIndex(networkPointField(work_, p, kNetHullPrevious));
    }
    void setHullNext(int p, int next)
    {
        networkPointField(work_, p, kNetHullNext) = static_cast<float>(next);
    }
    void setHullPrevious(int p, int previous)
    {
        networkPointField(work_, p, kNetHullPrevious) = static_cast<float>(previous);
    }
    void markInserted(int p)
    {
        networkPointField(work_, p, kNetInsertMark) = static_cast<float>(p);
    }

    // The triangle with the hull edge a -> b (its edge number to k), 0 when none: a search
    // backwards from `from`.
    int hullEdgeOwner(int a, int b, int from, int& k) const
    {
        const int t = surfaceFindEdgeOwner(a, b, from, k, work_);
        --k;
        return t;
    }
    // Triangle t took over the hull edge that starts at a: nothing to keep here.
    void noteHullEdge(int, int) {}
    // The array is the tables: the locate reads them as they stand.
    void publish(float*) {}

private:
    float* work_;
};

// The sweep's tables: triangles as integers, row by row, the rows' x and y, and for each hull
// point its hull links and the triangle that owns the hull edge starting at it.  Region marks
// are all 0 while a network is built.  Triangles the array has not seen since they last
// changed are written into it by publish (before the locate reads the array) and finish.
class SweepTables {
public:
    // rows: x and y of rows 1 .. N (entry 0 unused).
    explicit SweepTables(BulkArray<NetworkRowPoint> rows);

    Triangle read(int t) const
    {
        const Row& r = triangles_[t];
        return {{r.v[0], r.v[1], r.v[2]}, {r.n[0], r.n[1], r.n[2]}, 0.0f};
    }
    Triangle corners(int t) const { return read(t); }
    int neighbour(int t, int k) const { return triangles_[t].n[k]; }
    void write(int t, int v1, int v2, int v3, int n1, int n2, int n3, float mark)
    {
        assert(mark == 0.0f && n1 >= 0 && n2 >= 0 && n3 >= 0);
        (void)mark;
        if (t >= capacity_) grow(t);
        triangles_[t] = {{v1, v2, v3}, {n1, n2, n3}};
        changed(t);
    }
    void setNeighbour(int t, int k, int neighbour)
    {
        triangles_[t].n[k] = neighbour;
        changed(t);
    }

    double x(int p) const { return rows_[p].x; }
    // The rows' x and y, row r in entry r.
    const NetworkRowPoint* rows() const { return rows_.data(); }
    // Bounds on the vertex numbers of the triangles the array holds, for each block of
    // kNetworkRowBlock triangles from triangle 1 (NetworkRowBounds); valid until a triangle
    // is next added.
    const int* triangleLow() const { return triangleLow_.data(); }
    const int* triangleHigh() const { return triangleHigh_.data(); }
    double y(int p) const { return rows_[p].y; }
    int hullNext(int p) const { return hull_[p].next; }
    int hullPrevious(int p) const { return hull_[p].previous; }
    void setHullNext(int p, int next) { hull_[p].next = next; }
    void setHullPrevious(int p, int previous) { hull_[p].previous = previous; }
    // Every row gets its insert mark at the end.
    void markInserted(int) {}

    int hullEdgeOwner(int a, int b, int from, int& k) const;
    void noteHullEdge(int a, int t) { hull_[a].owner = t; }

    // Row `row` leaves (not yet inserted): the rows after it move up one.
    void removeRow(int row, int N);
    // Maps the array's triangle rows the network can take up (2N - 5 for N points), all at
    // once, ahead of their writing.
    void mapTriangleRows(float* work) const;
    // The changed triangles and the hull links of the hull into the array.
    void publish(float* work);
    // The changed triangles, and the insert marks and hull links of the rows inserted (1 ..
    // inserted), into the array.
    void finish(float* work, int inserted);

private:
    struct Row {
        int v[3];
        int n[3];
    };
    struct HullLinks {
        int previous, next;
        int owner;  // a triangle that owns the hull edge from this point to the next
    };

    void changed(int t)
    {
        if (t <= published_ && !changed_[static_cast<size_t>(t)]) {
            changed_[static_cast<size_t>(t)] = true;
            changedList_.push_back(t);
        }
    }
    void grow(int t);
    void growTriangleBlocks();
    void writeTriangles(float* work);

    BulkArray<NetworkRowPoint> rows_;
    BulkArray<HullLinks> hull_;
    BulkArray<Row> triangles_;  // rows 1 .. capacity_ - 1
    int capacity_ = 0;
    int published_ = 0;        // triangles 1 .. published_ were in the array when last published
    BulkArray<bool> changed_;  // not char, which the compiler must take to alias every table
    // Each block's bounds take in every triangle the array was given: they only widen.
    std::vector<int> triangleLow_, triangleHigh_;
    std::vector<int> changedList_;  // those of them changed since
};

}  // namespace surflib

#endif
