// text.cpp - text attributes, the control sequences of a text, the character-cell metrics
// (the same on every machine) and drawing a text at the current point in the glyphs of the
// monospaced face, read from its font file.
//
// A text is cut into lines by its control sequences: with control character c, "c." ends the
// text, "cc" is one literal c, "cN" (or "cn") starts a new line.  Each character advances by
// the character width; lines follow each other at twice the character height.
#include <cairo-ft.h>
#include <cmath>
#include <ft2build.h>
#include <numbers>
#include FT_FREETYPE_H

#include "state.h"

namespace tarv {

std::vector<std::string> textLines(const char* text, int length, char control)
{
    std::vector<std::string> lines(1);
    int n = textLength(text, length);
    for (int k = 0; k < n; ++k) {
        char c = text[k];
        if (c == control && k + 1 < n) {
            char next = text[k + 1];
            if (next == '.') break;
            if (next == control) {
                lines.back() += c;
                ++k;
                continue;
            }
            if (next == 'N' || next == 'n') {
                lines.emplace_back();
                ++k;
                continue;
            }
        }
        lines.back() += c;
    }
    return lines;
}

namespace {

struct Extent {
    double width = 0.0;  // widest line
    int lines = 1;
};

Extent measure(const std::vector<std::string>& lines)
{
    Extent e;
    size_t widest = 0;
    for (const auto& l : lines) widest = std::max(widest, l.size());
    e.width = static_cast<double>(widest) * state().text.width;
    e.lines = static_cast<int>(lines.size());
    return e;
}

}  // namespace

double justifyOffset(double lineWidth)
{
    int j = state().text.justification;
    return j < 0 ? 0.0 : (j == 0 ? -0.5 * lineWidth : -lineWidth);
}

void drawTextAtCurrentPoint(const char* text, int length)
{
    KernelState& s = state();
    std::vector<std::string> lines = textLines(text, length, s.text.control);
    if (lines.size() == 1 && lines[0].empty()) return;
    double x = s.pen.x, y = s.pen.y;
    if (deviceActive()) deviceText(lines, x, y);
    // The end of the last line on its baseline, in the text's rotated frame.
    const std::string& last = lines.back();
    double w = static_cast<double>(last.size()) * s.text.width;
    double along = justifyOffset(w) + w;
    double down = 2.0 * s.text.height * static_cast<double>(lines.size() - 1);
    double a = static_cast<double>(s.text.angle) * std::numbers::pi / 180.0;
    double ex = x + along * std::cos(a) + down * std::sin(a);
    double ey = y + along * std::sin(a) - down * std::cos(a);
    if (fitsFloat2(ex, ey)) {
        s.pen.x = static_cast<float>(ex);
        s.pen.y = static_cast<float>(ey);
    }
}

// ---- glyphs ------------------------------------------------------------------------------------

namespace {

// Where the monospaced font of the Debian font package lives.
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
    "/usr/share/fonts/TTF/DejaVuSansMono.ttf",
    "/usr/share/fonts/dejavu/DejaVuSansMono.ttf",
};

// The face read straight from the font file (the same glyphs on every machine that has the
// package); the system's font matching serves only when the file is missing.
cairo_font_face_t* openFontFace()
{
    DeviceState& d = state().device;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) == 0) {
        for (const char* file : kFontFiles) {
            FT_Face face = nullptr;
            if (FT_New_Face(library, file, 0, &face) == 0) {
                d.fontLibrary = library;
                d.fontFile = face;
                return cairo_ft_font_face_create_for_ft_face(face, 0);
            }
        }
        FT_Done_FreeType(library);
    }
    return cairo_toy_font_face_create("DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL,
                                      CAIRO_FONT_WEIGHT_NORMAL);
}

// The monospaced face and the proportions that scale a glyph to the character cell.
void ensureFont()
{
    DeviceState& d = state().device;
    if (d.font != nullptr) return;
    d.font = openFontFace();
    cairo_matrix_t size, identity;
    cairo_matrix_init_scale(&size, 100.0, 100.0);
    cairo_matrix_init_identity(&identity);
    cairo_font_options_t* opt = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(opt, CAIRO_HINT_STYLE_NONE);
    cairo_scaled_font_t* sf = cairo_scaled_font_create(d.font, &size, &identity, opt);
    cairo_text_extents_t m, h;
    cairo_scaled_font_text_extents(sf, "M", &m);
    cairo_scaled_font_text_extents(sf, "H", &h);
    if (m.x_advance > 1.0) d.fontAdvance = m.x_advance / 100.0;
    if (h.y_bearing < -1.0) d.fontCapHeight = -h.y_bearing / 100.0;
    for (int c = 0; c < 256; ++c) {
        char utf8[3] = {0, 0, 0};
        if (c < 128) {
            utf8[0] = static_cast<char>(c);
        } else {  // bytes above 127 are taken as Latin-1
            utf8[0] = static_cast<char>(0xC0 | (c >> 6));
            utf8[1] = static_cast<char>(0x80 | (c & 0x3F));
        }
        cairo_glyph_t* glyphs = nullptr;
        int count = 0;
        if (c >= 32 &&
            cairo_scaled_font_text_to_glyphs(sf, 0, 0, utf8, -1, &glyphs, &count, nullptr, nullptr,
                                             nullptr) == CAIRO_STATUS_SUCCESS &&
            count == 1) {
            d.glyphs[static_cast<size_t>(c)] = glyphs[0].index;
            d.glyphKnown[static_cast<size_t>(c)] = true;
        }
        cairo_glyph_free(glyphs);
    }
    cairo_scaled_font_destroy(sf);
    cairo_font_options_destroy(opt);
}

}  // namespace

void deviceText(const std::vector<std::string>& lines, double x, double y)
{
    DeviceState& d = state().device;
    if (d.cr == nullptr) return;
    deviceFlushPending();
    const TextState& t = state().text;
    double cw = t.width, ch = t.height;
    double pixelsHigh = ch * deviceScale(), pixelsWide = cw * deviceScale();
    if (!(cw > 0.0 && ch > 0.0) || pixelsHigh < 0.2 || pixelsHigh > 1.0e5 || pixelsWide > 1.0e5)
        return;
    // A character's ink lies within two cells of where it is put: one far off the guard
    // rectangle by more cannot show, and is left out before its place reaches Cairo's
    // fixed-point arithmetic.  The text as a whole reaches its longest line farther.
    const double cell = 2.0 * std::max(pixelsHigh, pixelsWide);
    size_t longest = 0;
    for (const std::string& l : lines) longest = std::max(longest, l.size());
    double dx, dy;
    deviceMapPoint(x, y, dx, dy);
    const double reach = 2.0 * static_cast<double>(lines.size()) * pixelsHigh +
        static_cast<double>(longest) * pixelsWide + cell;
    if (dx < -kDeviceFar - reach || dy < -kDeviceFar - reach ||
        dx > d.targetWidth + kDeviceFar + reach || dy > d.targetHeight + kDeviceFar + reach)
        return;
    const bool near =  // the whole text within the guard rectangle: no character is far off
        insideGuard(d, dx - reach, dy - reach) && insideGuard(d, dx + reach, dy + reach);
    ensureFont();
    cairo_t* cr = d.cr;
    cairo_save(cr);
    cairo_matrix_t m;
    cairo_matrix_init(&m, d.ax, 0.0, 0.0, d.ay, d.bx, d.by);
    cairo_set_matrix(cr, &m);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, static_cast<double>(t.angle) * std::numbers::pi / 180.0);
    cairo_scale(cr, 1.0, -1.0);  // glyph space: y down, one unit a kernel unit
    cairo_set_font_face(cr, d.font);
    cairo_matrix_t fm;
    cairo_matrix_init_scale(&fm, cw / d.fontAdvance, ch / d.fontCapHeight);
    cairo_set_font_matrix(cr, &fm);
    deviceSetColour(cr, state().line.colour);
    // Whether a character put at (gx, gy) of the text's own space may show.
    auto mayShow = [&](double gx, double gy) {
        if (near) return true;
        cairo_user_to_device(cr, &gx, &gy);
        return gx >= -kDeviceFar - cell && gy >= -kDeviceFar - cell &&
            gx <= d.targetWidth + kDeviceFar + cell && gy <= d.targetHeight + kDeviceFar + cell;
    };
    std::vector<cairo_glyph_t> glyphs;
    for (size_t l = 0; l < lines.size(); ++l) {
        const std::string& line = lines[l];
        double start = justifyOffset(static_cast<double>(line.size()) * cw);
        for (size_t k = 0; k < line.size(); ++k) {
            unsigned char c = static_cast<unsigned char>(line[k]);
            if (!d.glyphKnown[c] || c == ' ') continue;
            const cairo_glyph_t g{d.glyphs[c], start + static_cast<double>(k) * cw,
                                  2.0 * ch * static_cast<double>(l)};
            if (mayShow(g.x, g.y)) glyphs.push_back(g);
        }
    }
    if (!glyphs.empty()) cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
    cairo_restore(cr);
}

}  // namespace tarv

using namespace tarv;

void kernelSetTextPosition(const float& x, const float& y)
{
    if (finite2(x, y)) {
        state().pen.x = x;
        state().pen.y = y;
    }
    if (tracing()) TraceLine("kernelSetTextPosition").r(x).r(y).emit();
}

void kernelEnquireTextPosition(float& x, float& y, float& unused)
{
    x = state().pen.x;
    y = state().pen.y;
    unused = 0.0f;
    if (tracing()) TraceLine("kernelEnquireTextPosition").arrow().r(x).r(y).r(unused).emit();
}

void kernelDrawText(const char* text, int length)
{
    drawTextAtCurrentPoint(text, length);
    if (tracing()) TraceLine("kernelDrawText").text(text, length).emit();
}

void kernelEnquireTextExtent(const char* text, int length, float& e1, float& e2, float& e3,
                             float& e4, float& e5)
{
    const TextState& t = state().text;
    std::vector<std::string> lines = textLines(text, length, t.control);
    bool empty = lines.size() == 1 && lines[0].empty();
    if (empty) {
        e1 = e3 = e4 = e5 = 0.0f;
        e2 = 1.0f;
    } else {
        Extent e = measure(lines);
        e1 = toFloat(e.width);
        e2 = static_cast<float>(e.lines);
        e3 = toFloat((2.0 * e.lines - 1.0) * t.height);
        e4 = t.height;
        size_t widest = 0;
        for (const auto& l : lines) widest = std::max(widest, l.size());
        e5 = static_cast<float>(widest);
    }
    if (tracing())
        TraceLine("kernelEnquireTextExtent")
            .text(text, length)
            .arrow()
            .r(e1)
            .r(e2)
            .r(e3)
            .r(e4)
            .r(e5)
            .emit();
}

int kernelUsedLength(const char* text, int length)
{
    int n = textLength(text, length);
    while (n > 0 && text[n - 1] == ' ') --n;
    if (tracing()) TraceLine("kernelUsedLength").text(text, length).arrow().i(n).emit();
    return n;
}

void kernelEnquireUsedLength(const char* text, int length, int& used)
{
    int n = textLength(text, length);
    while (n > 0 && text[n - 1] == ' ') --n;
    used = n;
    if (tracing()) TraceLine("kernelEnquireUsedLength").text(text, length).arrow().i(used).emit();
}

void kernelSetControlChar(const char* text, int length)
{
    if (textLength(text, length) >= 1) state().text.control = text[0];
    else kernelDiagnostic("kernelSetControlChar", "empty text ignored");
    if (tracing()) TraceLine("kernelSetControlChar").text(text, length).emit();
}

void kernelEnquireControlChar(char* text, int length)
{
    int n = (text == nullptr || length <= 0) ? 0 : std::min(length, kMaxTextLength);
    for (int k = 0; k < n; ++k) text[k] = k == 0 ? state().text.control : ' ';
    if (tracing()) TraceLine("kernelEnquireControlChar").arrow().outText(text, n).emit();
}

void kernelEnquireTextAttributes(int& mode, float& width, float& height, int& font, int& fifth,
                                 float& angle)
{
    const TextState& t = state().text;
    mode = t.mode == 1 ? 4 : t.mode;
    width = t.width;
    height = t.height;
    font = t.font;
    fifth = t.setting196;
    angle = t.angle;
    if (tracing())
        TraceLine("kernelEnquireTextAttributes")
            .arrow()
            .i(mode)
            .r(width)
            .r(height)
            .i(font)
            .i(fifth)
            .r(angle)
            .emit();
}

void kernelSetTextMode(const int& mode)
{
    state().text.mode = mode;
    if (tracing()) TraceLine("kernelSetTextMode").i(mode).emit();
}

void kernelSetCharSize(const float& width, const float& height)
{
    if (finite2(width, height)) {
        state().text.width = width;
        state().text.height = height;
    } else {
        kernelDiagnostic("kernelSetCharSize", "non-finite size ignored");
    }
    if (tracing()) TraceLine("kernelSetCharSize").r(width).r(height).emit();
}

void kernelSetCharAngle(const float& degrees)
{
    if (std::isfinite(degrees)) state().text.angle = degrees;
    if (tracing()) TraceLine("kernelSetCharAngle").r(degrees).emit();
}

void kernelSetFont(const int& font, const int& flag)
{
    state().text.font = font;
    state().text.fontFlag = flag;
    if (tracing()) TraceLine("kernelSetFont").i(font).i(flag).emit();
}

void kernelSetTextJustification(const int& justification)
{
    state().text.justification = justification;
    if (tracing()) TraceLine("kernelSetTextJustification").i(justification).emit();
}

void kernelEnquireTextJustification(int& justification)
{
    justification = state().text.justification;
    if (tracing()) TraceLine("kernelEnquireTextJustification").arrow().i(justification).emit();
}
