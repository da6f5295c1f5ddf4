// Every picture the texture dictionary loads, seen from the path generator it asks for the file's
// path: the key, the path it resolved to, whether the file dictionary held that path (and the key's
// own) at that moment, and where the run was. It sits over the game's own generator, which still
// picks the paths.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/device/texture_path_generater.h"

namespace assettest {

struct SPictureRequest {
    std::u16string key;
    std::u16string path;
    std::string where; // what the run was doing when the picture was asked for
    bool found = false;
    bool keyFound = false; // the key's own path, which differs from the path for a language variant
};

class CPictureRequestLog : public OrvEngine::ITexturePathGenerater {
public:
    // Takes the dictionary's generator and puts itself in its place; gives it back when it goes.
    CPictureRequestLog();
    ~CPictureRequestLog() override;
    CPictureRequestLog(const CPictureRequestLog&) = delete;
    CPictureRequestLog& operator=(const CPictureRequestLog&) = delete;

    std::u16string GeneratePath(const std::u16string& key) override;

    // Called after each step: a picture whose file was there but whose texture still has no device
    // texture could not be decoded, and counts as not found.
    void CheckDecoded();

    // Asked at each request for the run's stage.
    void SetWhere(std::function<std::string()> where) { m_where = std::move(where); }
    const std::vector<SPictureRequest>& Requests() const { return m_requests; }
    bool WasRequested(const std::u16string& key,
                      const std::function<bool(const SPictureRequest&)>& also = {}) const;

private:
    OrvEngine::ITexturePathGenerater* m_inner = nullptr;
    std::vector<SPictureRequest> m_requests;
    std::function<std::string()> m_where;
};

std::string ToUtf8(const std::u16string& ascii);

} // namespace assettest
