// Opening archive entries as memory streams.
#include "sound/ram_vorbis_file_pack.h"

#include "sound/ram_vorbis_stream.h"
#include "sound/sound_log.h"

// Turns entries of a sound archive held in memory into decoder streams. The constructor unpacks
// the archive once, and both OpenStream forms pick an entry from it and go through OpenEntry. The
// streams read straight from the archive's bytes, so they have to be closed before the pack is
// destroyed.
cRAMVorbisFilePack::cRAMVorbisFilePack(const void* data, uint32_t size)
    : archive_(Pack::cUnpacker().Unpack(data, size)) {}

std::unique_ptr<cVorbisStream> cRAMVorbisFilePack::OpenEntry(const Pack::Entry& entry) const {
    if (!entry.dataInside)
        return nullptr;
    return cRAMVorbisStream::Open(archive_->Data(entry), entry.size);
}

std::unique_ptr<cVorbisStream> cRAMVorbisFilePack::OpenStream(uint32_t index) {
    std::unique_ptr<cVorbisStream> stream;
    if (archive_ && index < archive_->entries.size())
        stream = OpenEntry(archive_->entries[index]);
    if (!stream)
        WriteStreamFailureLog(index);
    return stream;
}

std::unique_ptr<cVorbisStream> cRAMVorbisFilePack::OpenStream(const char* name) {
    std::unique_ptr<cVorbisStream> stream;
    if (archive_ && name) {
        for (const Pack::Entry& entry : archive_->entries) {
            // The search ends at the first match even when that entry cannot be opened, so a later
            // entry with the same name is not tried.
            if (MatchEntryName(archive_->Name(entry), name)) {
                stream = OpenEntry(entry);
                break;
            }
        }
    }
    if (!stream)
        WriteStreamFailureLog(std::string_view(name ? name : ""));
    return stream;
}

void cRAMVorbisFilePack::CloseStream(std::unique_ptr<cVorbisStream> stream) {
    stream.reset();
}

bool cRAMVorbisFilePack::MatchEntryName(std::string_view entryName, std::string_view name) {
    // For the entry name sfx "boom" 3 the quotes are at 4 and 9, so substr(5, 4) compares boom.
    const size_t open = entryName.find('"');
    if (open == std::string_view::npos)
        return false;
    const size_t close = entryName.find('"', open + 1);
    if (close == std::string_view::npos)
        return false;
    return entryName.substr(open + 1, close - open - 1) == name;
}
