// CFileDic: indexes one resource archive in memory by path and opens its entries as IFiles.
// The dictionary never copies or owns the archive: its bytes must outlive the dictionary and every file.
#pragma once

#include <memory>
#include <string>

#include "engine/core/singleton.h"
#include "engine/core/types.h"
#include "engine/file/file.h"

namespace OrvEngine {

class CFileDic : public CSingleton<CFileDic> {
public:
    CFileDic();
    ~CFileDic() override;

    // Replaces the entry list. A damaged archive (short or inconsistent header, a table outside the
    // archive) leaves the dictionary empty; an entry whose range or name lies outside is never found.
    void Load(const u8* archive, u32 size);
    // A new file over the first entry whose path equals path exactly (letter case counts), or null.
    IFile* Open(const std::u16string& path);

private:
    struct CFileDicImpl;
    std::unique_ptr<CFileDicImpl> m_impl;
};

} // namespace OrvEngine
