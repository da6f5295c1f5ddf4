/*
 * Maps result codes, render states and formats to their symbolic names through plain switches. A
 * value that is not listed still gives a usable text with its number in it: hexadecimal for result
 * codes, prefix and decimal for the other two.
 */
#include "platform/d3d9/names.h"

#include <cstdio>

#include "platform/d3d9/d3dx9.h"

namespace d3d9 {

namespace {

// Zero-padded to eight upper-case digits: 255 gives 0x000000FF. That is 10 characters and the
// terminator, which fit the buffer.
std::string Hex(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", value);
    return text;
}

} // namespace

std::string HresultName(HRESULT result) {
    // Failure codes have the top bit set and are negative as a signed HRESULT; the casts on both
    // sides compare them as the same unsigned bits that Hex prints.
    switch (uint32_t(result)) {
    case uint32_t(D3D_OK):
        return "D3D_OK";
    case uint32_t(D3DERR_INVALIDCALL):
        return "D3DERR_INVALIDCALL";
    case uint32_t(D3DERR_NOTAVAILABLE):
        return "D3DERR_NOTAVAILABLE";
    case uint32_t(D3DERR_OUTOFVIDEOMEMORY):
        return "D3DERR_OUTOFVIDEOMEMORY";
    case uint32_t(D3DERR_DEVICELOST):
        return "D3DERR_DEVICELOST";
    case uint32_t(D3DERR_DEVICENOTRESET):
        return "D3DERR_DEVICENOTRESET";
    case uint32_t(D3DXERR_INVALIDDATA):
        return "D3DXERR_INVALIDDATA";
    case uint32_t(E_FAIL):
        return "E_FAIL";
    case uint32_t(E_OUTOFMEMORY):
        return "E_OUTOFMEMORY";
    }
    return Hex(uint32_t(result));
}

std::string RenderStateName(D3DRENDERSTATETYPE state) {
    switch (state) {
    case D3DRS_ZENABLE:
        return "D3DRS_ZENABLE";
    case D3DRS_ZWRITEENABLE:
        return "D3DRS_ZWRITEENABLE";
    case D3DRS_ALPHATESTENABLE:
        return "D3DRS_ALPHATESTENABLE";
    case D3DRS_SRCBLEND:
        return "D3DRS_SRCBLEND";
    case D3DRS_DESTBLEND:
        return "D3DRS_DESTBLEND";
    case D3DRS_CULLMODE:
        return "D3DRS_CULLMODE";
    case D3DRS_ZFUNC:
        return "D3DRS_ZFUNC";
    case D3DRS_ALPHAREF:
        return "D3DRS_ALPHAREF";
    case D3DRS_ALPHAFUNC:
        return "D3DRS_ALPHAFUNC";
    case D3DRS_ALPHABLENDENABLE:
        return "D3DRS_ALPHABLENDENABLE";
    case D3DRS_LIGHTING:
        return "D3DRS_LIGHTING";
    case D3DRS_DIFFUSEMATERIALSOURCE:
        return "D3DRS_DIFFUSEMATERIALSOURCE";
    case D3DRS_SCISSORTESTENABLE:
        return "D3DRS_SCISSORTESTENABLE";
    }
    // State 9, which has no case above, gives D3DRS_9.
    return "D3DRS_" + std::to_string(uint32_t(state));
}

std::string FormatName(D3DFORMAT format) {
    switch (format) {
    case D3DFMT_UNKNOWN:
        return "D3DFMT_UNKNOWN";
    case D3DFMT_A8R8G8B8:
        return "D3DFMT_A8R8G8B8";
    case D3DFMT_X8R8G8B8:
        return "D3DFMT_X8R8G8B8";
    case D3DFMT_D24S8:
        return "D3DFMT_D24S8";
    case D3DFMT_D16:
        return "D3DFMT_D16";
    }
    // Formats made of four characters come out as one large number: DXT1, with the bytes 44 58 54
    // 31 in memory, gives D3DFMT_827611204.
    return "D3DFMT_" + std::to_string(uint32_t(format));
}

} // namespace d3d9
