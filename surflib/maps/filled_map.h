// filled_map.h - what the band-filled maps of both kinds (FILCON, ADDFIL; FILTRI, ADTFIL)
// share: the fill codes taken in turn, the band table (FillBandTable) and the fill key drawn
// from it beside the map, the key switch, and the end of a filled map (and of every map once its frame stands).
#ifndef SURFLIB_MAPS_FILLED_MAP_H
#define SURFLIB_MAPS_FILLED_MAP_H

namespace surflib {

// The fill codes of a map's bands, taken in turn from the caller's count of them and over again
// (none, -1, without codes).
struct CodeCycle {
    const int* codes;
    long long count;
    long long next = 0;
    int take()
    {
        if (codes == nullptr || count <= 0) return -1;
        const int code = codes[next];
        next = (next + 1) % count;
        return code;
    }
    // Passes over the codes of n bands that were merged into the band before them.
    void pass(long long n)
    {
        if (count > 0 && n > 0) next = (next + n % count) % count;
    }
};

// The key switch of a filled map: 1 draws the key, 0 none; other values warn -21 and draw none.
void surfaceSetFillKeySwitch(int key);
// Appends a band to FillBandTable.  When the table is full: warning -29 with warnFull, else the
// band goes unlisted.
void surfaceListBand(int code, float low, float high, bool warnFull = true);
// The key of FillBandTable beside the map area (nothing when the table is empty).
void surfaceDrawFillKey();
// The end of a band-filled map, gridded or network: the key, the frame drawn by `frame`, the
// data range put back, and the data-point markers; n is the number of levels drawn.
void surfaceFinishFilledMap(bool (*frame)(bool drawn), float dataMin, float dataMax, int n,
                            int wsize, float* work);
// The end of every map, line or filled, once its frame stands: a map of no levels shows no
// contour step, and the data points are marked when asked (not on a projected surface).
void surfaceEndFramedMap(int n, int wsize, float* work);

}  // namespace surflib

#endif
