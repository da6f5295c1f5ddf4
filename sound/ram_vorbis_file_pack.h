// cRAMVorbisFilePack: the sound archive from its own copy in memory. Every failed open writes the
// failure log.
#pragma once

#include <optional>
#include <string_view>

#include "sound/unpacker.h"
#include "sound/vorbis_file_pack.h"

class cRAMVorbisFilePack final : public cVorbisFilePack {
public:
    // A refused archive makes every open fail.
    cRAMVorbisFilePack(const void* data, uint32_t size);

    std::unique_ptr<cVorbisStream> OpenStream(uint32_t index) override;
    // The first entry, in table order, whose name has `name` between its first two double quotes.
    std::unique_ptr<cVorbisStream> OpenStream(const char* name);
    void CloseStream(std::unique_ptr<cVorbisStream> stream) override;

    bool IsAccepted() const { return archive_.has_value(); }
    static bool MatchEntryName(std::string_view entryName, std::string_view name);

private:
    std::unique_ptr<cVorbisStream> OpenEntry(const Pack::Entry& entry) const;

    std::optional<Pack::Archive> archive_;
};
