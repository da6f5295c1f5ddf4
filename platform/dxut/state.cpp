// The framework's state and the DXUTState accessors, which take the framework's lock.
#include "platform/dxut/state.h"

namespace dxut {

// The one State is built on the first call, which C++ makes thread-safe, and lives until the
// process ends. The call takes no lock, so code that shares fields with other threads holds
// StateMutex around its use of the reference.
State& TheState() {
    static State state;
    return state;
}

// Recursive because a thread that holds a DXUTLock can still call the accessors below, which lock
// again; with a plain mutex that thread would wait for itself.
std::recursive_mutex& StateMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

// Assigning a fresh State puts each field back to its initializer in state.h, so the exit code is
// carried around the assignment: with exit code 3 and handleAltEnter false, it leaves 3 and true.
// Pointers are overwritten, not released, so the device, window and presenter have to be gone
// before this runs.
void ResetState() {
    const int exitCode = TheState().exitCode;
    TheState() = State{};
    TheState().exitCode = exitCode;
}

} // namespace dxut

namespace {

using Guard = std::lock_guard<std::recursive_mutex>;

// The pointer to member picks the field, so one template serves fields of different types. The
// returned copy is made while the guard still holds the lock.
template <typename T>
T Read(T dxut::State::*field) {
    Guard guard(dxut::StateMutex());
    return dxut::TheState().*field;
}

// T is deduced from both arguments, so the value must have exactly the field's type or the call
// doesn't compile.
template <typename T>
void Write(T dxut::State::*field, T value) {
    Guard guard(dxut::StateMutex());
    dxut::TheState().*field = value;
}

} // namespace

HINSTANCE DXUTState::GetHInstance() const {
    return Read(&dxut::State::instance);
}
void DXUTState::SetHInstance(HINSTANCE instance) {
    Write(&dxut::State::instance, instance);
}
bool DXUTState::GetDXUTInited() const {
    return Read(&dxut::State::inited);
}
bool DXUTState::GetDXUTInitCalled() const {
    return Read(&dxut::State::initCalled);
}
// The field is a nesting count: with two callbacks nested it goes 1, 2, 1, 0, and this stays true
// until the outer one returns.
bool DXUTState::GetInsideDeviceCallback() const {
    return Read(&dxut::State::insideDeviceCallback) > 0;
}
bool DXUTState::GetWindowCreateCalled() const {
    return Read(&dxut::State::windowCreateCalled);
}
void DXUTState::SetWindowCreateCalled(bool called) {
    Write(&dxut::State::windowCreateCalled, called);
}
bool DXUTState::GetWindowCreated() const {
    return Read(&dxut::State::windowCreated);
}
void DXUTState::SetWindowCreated(bool created) {
    Write(&dxut::State::windowCreated, created);
}
bool DXUTState::GetWindowCreatedWithDefaultPositions() const {
    return Read(&dxut::State::windowCreatedWithDefaultPositions);
}
void DXUTState::SetWindowCreatedWithDefaultPositions(bool defaults) {
    Write(&dxut::State::windowCreatedWithDefaultPositions, defaults);
}
// The four overrides sit inside State::options, which a pointer to a member of State can't reach
// in one step, so these getters lock by hand instead of using Read.
int DXUTState::GetOverrideStartX() const {
    Guard guard(dxut::StateMutex());
    return dxut::TheState().options.startX;
}
int DXUTState::GetOverrideStartY() const {
    Guard guard(dxut::StateMutex());
    return dxut::TheState().options.startY;
}
int DXUTState::GetOverrideWidth() const {
    Guard guard(dxut::StateMutex());
    return dxut::TheState().options.width;
}
int DXUTState::GetOverrideHeight() const {
    Guard guard(dxut::StateMutex());
    return dxut::TheState().options.height;
}
DWORD DXUTState::GetWindowedStyleAtModeChange() const {
    return Read(&dxut::State::windowedStyle);
}
void DXUTState::SetWindowedStyleAtModeChange(DWORD style) {
    Write(&dxut::State::windowedStyle, style);
}
// Hands out the address of the buffer inside the state, not a copy: writing through it changes the
// title, up to DXUT_WINDOW_TITLE_SIZE characters with the terminator. ResetState empties the text
// but the address stays the same.
WCHAR* DXUTState::GetWindowTitle() {
    return dxut::TheState().windowTitle;
}
HWND DXUTState::GetHWNDFocus() const {
    return Read(&dxut::State::focusWindow);
}
void DXUTState::SetHWNDFocus(HWND window) {
    Write(&dxut::State::focusWindow, window);
}
HWND DXUTState::GetHWNDDeviceFullScreen() const {
    return Read(&dxut::State::deviceWindowFullScreen);
}
void DXUTState::SetHWNDDeviceFullScreen(HWND window) {
    Write(&dxut::State::deviceWindowFullScreen, window);
}
HWND DXUTState::GetHWNDDeviceWindowed() const {
    return Read(&dxut::State::deviceWindowWindowed);
}
void DXUTState::SetHWNDDeviceWindowed(HWND window) {
    Write(&dxut::State::deviceWindowWindowed, window);
}
bool DXUTState::GetMinimized() const {
    return Read(&dxut::State::minimized);
}
bool DXUTState::GetMinimizedWhileFullscreen() const {
    return Read(&dxut::State::minimizedWhileFullscreen);
}
bool DXUTState::GetActive() const {
    return Read(&dxut::State::active);
}
bool DXUTState::GetHandleAltEnter() const {
    return Read(&dxut::State::handleAltEnter);
}
bool DXUTState::GetHandleEscape() const {
    return Read(&dxut::State::handleEscape);
}
bool DXUTState::GetHandlePause() const {
    return Read(&dxut::State::handlePause);
}
bool DXUTState::GetShowCursorWhenFullScreen() const {
    return Read(&dxut::State::showCursorWhenFullScreen);
}
bool DXUTState::GetClipCursorWhenFullScreen() const {
    return Read(&dxut::State::clipCursorWhenFullScreen);
}

// The accessors defined here work on TheState(), so this object is only the handle through which
// callers reach them.
DXUTState& GetDXUTState() {
    static DXUTState state;
    return state;
}

// Holds the state's mutex for the lifetime of the object, which makes several accessor calls one
// step as seen by other threads using the lock. Nested locks on one thread are fine, each being
// undone by its own destructor.
DXUTLock::DXUTLock() {
    dxut::StateMutex().lock();
}
DXUTLock::~DXUTLock() {
    dxut::StateMutex().unlock();
}
