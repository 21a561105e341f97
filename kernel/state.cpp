// state.cpp - the kernel's state block with its start values, the bookkeeping operations
// (routine name, library-open flags, error reporting) and the settings the platform fixes.
#include "state.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <iostream>

namespace tarv {

// Puts each state group back to its default-constructed start values and clears the routine name
// and the chosen output name; the open device, its Cairo objects, the call log and the error log
// are left as they are. The library-open flags are zeroed only when libraryFlagsToo is set.
void resetValues(bool libraryFlagsToo)
{
    KernelState& s = state();
    s.pen = PenState{};
    s.text = TextState{};
    s.line = LineState{};
    s.curve = CurveEnds{};
    s.picture = PictureState{};
    s.settings = SettingsState{};
    s.book.routineName.clear();
    s.book.opened = false;
    if (libraryFlagsToo) s.book.libraryOpen.fill(0);
    s.device.selected.clear();
}

// Works on a copy, so the stored name keeps its blanks. Only trailing blanks go: "PLOT  " gives
// "PLOT", and an all-blank name gives an empty string, which kernelReportError then prints as
// "error N" with no routine.
std::string routineInForce()
{
    std::string name = state().book.routineName;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

int textLength(const char* text, int length)
{
    // A null text or a non-positive length counts as empty.
    if (text == nullptr || length <= 0) return 0;
    // The length is capped before scanning, and strnlen stops at the first NUL within the cap:
    // length 10 with a NUL at offset 4 gives 4, and a length of 100000 gives at most
    // kMaxTextLength.
    size_t cap = static_cast<size_t>(length < kMaxTextLength ? length : kMaxTextLength);
    return static_cast<int>(strnlen(text, cap));
}

bool acceptCount(const char* operation, int n, int& usable)
{
    // Only counts above kMaxPoints are refused; kMaxPoints itself passes. A refused call still
    // sets usable to 0, so a caller that ignores the result draws nothing.
    if (n > kMaxPoints) {
        kernelDiagnostic(operation, "count too large, call refused");
        usable = 0;
        return false;
    }
    // A negative count is accepted as 0: -5 gives usable 0 and true.
    usable = n < 0 ? 0 : n;
    return true;
}

void kernelDiagnostic(const char* operation, const char* message)
{
    // Unlike kernelFailure, a diagnostic goes only to standard error and never into the error log.
    if (state().trace.echo) std::cerr << "tarvcore: " << operation << ": " << message << '\n';
}

namespace {

// Adds (number, routine) to the bounded error log and counts it.
void recordError(int number, const std::string& routine)
{
    std::vector<ErrorRecord>& log = state().trace.errors;
    // Once the log is full, the older half is dropped before the push, so it keeps the newest
    // reports. errorCount still counts every report since the last clear.
    if (log.size() >= kErrorLogLimit) {
        // Dropping the older half at once keeps the cost of a report constant on average.
        log.erase(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(kErrorLogLimit / 2));
    }
    log.push_back({number, routine});
    ++state().trace.errorCount;
}

}  // namespace

void kernelFailure(const std::string& where, int number, const std::string& message)
{
    // The record is filed under the kernel operation passed as where, not under the routine name
    // in force.
    recordError(number, where);
    if (state().trace.echo) {
        std::cerr << "tarvcore: ";
        if (!where.empty()) std::cerr << where << ": ";
        std::cerr << message << " (error " << number << ")\n";
    }
}

const std::vector<ErrorRecord>& errorLog() { return state().trace.errors; }
std::uint64_t errorCount() { return state().trace.errorCount; }
void errorLogClear()
{
    state().trace.errors.clear();
    state().trace.errorCount = 0;
}
void setErrorEcho(bool on) { state().trace.echo = on; }

void setIntegerSetting(int code, int value)
{
    // This is a linear search that replaces the first matching code or else appends, so a code set
    // only through here appears once. That is why the enquiry, which keeps the last match, reads
    // the same value.
    for (auto& [c, v] : state().settings.integers)
        if (c == code) {
            v = value;
            return;
        }
    state().settings.integers.push_back({code, value});
}

void setRealSetting(int code, float value)
{
    for (auto& [c, v] : state().settings.reals)
        if (c == code) {
            v = value;
            return;
        }
    state().settings.reals.push_back({code, value});
}

void setSettingBlock91(int index, float value)
{
    // Indices 1 to 6 map to block91[0] to [5]; any other index is ignored without a diagnostic.
    if (index >= 1 && index <= 6) state().settings.block91[static_cast<size_t>(index - 1)] = value;
}

}  // namespace tarv

using namespace tarv;

// ---- bookkeeping -----------------------------------------------------------------------------

void kernelSetRoutineName(const int& level, const char* text, int length)
{
    int n = textLength(text, length);
    // textLength gives 0 for a null text, so a null assigns an empty name.
    state().book.routineName.assign(text ? text : "", static_cast<size_t>(n));
    if (tracing()) TraceLine("kernelSetRoutineName").i(level).text(text, length).emit();
}

void kernelReportError(const int& number)
{
    KernelState& s = state();
    std::string name = routineInForce();
    recordError(number, name);
    if (s.trace.echo) {
        // A negative number prints as a warning, but it is still recorded and counted like an
        // error.
        std::cerr << (number < 0 ? "warning " : "error ") << number;
        if (!name.empty()) std::cerr << " in " << name;
        std::cerr << '\n';
    }
    if (tracing()) TraceLine("kernelReportError").i(number).emit();
}

void kernelEnquireLibraryOpen(const int& library, int& status)
{
    const auto& flags = state().book.libraryOpen;
    // A library number outside 1 to kLibraries answers 0, the same as a closed library.
    status = (library >= 1 && library <= kLibraries) ? flags[static_cast<size_t>(library - 1)] : 0;
    if (tracing()) TraceLine("kernelEnquireLibraryOpen").i(library).arrow().i(status).emit();
}

void kernelSetLibraryOpen(const int& library, const int& value)
{
    if (library >= 1 && library <= kLibraries)
        state().book.libraryOpen[static_cast<size_t>(library - 1)] = value;
    else kernelDiagnostic("kernelSetLibraryOpen", "unknown library number ignored");
    if (tracing()) TraceLine("kernelSetLibraryOpen").i(library).i(value).emit();
}

// ---- settings --------------------------------------------------------------------------------

int kernelEnquireIntegerSetting(const int& code)
{
    // An unknown code answers 0. The start values hold integer codes 4, 22 and 23 and real codes 2
    // and 3.
    int value = 0;
    for (const auto& [c, v] : state().settings.integers)
        if (c == code) value = v;
    if (tracing()) TraceLine("kernelEnquireIntegerSetting").i(code).arrow().i(value).emit();
    return value;
}

float kernelEnquireRealSetting(const int& code)
{
    float value = 0.0f;
    for (const auto& [c, v] : state().settings.reals)
        if (c == code) value = v;
    if (tracing()) TraceLine("kernelEnquireRealSetting").i(code).arrow().r(value).emit();
    return value;
}

void kernelEnquireSettingBlock91(float& v1, float& v2, float& v3, float& v4, float& v5, float& v6)
{
    const auto& b = state().settings.block91;
    v1 = b[0];
    v2 = b[1];
    v3 = b[2];
    v4 = b[3];
    v5 = b[4];
    v6 = b[5];
    if (tracing())
        TraceLine("kernelEnquireSettingBlock91").arrow().r(v1).r(v2).r(v3).r(v4).r(v5).r(v6).emit();
}

void kernelSetSetting21(const int& value)
{
    state().settings.setting21 = value;
    if (tracing()) TraceLine("kernelSetSetting21").i(value).emit();
}

void kernelSetTextSetting49(const int& value)
{
    state().text.setting49 = value;
    if (tracing()) TraceLine("kernelSetTextSetting49").i(value).emit();
}

void kernelSetTextSetting196(const int& value)
{
    state().text.setting196 = value;
    if (tracing()) TraceLine("kernelSetTextSetting196").i(value).emit();
}

// The scratch array is the caller's; nothing is written into it.
void kernelSettingBlock316(const int& code, int& result1, int& result2, float* /*scratch*/)
{
    // Only the code is kept; both results are always 0.
    state().settings.block316 = code;
    result1 = 0;
    result2 = 0;
    if (tracing()) TraceLine("kernelSettingBlock316").i(code).arrow().i(result1).i(result2).emit();
}

void kernelSettingBlock315(const int& code, int& result1, int& result2, float* /*scratch*/)
{
    state().settings.block315 = code;
    result1 = 0;
    result2 = 0;
    if (tracing()) TraceLine("kernelSettingBlock315").i(code).arrow().i(result1).i(result2).emit();
}

void kernelSetTableEntry(const int& index, const int& a, const int& b, const int& c, const int& d)
{
    if (index >= 1 && index <= kTableEntries)
        state().settings.table[static_cast<size_t>(index - 1)] = {a, b, c, d};
    else kernelDiagnostic("kernelSetTableEntry", "table index out of range ignored");
    if (tracing()) TraceLine("kernelSetTableEntry").i(index).i(a).i(b).i(c).i(d).emit();
}

void kernelEnquireTableEntry(const int& index, int& a, int& b, int& c, int& d)
{
    // Zero-initialised, so an out-of-range index answers four zeros without the diagnostic that
    // kernelSetTableEntry gives.
    std::array<int, 4> e{};
    if (index >= 1 && index <= kTableEntries)
        e = state().settings.table[static_cast<size_t>(index - 1)];
    a = e[0];
    b = e[1];
    c = e[2];
    d = e[3];
    if (tracing()) TraceLine("kernelEnquireTableEntry").i(index).arrow().i(a).i(b).i(c).i(d).emit();
}
