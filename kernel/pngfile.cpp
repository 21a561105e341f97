// pngfile.cpp - writing the raster device's image surface to a PNG file.
//
// Cairo's own writer allows no choice of compression, and its default (level 6 with a row
// filter chosen row by row) costs more than the drawing of most pictures.  A picture of lines,
// text and flat colours compresses about as well at zlib's level 4 with no row filter (the
// lowest level that matches lazily, which text needs; the levels below it give files up to
// twice the size), so the file is written here: the rows are cut into a few bands compressed
// side by side, each band a raw deflate stream ended on a byte boundary, and the bands joined
// into the one zlib stream of the image data (the checksum combined from theirs).  The bands
// follow from the image's size alone, never from the threads at hand, so that a picture gives
// the same file on any machine.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

#include "state.h"

namespace tarv {

namespace {

constexpr int kCompressionLevel = 4;
constexpr size_t kBandBytes = size_t{1} << 18;  // raw image data a band holds at the least
constexpr int kMaxBands = 8;
constexpr int kMaxThreads = 4;  // each compressing a band holds a quarter of a megabyte

// The memory a deflate stream works in, taken from room kept for each thread compressing from
// one band, and one file, to the next: what deflateInit2 asks for at our settings (the window,
// the hash chains, the pending output and the state) comes to about 260 KB.  Asked for more,
// it falls back on the heap.
struct DeflateRoom {
    std::vector<unsigned char> bytes = std::vector<unsigned char>(size_t{320} << 10);
    size_t used = 0;
};

voidpf roomAlloc(voidpf opaque, uInt items, uInt size)
{
    DeflateRoom& r = *static_cast<DeflateRoom*>(opaque);
    const size_t n = (static_cast<size_t>(items) * size + 15) / 16 * 16;
    if (n > r.bytes.size() - r.used) return std::calloc(items, size);
    void* p = r.bytes.data() + r.used;
    r.used += n;
    return p;
}

void roomFree(voidpf opaque, voidpf p)
{
    const DeflateRoom& r = *static_cast<const DeflateRoom*>(opaque);
    const auto* q = static_cast<const unsigned char*>(p);
    if (q < r.bytes.data() || q >= r.bytes.data() + r.bytes.size()) std::free(p);
}

struct Image {
    const unsigned char* data;
    int width, height, stride;
};

// One band of rows, compressed: the deflate output and the checksum of the raw rows.
struct Band {
    int first = 0, last = 0;               // rows first .. last - 1
    bool final = false;                    // the band that ends the stream
    std::unique_ptr<unsigned char[]> out;  // room for the most deflate can give, used in part
    size_t outRoom = 0, outSize = 0;
    uLong adler = 1;
    uLong rawLength = 0;
    bool ok = false;
};

// A row as PNG stores it: filter type 0, then red, green, blue of each pixel.  Cairo keeps an
// RGB24 pixel as one native 32-bit word 0x00RRGGBB.
void packRow(const Image& im, int row, unsigned char* out)
{
    const unsigned char* src = im.data + static_cast<ptrdiff_t>(row) * im.stride;
    *out++ = 0;
    for (int x = 0; x < im.width; ++x) {
        uint32_t v;
        std::memcpy(&v, src + 4 * x, 4);
        *out++ = static_cast<unsigned char>(v >> 16);
        *out++ = static_cast<unsigned char>(v >> 8);
        *out++ = static_cast<unsigned char>(v);
    }
}

// Runs deflate on what is in the stream's input.  The output has room for the most deflate can
// give (deflateBound and the ending of a band), made but not written to beforehand, so that
// memory is touched only as far as the output reaches.
bool pump(z_stream& zs, int flush)
{
    const int status = deflate(&zs, flush);
    if (status == Z_STREAM_ERROR) return false;
    return flush == Z_FINISH ? status == Z_STREAM_END : zs.avail_out != 0;
}

void compressBand(const Image& im, Band& b, DeflateRoom& room)
{
    z_stream zs{};
    room.used = 0;
    zs.zalloc = roomAlloc;
    zs.zfree = roomFree;
    zs.opaque = &room;
    if (deflateInit2(&zs, kCompressionLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return;
    const size_t rowBytes = 1 + 3 * static_cast<size_t>(im.width);
    std::vector<unsigned char> row(rowBytes);
    const size_t raw = rowBytes * static_cast<size_t>(b.last - b.first);
    constexpr size_t kBandEnd = 16;  // an empty stored block ending the band, and some to spare
    b.outRoom = deflateBound(&zs, static_cast<uLong>(raw)) + kBandEnd;
    b.out = std::make_unique_for_overwrite<unsigned char[]>(b.outRoom);
    zs.next_out = b.out.get();
    zs.avail_out = static_cast<uInt>(b.outRoom);
    bool ok = true;
    for (int r = b.first; r < b.last && ok; ++r) {
        packRow(im, r, row.data());
        b.adler = adler32(b.adler, row.data(), static_cast<uInt>(rowBytes));
        b.rawLength += rowBytes;
        zs.next_in = row.data();
        zs.avail_in = static_cast<uInt>(rowBytes);
        // The last row ends the band on a byte boundary, or the whole stream.
        int flush = r + 1 < b.last ? Z_NO_FLUSH : (b.final ? Z_FINISH : Z_SYNC_FLUSH);
        ok = pump(zs, flush) && zs.avail_in == 0;
    }
    b.outSize = b.outRoom - zs.avail_out;
    deflateEnd(&zs);
    b.ok = ok;
}

// The bands side by side, on as many threads as the process may use and at most kMaxThreads.
void compressBands(const Image& im, std::vector<Band>& bands)
{
    static std::vector<DeflateRoom> rooms;  // one for each seat, kept from file to file
    const int threads = std::min(kMaxThreads, usableCores());
    if (rooms.size() < static_cast<size_t>(threads)) rooms.resize(threads);
    shareWork(static_cast<int>(bands.size()), threads - 1, [&](int k, int seat) {
        compressBand(im, bands[static_cast<size_t>(k)], rooms[static_cast<size_t>(seat)]);
    });
}

void put32(unsigned char* p, uint32_t v)
{
    p[0] = static_cast<unsigned char>(v >> 24);
    p[1] = static_cast<unsigned char>(v >> 16);
    p[2] = static_cast<unsigned char>(v >> 8);
    p[3] = static_cast<unsigned char>(v);
}

// A chunk of the given type whose data are the pieces one after another.
struct Piece {
    const unsigned char* data;
    size_t size;
};
bool writeChunk(std::FILE* f, const char* type, std::initializer_list<Piece> pieces)
{
    size_t n = 0;
    for (const Piece& p : pieces) n += p.size;
    unsigned char head[8];
    put32(head, static_cast<uint32_t>(n));
    std::memcpy(head + 4, type, 4);
    uLong crc = crc32(0, head + 4, 4);
    bool ok = std::fwrite(head, 1, 8, f) == 8;
    for (const Piece& p : pieces) {
        if (p.size == 0) continue;
        crc = crc32_z(crc, p.data, p.size);
        ok = ok && std::fwrite(p.data, 1, p.size, f) == p.size;
    }
    unsigned char tail[4];
    put32(tail, static_cast<uint32_t>(crc));
    return ok && std::fwrite(tail, 1, 4, f) == 4;
}

// The file: the image data are one zlib stream, its header, the bands one an IDAT chunk each,
// and the checksum of all raw rows, combined from the bands'.
bool writeFile(const char* fileName, const Image& im, const std::vector<Band>& bands)
{
    std::FILE* f = std::fopen(fileName, "wb");
    if (f == nullptr) return false;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    unsigned char header[13] = {};
    put32(header, static_cast<uint32_t>(im.width));
    put32(header + 4, static_cast<uint32_t>(im.height));
    header[8] = 8;  // bits per channel
    header[9] = 2;  // RGB
    bool ok = std::fwrite(kSignature, 1, 8, f) == 8 && writeChunk(f, "IHDR", {{header, 13}});
    static const unsigned char kStreamHeader[2] = {0x78, 0x01};
    uLong adler = 1;
    for (size_t k = 0; ok && k < bands.size(); ++k) {
        const Band& b = bands[k];
        adler = adler32_combine(adler, b.adler, static_cast<z_off_t>(b.rawLength));
        unsigned char sum[4];
        put32(sum, static_cast<uint32_t>(adler));
        ok = writeChunk(f, "IDAT",
                        {{kStreamHeader, k == 0 ? 2u : 0u},
                         {b.out.get(), b.outSize},
                         {sum, k + 1 == bands.size() ? 4u : 0u}});
    }
    ok = ok && writeChunk(f, "IEND", {});
    return std::fclose(f) == 0 && ok;
}

}  // namespace

bool writePngFile(cairo_surface_t* surface, const char* fileName)
{
    if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_RGB24)
        return cairo_surface_write_to_png(surface, fileName) == CAIRO_STATUS_SUCCESS;
    const Image im{cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
                   cairo_image_surface_get_height(surface),
                   cairo_image_surface_get_stride(surface)};
    if (im.data == nullptr || im.width <= 0 || im.height <= 0) return false;
    const size_t rowBytes = 1 + 3 * static_cast<size_t>(im.width);
    const int count = static_cast<int>(
        std::clamp<size_t>(rowBytes * static_cast<size_t>(im.height) / kBandBytes, 1,
                           static_cast<size_t>(std::min(kMaxBands, im.height))));
    std::vector<Band> bands(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) {
        Band& b = bands[static_cast<size_t>(k)];
        b.first = static_cast<int>(static_cast<long long>(im.height) * k / count);
        b.last = static_cast<int>(static_cast<long long>(im.height) * (k + 1) / count);
        b.final = k + 1 == count;
    }
    compressBands(im, bands);
    for (const Band& b : bands)
        if (!b.ok) return false;
    return writeFile(fileName, im, bands);
}

}  // namespace tarv
