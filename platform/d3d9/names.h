// Names of result codes, render states and formats, for logs and test output.
#pragma once

#include <string>

#include "platform/d3d9/d3d9.h"

namespace d3d9 {

// "D3DERR_INVALIDCALL", or the code in hexadecimal when unknown.
std::string HresultName(HRESULT result);
std::string RenderStateName(D3DRENDERSTATETYPE state);
std::string FormatName(D3DFORMAT format);

} // namespace d3d9
