// The framework's window and software device for tests, and reading its back buffer back.
#pragma once

#include "tests/support/golden.h"

class IDirect3DDevice9;

namespace zxtest {

// DXUT's window and 640 x 480 device, made on first use and shut down once the tests are over,
// before the process's static objects go. Null when the framework cannot start.
IDirect3DDevice9* FrameworkDevice();

// The device's back buffer; an empty image when it cannot be read.
Image ReadBackBuffer(IDirect3DDevice9* device);

} // namespace zxtest
