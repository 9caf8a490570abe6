#pragma once
// Files of the user data folder, written so that a kill or a power cut at any moment leaves either
// the whole old content or the whole new one, and read so that nothing a broken file holds (a
// folder in its place, a cut or huge file, unreadable bytes) can stop the game. No exceptions.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kf::engine {

class StoredFile {
public:
    enum class Status {
        Ok,          // bytes holds the whole file
        Missing,     // no such file
        NotAFile,    // a folder or another non-file stands at the path (logged)
        Unreadable,  // opening or reading failed (logged)
        TooLarge,    // above the size cap (logged and kept aside)
    };
    struct ReadResult {
        Status status = Status::Missing;
        std::string bytes;
        bool ok() const { return status == Status::Ok; }
    };

    // Writes bytes to path: a temporary file in the same folder, every write checked, the file
    // synced, renamed over path, the folder synced. On failure (logged under tag) path keeps its old
    // content and false is returned. A folder standing at path is kept aside first.
    static bool Write(const std::string& path, std::string_view bytes, std::string_view tag);

    // Reads the whole file when it holds at most maxBytes. A file above the cap is logged and kept
    // aside (so the next write starts afresh); folders and unreadable files read like missing ones.
    static ReadResult Read(const std::string& path, size_t maxBytes, std::string_view tag);

    // Moves path aside as "<path>.corrupt-<UTC time>" (a number added when that name is taken),
    // with a log line saying why. Companion files named path + suffix (a database's "-wal") move
    // along as "<new name><suffix>". Returns the new name, or empty when nothing could be moved.
    static std::string KeepAside(const std::string& path, std::string_view tag, std::string_view why,
                                 std::initializer_list<std::string_view> companionSuffixes = {});

    // True when a file can be created, written and synced in folder (a probe file is removed again).
    static bool FolderWritable(const std::string& folder);
};

}  // namespace kf::engine
