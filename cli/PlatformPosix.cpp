/*
 * POSIX implementation of the platform layer: thin wrappers over stdio, stat and unistd calls that
 * report failures through LastError instead of throwing. For a regular or new output, it provides
 * a uniquely named temporary file in the target's folder and a rename that puts it in place.
 * RemoveOnInterrupt and ForgetOnInterrupt bracket that window so that a signal deletes the
 * half-written file. The only shared state is the fixed buffer holding the path the signal handler
 * deletes.
 */
#include "Platform.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A fixed array the handler can read without allocating; a path of 4096 bytes or more is not
// registered at all.
char interruptedOutput[4096]; // what the signal handler removes; empty for nothing

extern "C" void RemoveOutputAndStop(int signal)
{
    if (interruptedOutput[0] != '\0')
        unlink(interruptedOutput);
    // Restores the default action and raises the signal again, so the process still ends as the
    // signal would have ended it, with its usual status.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    // Keeps the trailing slash: "out/data.csv" gives "out/", and a bare "data.csv" gives "", so
    // the temporary lands in the current folder.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A new file gets the mode an ordinary one would: that of the file it replaces, or what the
// umask leaves of rw-rw-rw-.
mode_t ModeFor(const std::string& targetPath)
{
    struct stat existing;
    // Keeps permission and special bits only; stat follows symbolic links, so this is the mode of
    // the file they lead to.
    if (stat(targetPath.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    // umask can only be read by setting it, so it is set to 0 and put back at once; a mask of 022
    // gives 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

std::vector<std::string> CommandLineArguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

std::string ExecutableFolder()
{
    char path[PATH_MAX];
    // readlink adds no terminator, so exactly length bytes are used; where /proc/self/exe cannot
    // be read, the folder is empty.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return {};
    return FolderOf(std::string(path, static_cast<std::size_t>(length)));
}

std::string SystemLanguage() { return {}; }

std::FILE* OpenForReading(const std::string& path, std::error_code& error)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    error = file != nullptr ? std::error_code() : LastError();
    return file;
}

TOutputTarget ExamineOutputTarget(const std::string& path, std::error_code& error)
{
    error.clear();
    struct stat status;
    if (stat(path.c_str(), &status) != 0)
        return {TOutputKind::NewFile, path}; // or a folder that is not there: the temporary file says so
    if (S_ISDIR(status.st_mode)) {
        error = std::make_error_code(std::errc::is_a_directory);
        return {};
    }
    // /dev/stdout and its kind name a stream already open, whatever file it leads to.
    const bool systemPath = path.starts_with("/dev/") || path.starts_with("/proc/");
    if (!S_ISREG(status.st_mode) || systemPath)
        return {TOutputKind::Direct, path};
    // Renamed over its own path, not over a symbolic link to it, so that the link stays a link.
    char resolved[PATH_MAX];
    // realpath resolves every link and relative part, and access checks write permission on the
    // resolved file before any work, so a read-only target fails early.
    if (realpath(path.c_str(), resolved) == nullptr || access(resolved, W_OK) != 0) {
        error = LastError();
        return {};
    }
    return {TOutputKind::RegularFile, resolved};
}

std::FILE* OpenForWriting(const std::string& path, std::error_code& error)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    error = file != nullptr ? std::error_code() : LastError();
    return file;
}

TFileBeside CreateFileBeside(const std::string& path, std::error_code& error)
{
    std::string temporary = FolderOf(path) + ".monvera-XXXXXX";
    // mkstemp replaces the six X's with a unique suffix and creates the file exclusively, so two
    // runs in one folder never share it.
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) {
        error = LastError();
        return {};
    }
    // mkstemp creates the file as 0600; this gives it the mode that ModeFor derives from the
    // target.
    fchmod(descriptor, ModeFor(path));
    std::FILE* file = fdopen(descriptor, "wb");
    if (file == nullptr) {
        error = LastError();
        // When fdopen fails, the descriptor is still open, so it is closed and the empty temporary
        // removed.
        close(descriptor);
        unlink(temporary.c_str());
        return {};
    }
    error.clear();
    return {file, temporary};
}

std::error_code MoveFileOver(const std::string& from, const std::string& to)
{
    // rename replaces `to` in one step on the same file system, which holds because the temporary
    // lies in the target's folder.
    return std::rename(from.c_str(), to.c_str()) == 0 ? std::error_code() : LastError();
}

void RemoveFile(const std::string& path) noexcept { unlink(path.c_str()); }

void RemoveOnInterrupt(const std::string& path) noexcept
{
    if (path.size() >= sizeof interruptedOutput)
        return;
    std::memcpy(interruptedOutput, path.c_str(), path.size() + 1);
    // SIGPIPE is included, so a reader closing the pipe also removes the partial file.
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE})
        std::signal(signal, RemoveOutputAndStop);
}

void ForgetOnInterrupt() noexcept { interruptedOutput[0] = '\0'; }

void UseBinaryMode(std::FILE*) noexcept {} // POSIX streams translate nothing

std::optional<std::uint64_t> RegularFileSize(std::FILE* file)
{
    struct stat status;
    if (fstat(fileno(file), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return static_cast<std::uint64_t>(status.st_size);
}

bool IsTerminal(std::FILE* file) { return isatty(fileno(file)) != 0; }

bool SameFile(const std::string& left, const std::string& right)
{
    struct stat a, b;
    if (stat(left.c_str(), &a) != 0 || stat(right.c_str(), &b) != 0)
        return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}
