/*
 * Records texture path requests by standing between the texture dictionary and the generator
 * installed before it. Each request is resolved by that inner generator, checked against the file
 * dictionary at once and stored, and CheckDecoded later withdraws finds that gave no device
 * texture.
 */
#include "tests/game/asset_requests/picture_request_log.h"

#include <memory>

#include "engine/device/tex_dic.h"
#include "engine/device/texture.h"
#include "engine/file/file_dic.h"

namespace assettest {

namespace {

bool IsHeld(const std::u16string& path) {
    // The temporary pointer closes the opened file at once; only whether it opened matters.
    return std::unique_ptr<OrvEngine::IFile>(OrvEngine::CFileDic::GetInstance()->Open(path)) != nullptr;
}

} // namespace

CPictureRequestLog::CPictureRequestLog() {
    OrvEngine::CTexDic* textures = OrvEngine::CTexDic::GetInstance();
    m_inner = textures->GetPathGenerater();
    textures->SetPathGenerater(this);
}

CPictureRequestLog::~CPictureRequestLog() {
    // The dictionary may already be gone, and a generator installed later must not be displaced.
    if (OrvEngine::CTexDic* textures = OrvEngine::CTexDic::GetInstance())
        if (textures->GetPathGenerater() == this)
            textures->SetPathGenerater(m_inner);
}

std::u16string CPictureRequestLog::GeneratePath(const std::u16string& key) {
    std::u16string path = m_inner ? m_inner->GeneratePath(key) : key;
    // The texture opens the same path from the same dictionary right after this returns.
    m_requests.push_back({key, path, m_where ? m_where() : std::string(), IsHeld(path), IsHeld(key)});
    return path;
}

void CPictureRequestLog::CheckDecoded() {
    const OrvEngine::CTexDic* textures = OrvEngine::CTexDic::GetInstance();
    for (SPictureRequest& request : m_requests) {
        const OrvEngine::CTexture* texture = textures->Find(request.key);
        // One key can resolve to different paths during a run, so only the request matching the
        // texture's present path is judged.
        if (request.found && texture && texture->GetPath() == request.path && !texture->GetTexture())
            request.found = false;
    }
}

bool CPictureRequestLog::WasRequested(const std::u16string& key,
                                      const std::function<bool(const SPictureRequest&)>& also) const {
    for (const SPictureRequest& request : m_requests)
        if (request.key == key && (!also || also(request)))
            return true;
    return false;
}

std::string ToUtf8(const std::u16string& ascii) {
    // Each unit is narrowed to one char, so only ASCII survives unchanged.
    return std::string(ascii.begin(), ascii.end());
}

} // namespace assettest
