// The program's own window creation: the framework's window under a class name of the program's
// choosing, with the windowed style the program stored in the framework beforehand.
#pragma once

#include "platform/dxut/dxut.h"

// Like the framework's own, but registers the window class under className and never shows a
// message box. The window is also published so that a later copy of the program can find it.
HRESULT DXUTCreateWindow(const WCHAR* title, HICON icon, const WCHAR* className, HINSTANCE instance);
