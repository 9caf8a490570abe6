/*
 * Replaces and reads whole files so that a failed write leaves the previous contents in place.
 * Write fills a temporary file beside the target, syncs it, renames it over the target and then
 * syncs the folder; that order keeps a half-written file from taking the target's name. Read
 * accepts only regular files up to a size limit and reports other outcomes through a status. Files
 * that are too large, and folders standing where a file belongs, are renamed aside by KeepAside
 * rather than deleted.
 */
#include "engine/files/stored_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/base/clock.hpp"
#include "engine/base/log.hpp"

namespace kf::engine {
namespace {

std::string Why(int err) { return std::strerror(err); }

std::string FolderOf(const std::string& path) {
    // "/d/a" gives "/d", "/a" gives "/", and a bare "a" gives ".", so the result can be opened as
    // a folder in each case.
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool Exists(const std::string& path) {
    struct stat st {};
    // Uses lstat, so a symbolic link with a missing target still counts as a taken name.
    return lstat(path.c_str(), &st) == 0;
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    // Follows symbolic links, unlike Exists, so a link to a folder counts as a folder.
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Writes every byte, retrying after signals and short writes.
bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        // May take fewer bytes than asked; the pointer and the remainder move by what was written.
        // On failure errno is left for the caller.
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

bool SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync a folder
    ::close(fd);
    return ok;
}

std::string Stamp() {
    const DateTime t = DeviceClock::UtcNow();
    // Zero-padded UTC with the largest unit first, so the names sort by time.
    return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(),
                       t.Second());
}

}  // namespace

bool StoredFile::Write(const std::string& path, std::string_view bytes, std::string_view tag) {
    // A rename cannot put a file over a folder, so the folder is moved away first; an empty result
    // means that failed.
    if (IsFolder(path) && KeepAside(path, tag, "is a folder where a file belongs").empty()) {
        log::Errorf("[{}] Cannot write \"{}\": a folder stands in its place", tag, path);
        return false;
    }
    const std::string tmp = path + ".tmp";
    // Non-blocking: a pipe left at the temporary name must fail at once, not hang the game.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) {
        log::Errorf("[{}] Cannot write \"{}\": {}", tag, tmp, Why(errno));
        return false;
    }
    bool ok = WriteAll(fd, bytes);
    int err = ok ? 0 : errno;
    // Synced before the rename, or a crash could leave the final name pointing at data that never
    // reached the disk.
    if (ok && ::fsync(fd) != 0) ok = false, err = errno;
    // The descriptor is closed whatever happened before, but a close error is recorded only if
    // nothing failed earlier, so the first cause is the one logged.
    if (::close(fd) != 0 && ok) ok = false, err = errno;
    if (!ok) {
        log::Errorf("[{}] Cannot write \"{}\": {}; \"{}\" is left as it was", tag, tmp, Why(err), path);
        ::unlink(tmp.c_str());
        return false;
    }
    // The temporary file shares the target's folder, so the rename stays within one file system
    // and swaps the name in a single step.
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        log::Errorf("[{}] Cannot put \"{}\" in place: {}; it is left as it was", tag, path, Why(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename itself reaches the disk only with its folder.
    if (!SyncFolder(FolderOf(path))) log::Warnf("[{}] Cannot sync the folder of \"{}\": {}", tag, path, Why(errno));
    return true;
}

StoredFile::ReadResult StoredFile::Read(const std::string& path, size_t maxBytes, std::string_view tag) {
    ReadResult r;
    // Non-blocking: a pipe or device standing at the path must not hang the game (regular files
    // ignore the flag).
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // A missing file, or a parent that is not a folder, is an ordinary case and gives the
        // default result without a log line.
        if (errno == ENOENT || errno == ENOTDIR) return r;
        log::Warnf("[{}] Cannot read \"{}\": {}; going on without it", tag, path, Why(errno));
        r.status = Status::Unreadable;
        return r;
    }
    struct stat st {};
    // Checks the open descriptor rather than the path, so the answer holds for the very file that
    // is read below.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        log::Warnf("[{}] \"{}\" is not a file; going on without it", tag, path);
        r.status = Status::NotAFile;
        return r;
    }
    // Closes the descriptor itself, so it may be used only while fd is still open; the check after
    // the loop repeats the other steps without it.
    auto tooLarge = [&] {
        ::close(fd);
        KeepAside(path, tag, fmt::format("is larger than the {} bytes it may hold", maxBytes));
        r.bytes.clear();
        r.status = Status::TooLarge;
        return r;
    };
    if (static_cast<uint64_t>(st.st_size) > maxBytes) return tooLarge();
    r.bytes.resize(static_cast<size_t>(st.st_size));
    size_t have = 0;
    for (;;) {
        // Read one byte past what the size promised, to notice a file that grew meanwhile.
        if (have == r.bytes.size()) {
            // Checked before growing, so the buffer never exceeds maxBytes plus 4096. A file of
            // exactly maxBytes passes, gets the extra room and then reads 0 bytes at its end.
            if (have > maxBytes) return tooLarge();
            r.bytes.resize(have + 4096);
        }
        const ssize_t n = ::read(fd, r.bytes.data() + have, r.bytes.size() - have);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved first because close may overwrite errno.
            const int err = errno;
            ::close(fd);
            log::Warnf("[{}] Cannot read \"{}\": {}; going on without it", tag, path, Why(err));
            r.bytes.clear();
            r.status = Status::Unreadable;
            return r;
        }
        if (n == 0) break;
        have += static_cast<size_t>(n);
    }
    ::close(fd);
    // Catches growth that ended inside the extra room: with a limit of 100, a file that grew from
    // 100 to 150 bytes leaves the loop with have at 150.
    if (have > maxBytes) {
        KeepAside(path, tag, fmt::format("is larger than the {} bytes it may hold", maxBytes));
        r.bytes.clear();
        r.status = Status::TooLarge;
        return r;
    }
    // Cuts off the unused room, so the caller gets exactly the bytes read.
    r.bytes.resize(have);
    r.status = Status::Ok;
    return r;
}

std::string StoredFile::KeepAside(const std::string& path, std::string_view tag, std::string_view why,
                                  std::initializer_list<std::string_view> companionSuffixes) {
    const std::string base = path + ".corrupt-" + Stamp();
    std::string aside = base;
    // A rename would silently replace an existing file, so a free name is sought: the plain stamp
    // first, then "-2", "-3" and so on.
    for (int n = 2; Exists(aside); ++n) aside = base + "-" + std::to_string(n);
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        log::Errorf("[{}] \"{}\" {}, and it cannot be kept aside: {}", tag, path, why, Why(errno));
        return {};
    }
    // Companions take the new name plus their own suffix, so they still match the main file. One
    // that cannot be moved is logged but does not change the result.
    for (std::string_view suffix : companionSuffixes) {
        const std::string from = path + std::string(suffix);
        if (!Exists(from)) continue;
        const std::string to = aside + std::string(suffix);
        if (::rename(from.c_str(), to.c_str()) != 0)
            log::Errorf("[{}] Cannot keep \"{}\" aside with its file: {}", tag, from, Why(errno));
    }
    SyncFolder(FolderOf(path));
    log::Warnf("[{}] \"{}\" {}; kept aside as \"{}\"", tag, path, why, aside);
    return aside;
}

bool StoredFile::FolderWritable(const std::string& folder) {
    // Tries a real write and sync instead of reading permission bits, so a full or read-only disk
    // shows up too.
    const std::string probe = folder + "/.write-probe";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, "ok") && ::fsync(fd) == 0;
    // Close stands first in the condition so that it runs even after a failed write.
    ok = ::close(fd) == 0 && ok;
    ::unlink(probe.c_str());
    return ok;
}

}  // namespace kf::engine
