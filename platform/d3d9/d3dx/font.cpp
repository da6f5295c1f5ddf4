// The D3DX font object: follows the device's lost and reset events and draws nothing (the game draws its
// text with its own FreeType renderer).
#include <new>

#include "platform/d3d9/d3dx9.h"

namespace {

class Font final : public ComObject<ID3DXFont> {
public:
    explicit Font(IDirect3DDevice9* device) : device_(device) { device_->AddRef(); }

    HRESULT GetDevice(IDirect3DDevice9** device) override {
        if (!device)
            return D3DERR_INVALIDCALL;
        device_->AddRef();
        *device = device_;
        return D3D_OK;
    }

    // Nothing is held on the device, so there is nothing to drop or rebuild.
    HRESULT OnLostDevice() override { return D3D_OK; }
    HRESULT OnResetDevice() override { return D3D_OK; }

private:
    ~Font() override { device_->Release(); }

    IDirect3DDevice9* device_;
};

} // namespace

HRESULT D3DXCreateFontW(IDirect3DDevice9* device, INT height, UINT width, UINT weight, UINT mipLevels,
                        BOOL italic, DWORD charSet, DWORD outputPrecision, DWORD quality,
                        DWORD pitchAndFamily, LPCWSTR faceName, ID3DXFont** font) {
    if (!font)
        return D3DERR_INVALIDCALL;
    *font = nullptr;
    if (!device)
        return D3DERR_INVALIDCALL;
    *font = new (std::nothrow) Font(device);
    return *font ? D3D_OK : E_OUTOFMEMORY;
}
