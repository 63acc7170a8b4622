#include "Streams.h"

#include "CliErrors.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kReadBlock = 1 << 16;
constexpr std::size_t kWriteBlock = 1 << 16;

// The temporary file of a run in progress, removed if the run is interrupted. One at a time.
char interruptedOutput[4096];

extern "C" void RemoveOutputAndStop(int signal)
{
    if (interruptedOutput[0] != '\0')
        unlink(interruptedOutput);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void RemoveOnInterrupt(const std::string& path) noexcept
{
    if (path.size() >= sizeof interruptedOutput)
        return;
    std::memcpy(interruptedOutput, path.c_str(), path.size() + 1);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE})
        std::signal(signal, RemoveOutputAndStop);
}

void ForgetOnInterrupt() noexcept { interruptedOutput[0] = '\0'; }

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A new file gets the mode an ordinary one would: that of the file it replaces, or what the
// umask leaves of rw-rw-rw-.
mode_t ModeFor(const std::string& targetPath)
{
    struct stat existing;
    if (stat(targetPath.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

[[noreturn]] void ThrowFileError(const std::string& name, const char* what)
{
    throw EInputOutputError(name + ": " + what + ": " + SystemReason());
}

} // namespace

TInputBuffer::TInputBuffer(std::FILE* file, std::string name) : file_(file), name_(std::move(name)), buffer_(kReadBlock)
{
}

std::string_view TInputBuffer::Available() const noexcept
{
    return std::string_view(buffer_.data() + begin_, end_ - begin_);
}

bool TInputBuffer::ReadMore()
{
    if (atEnd_)
        return false;
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    // A record longer than the buffer doubles it: memory grows with the longest record only.
    if (buffer_.size() - end_ < kReadBlock / 2)
        buffer_.resize(buffer_.size() * 2);
    const std::size_t read = std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, file_);
    end_ += read;
    if (read == 0) {
        if (std::ferror(file_))
            ThrowFileError(name_, "Lesen fehlgeschlagen");
        atEnd_ = true;
        return false;
    }
    return true;
}

void TInputBuffer::Consume(std::size_t count) noexcept
{
    begin_ += count;
    consumed_ += count;
}

TOutputSink::TOutputSink(std::FILE* file, std::string name, std::string temporaryPath, std::string targetPath)
    : file_(file), name_(std::move(name)), temporaryPath_(std::move(temporaryPath)), targetPath_(std::move(targetPath))
{
    buffer_.reserve(kWriteBlock * 2);
}

TOutputSink::TOutputSink(TOutputSink&& other) noexcept
    : file_(other.file_), name_(std::move(other.name_)), temporaryPath_(std::move(other.temporaryPath_)),
      targetPath_(std::move(other.targetPath_)), buffer_(std::move(other.buffer_))
{
    other.file_ = nullptr;
    other.temporaryPath_.clear();
}

TOutputSink TOutputSink::ToStandardOutput(std::FILE* standardOutput)
{
    return TOutputSink(standardOutput, "-", "", "");
}

TOutputSink TOutputSink::ToFile(const std::string& path)
{
    std::string temporary = FolderOf(path) + ".monvera-XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0)
        ThrowFileError(path, "Ausgabe kann nicht angelegt werden");
    fchmod(descriptor, ModeFor(path));
    std::FILE* file = fdopen(descriptor, "wb");
    if (file == nullptr) {
        close(descriptor);
        unlink(temporary.c_str());
        ThrowFileError(path, "Ausgabe kann nicht angelegt werden");
    }
    RemoveOnInterrupt(temporary);
    return TOutputSink(file, path, temporary, path);
}

TOutputSink::~TOutputSink() { Discard(); }

void TOutputSink::Discard() noexcept
{
    if (temporaryPath_.empty())
        return;
    std::fclose(file_);
    unlink(temporaryPath_.c_str());
    ForgetOnInterrupt();
    temporaryPath_.clear();
}

void TOutputSink::FlushIfFull()
{
    if (buffer_.size() >= kWriteBlock)
        Flush();
}

void TOutputSink::Flush()
{
    if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size())
        ThrowFileError(name_, "Schreiben fehlgeschlagen");
    buffer_.clear();
    if (std::fflush(file_) != 0)
        ThrowFileError(name_, "Schreiben fehlgeschlagen");
}

void TOutputSink::Commit()
{
    Flush();
    if (temporaryPath_.empty())
        return;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!closed || std::rename(temporaryPath_.c_str(), targetPath_.c_str()) != 0) {
        const std::string reason = SystemReason();
        unlink(temporaryPath_.c_str());
        ForgetOnInterrupt();
        temporaryPath_.clear();
        throw EInputOutputError(name_ + ": Schreiben fehlgeschlagen: " + reason);
    }
    ForgetOnInterrupt();
    temporaryPath_.clear();
}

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

std::string SystemReason() { return std::strerror(errno); }
