// store.cpp - the widget store: identifiers in sequence from 1, types, callbacks, places and
// sizes in cells, titles, which windows are shown, and the bitmap of each graphics frame, made
// anew whenever the frame takes a new size.
//
// Windows (the master and dialogs) grow to hold the widgets placed in them, so that their size
// in cells is the size of what they show.  A window taken off the screen keeps its widgets and
// can be shown again.
#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstring>

#include "state.h"
#include "tarvlink.h"
#include "tpanel.h"

namespace tpanel {

PanelState& panel()
{
    static PanelState state;
    return state;
}

Widget* widget(int id)
{
    auto& w = panel().widgets;
    // Slot 0 of the store never holds a widget, so identifier 0 and any identifier at or past the
    // store's size give nullptr; valid identifiers run from 1 to size minus 1.
    if (id <= 0 || static_cast<std::size_t>(id) >= w.size()) return nullptr;
    return &w[static_cast<std::size_t>(id)];
}

namespace {

void refuse(const char* routine, const std::string& why)
{
    std::fprintf(stderr, "tpanel: %s refused: %s; nothing was made.\n", routine, why.c_str());
}

}  // namespace

bool mayMake(const char* routine, int parent)
{
    // The checks run in order (started, master at identifier 1, live parent), and only the first
    // failure is reported; a parent of 0 always fails because widget(0) is nullptr.
    const Widget* master = widget(1);
    if (!panel().started) refuse(routine, "WinInit has not been called (it comes first)");
    else if (!master || master->type != kTypeMaster)
        refuse(routine, "there is no master window yet (OpenMaster makes it first)");
    else if (!widget(parent) || widget(parent)->type == kTypeNone)
        refuse(routine, "its parent " + std::to_string(parent) + " does not exist");
    else return true;
    return false;
}

int newWidget(int type, int parent)
{
    PanelState& p = panel();
    Widget w;
    w.type = type;
    w.parent = parent;
    // A negative registered minimum size counts as 0.
    w.columns = std::max(p.reg.minColumns, 0);
    w.rows = std::max(p.reg.minRows, 0);
    p.widgets.push_back(w);
    // The new identifier is the index just pushed, so identifiers run 1, 2, 3 in the order widgets
    // are made. The push may move the vector, so a Widget* taken before this call must be fetched
    // again.
    return static_cast<int>(p.widgets.size()) - 1;
}

int firstFrame()
{
    auto& w = panel().widgets;
    // The scan goes in identifier order, so the frame made earliest wins.
    for (std::size_t id = 1; id < w.size(); ++id)
        if (w[id].type == kTypeFrame) return static_cast<int>(id);
    return 0;
}

std::string textArgument(const char* text, int length, bool trimmed)
{
    if (!text || length <= 0) return {};
    std::string t(text, static_cast<std::size_t>(length));
    // With trimming, "AB  " of length 4 becomes "AB". An all-blank text gives npos, and npos + 1
    // wraps to 0, so the whole string is erased.
    if (trimmed) t.erase(t.find_last_not_of(' ') + 1);
    return t;
}

void tell(const std::string& text)
{
    panel().transcript.push_back(text);
    std::fprintf(stderr, "tpanel: %s\n", text.c_str());
}

namespace {

bool isWindow(const Widget* w) { return w && (w->type == kTypeMaster || w->type == kTypeDialog); }

// A window grows to hold a widget placed in it.
void fitParent(int id)
{
    Widget* w = widget(id);
    Widget* parent = w ? widget(w->parent) : nullptr;
    if (!isWindow(parent)) return;
    // A window only grows here, never shrinks. For example, a widget at column 3 that is 10
    // columns wide makes an 8-column window 13 columns wide.
    parent->columns = std::max(parent->columns, w->column + w->columns);
    parent->rows = std::max(parent->rows, w->row + w->rows);
}

// Shows or hides a window and everything in it.
void showTree(int id, bool shown)
{
    auto& all = panel().widgets;
    if (Widget* w = widget(id)) w->shown = shown;
    // Dialogs under a window are skipped, so they keep their own shown state. Every other
    // descendant follows the window at any depth.
    for (std::size_t child = 1; child < all.size(); ++child)
        if (all[child].parent == id && all[child].type != kTypeDialog)
            showTree(static_cast<int>(child), shown);
}

}  // namespace

int placeWidget(int type, int parent, int column, int row)
{
    int id = newWidget(type, parent);
    Widget* w = widget(id);
    assert(w != nullptr);
    // Negative places are taken as 0 before the parent is fitted.
    w->column = std::max(column, 0);
    w->row = std::max(row, 0);
    fitParent(id);
    return id;
}

void paintBackground(cairo_surface_t* surface)
{
    const unsigned char* bg = panel().background;
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, bg[0] / 255.0, bg[1] / 255.0, bg[2] / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
}

void allocateFrameBitmap(int frame)
{
    Widget* w = widget(frame);
    if (!w || w->type != kTypeFrame) return;
    PanelState& p = panel();
    // The kernel is unlinked before the old surface is destroyed, so it never holds a freed
    // surface. It is linked again to the new one at the end.
    const bool linked = p.kernelCoupled && p.kernelFrame == frame;
    if (linked) tarv::linkRasterTarget(nullptr);
    if (w->bitmap) cairo_surface_destroy(w->bitmap);
    // Cells are clamped to 1..400. For example, 10 x 5 cells give a 240 x 120 pixel bitmap, and 0
    // x 0 cells give 24 x 24.
    const int width = std::clamp(w->columns, 1, 400) * kCellWidth;
    const int height = std::clamp(w->rows, 1, 400) * kCellHeight;
    w->bitmap = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    paintBackground(w->bitmap);
    // Marking the frame dirty makes the backend's present() queue a redraw of it.
    w->dirty = true;
    if (linked) tarv::linkRasterTarget(w->bitmap);
}

Action masterResized(int columns, int rows)
{
    Widget* master = widget(1);
    if (!master || master->type != kTypeMaster) return Action{};
    master->columns = columns;
    master->rows = rows;
    // The action names widget 1, with the master's callback value or 0 when it has none.
    return {master->hasCallback ? master->callback : 0, 1, 0};
}

}  // namespace tpanel

using namespace tpanel;

// The size of the store is the identifier the next widget will get.
int IGetNextIdentifier() { return static_cast<int>(panel().widgets.size()); }

int IGetWidgetType(int id)
{
    const Widget* w = widget(id);
    return w ? w->type : kTypeNone;
}

void OpenMaster(int, int)
{
    PanelState& p = panel();
    // One master, and it is identifier 1: no widget can come before it.
    if (!p.started) return refuse("OpenMaster", "WinInit has not been called (it comes first)");
    // A store of size 1 holds only slot 0, so the master made here always gets identifier 1.
    if (p.widgets.size() != 1) return refuse("OpenMaster", "the master window exists already");
    int id = newWidget(kTypeMaster, 0);
    Widget* w = widget(id);
    // The pending title is not cleared here, so a later OpenWindow takes the same title too.
    if (p.reg.titlePending) w->text = p.reg.titleString;
}

void SetCallBack(int id, int value)
{
    // An unknown identifier is ignored without a message.
    if (Widget* w = widget(id)) {
        w->hasCallback = true;
        w->callback = value;
    }
}

void RegAccel(int id, int key)
{
    if (Widget* w = widget(id)) w->key = key;
}

void OpenWindow(int parent, int column, int row, int& id)
{
    id = 0;
    if (!mayMake("OpenWindow", parent)) return;
    id = newWidget(kTypeDialog, parent);
    Widget* w = widget(id);
    // The place is stored as given, without clamping or fitParent, so the parent window does not
    // grow for a dialog.
    w->column = column;
    w->row = row;
    if (panel().reg.titlePending) w->text = panel().reg.titleString;
}

void AddString(int parent, int, const char* text, int length, int, int column, int row, int width,
               int& id)
{
    id = 0;
    if (!mayMake("AddString", parent)) return;
    std::string t = textArgument(text, length);
    id = placeWidget(kTypeText, parent, column, row);
    Widget* w = widget(id);
    w->text = t;
    // The width is the largest of the registered minimum, the asked width and the text length. For
    // example, "Name" with width 2 and minimum 0 gives 4 columns. The parent is fitted again
    // because the widget widened after placeWidget fitted it.
    w->columns = std::max({w->columns, width, static_cast<int>(t.size())});
    fitParent(id);
}

void AddEditor(int parent, int column, int row, const char* text, int length, int width, int,
               int& id)
{
    id = 0;
    if (!mayMake("AddEditor", parent)) return;
    std::string t = textArgument(text, length);
    id = placeWidget(kTypeEditor, parent, column, row);
    Widget* w = widget(id);
    w->text = t;
    w->columns = std::max(w->columns, width);
    fitParent(id);
}

void AddButton(int parent, int key, const char* text, int length, int column, int row, int& id)
{
    id = 0;
    if (!mayMake("AddButton", parent)) return;
    std::string t = textArgument(text, length);
    id = placeWidget(kTypeButton, parent, column, row);
    Widget* w = widget(id);
    w->text = t;
    w->key = key;
    // A button is its text plus 2 columns wide, so "OK" gives 4.
    w->columns = std::max(w->columns, static_cast<int>(t.size()) + 2);
    fitParent(id);
}

void GetWidgetInfo(int id, char* text, int length, int* info, int infoBytes, int& kind, int part)
{
    const Widget* w = widget(id);
    kind = w ? w->type : kTypeNone;
    if (text && length > 0) {
        std::string t = w ? w->text : std::string();
        std::size_t n = std::min(t.size(), static_cast<std::size_t>(length));
        std::memcpy(text, t.data(), n);
        // The text is copied without a terminator, cut at `length` or padded with blanks to it.
        std::memset(text + n, ' ', static_cast<std::size_t>(length) - n);
    }
    // Place and size are reported only for part 1.
    if (part != 1 || !info || !w) return;
    const int values[4] = {w->column, w->row, w->columns, w->rows};
    // Only as many values as whole ints fit in infoBytes are written, up to 4. For example, 8
    // bytes give the column and the row only.
    const int count = std::clamp(infoBytes / static_cast<int>(sizeof(int)), 0, 4);
    for (int k = 0; k < count; ++k) info[k] = values[k];
}

void SetWidgetInfo(int id, const char* text, int length, int* info, int infoBytes, int& kind,
                   int part)
{
    Widget* w = widget(id);
    kind = w ? w->type : kTypeNone;
    if (!w) return;
    if (text && length > 0) w->text = textArgument(text, length, true);
    // Place and size change only when all four ints are given.
    if (part != 1 || !info || infoBytes < static_cast<int>(4 * sizeof(int))) return;
    const int columns = std::max(info[2], 1), rows = std::max(info[3], 1);
    w->column = std::max(info[0], 0);
    w->row = std::max(info[1], 0);
    // A frame gets a new bitmap only when its size really changes, since the new bitmap starts as
    // plain background.
    const bool resized = columns != w->columns || rows != w->rows;
    w->columns = columns;
    w->rows = rows;
    if (resized && w->type == kTypeFrame) allocateFrameBitmap(id);
    // The master is skipped because it has no window around it to grow.
    if (w->type != kTypeMaster) fitParent(id);
}

void WindowDraw(int, int id)
{
    Widget* w = widget(id);
    if (!w) return;
    // The window and its non-dialog descendants are shown, and it becomes the active window.
    showTree(id, true);
    panel().activeWindow = id;
}

// Identifier 0 stands for the master.
void WindowAction(int id) { panel().activeWindow = (id == 0) ? 1 : id; }

void WindowRemove(int id)
{
    if (!widget(id)) return;
    showTree(id, false);
    // Taking the active window off the screen makes the master active again.
    if (panel().activeWindow == id) panel().activeWindow = 1;
}
