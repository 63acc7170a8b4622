/*
 * TInputBuffer reads a FILE in blocks into a vector and keeps the unread bytes as the window
 * [begin_, end_). Callers look at that window through Available and advance it with Consume;
 * ReadMore slides the window to the front before refilling. TOutputSink collects text in a string
 * that Flush writes out. ToPath either opens the path directly or writes a temporary file beside
 * the target, which Commit renames over it. The destructor's Discard removes a temporary file that
 * was never committed. Callers append to Buffer, call FlushIfFull between records and call Commit
 * once at the end.
 */
#include "Streams.h"

#include "CliErrors.h"
#include "Platform.h"
#include "Translation.h"

#include <cstring>

namespace {

constexpr std::size_t kReadBlock = 1 << 16;
constexpr std::size_t kWriteBlock = 1 << 16;

// `what` is a German text: "%s: Lesen fehlgeschlagen: %s" with the name and the system's reason.
[[noreturn]] void ThrowFileError(const std::string& name, std::string_view what, std::error_code error)
{
    throw EInputOutputError(Format(Tr(what), {name, error.message()}));
}

} // namespace

TInputBuffer::TInputBuffer(std::FILE* file, std::string name) : file_(file), name_(std::move(name)), buffer_(kReadBlock)
{
    UseBinaryMode(file_);
}

std::string_view TInputBuffer::Available() const noexcept
{
    return std::string_view(buffer_.data() + begin_, end_ - begin_);
}

bool TInputBuffer::ReadMore()
{
    if (atEnd_)
        return false;
    // Moving the unread bytes to the front puts all free space at the end, where fread writes.
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    // A record longer than the buffer doubles it: memory grows with the longest record only.
    if (buffer_.size() - end_ < kReadBlock / 2)
        buffer_.resize(buffer_.size() * 2);
    // A short read is not treated as the end; only a read of zero bytes is.
    const std::size_t read = std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, file_);
    end_ += read;
    if (read == 0) {
        if (std::ferror(file_))
            ThrowFileError(name_, "%s: Lesen fehlgeschlagen: %s", LastError());
        // Once atEnd_ is set, later calls return false without touching the file again.
        atEnd_ = true;
        return false;
    }
    return true;
}

// The count must not exceed Available().size(); this is not checked.
void TInputBuffer::Consume(std::size_t count) noexcept
{
    begin_ += count;
    consumed_ += count;
}

TOutputSink::TOutputSink(std::FILE* file, std::string name, std::string temporaryPath, std::string targetPath,
                         bool ownsFile)
    : file_(file), name_(std::move(name)), temporaryPath_(std::move(temporaryPath)), targetPath_(std::move(targetPath)),
      ownsFile_(ownsFile)
{
    buffer_.reserve(kWriteBlock * 2);
}

TOutputSink::TOutputSink(TOutputSink&& other) noexcept
    : file_(other.file_), name_(std::move(other.name_)), temporaryPath_(std::move(other.temporaryPath_)),
      targetPath_(std::move(other.targetPath_)), buffer_(std::move(other.buffer_)), ownsFile_(other.ownsFile_),
      putInPlace_(other.putInPlace_)
{
    // The moved-from sink loses its file and temporary path, so its destructor neither closes the
    // file nor removes the temporary file now owned here.
    other.file_ = nullptr;
    other.ownsFile_ = false;
    other.temporaryPath_.clear();
}

TOutputSink TOutputSink::ToStandardOutput(std::FILE* standardOutput)
{
    UseBinaryMode(standardOutput);
    // Standard output is not owned, so neither Commit nor Discard closes it.
    return TOutputSink(standardOutput, "-", "", "", false);
}

TOutputSink TOutputSink::ToPath(const std::string& path)
{
    std::error_code error;
    // The target is examined and opened here, so a path that cannot be written fails before any
    // record is converted.
    const TOutputTarget target = ExamineOutputTarget(path, error);
    if (error)
        ThrowFileError(path, "%s: Ausgabe kann nicht geschrieben werden: %s", error);
    if (target.Kind == TOutputKind::Direct) {
        std::FILE* file = OpenForWriting(path, error);
        if (file == nullptr)
            ThrowFileError(path, "%s: Ausgabe kann nicht geöffnet werden: %s", error);
        return TOutputSink(file, path, "", "", true);
    }
    const TFileBeside beside = CreateFileBeside(target.Path, error);
    if (beside.File == nullptr)
        ThrowFileError(path, "%s: Ausgabe kann nicht angelegt werden: %s", error);
    // This pairs with ForgetOnInterrupt, which Discard and PutInPlace call once the temporary file
    // is gone or renamed.
    RemoveOnInterrupt(beside.Path);
    TOutputSink sink(beside.File, path, beside.Path, target.Path, true);
    // This is the only place putInPlace_ is set, so Commit calls it only for a sink that has a
    // temporary path.
    sink.putInPlace_ = PutInPlace;
    return sink;
}

TOutputSink::~TOutputSink() { Discard(); }

void TOutputSink::Discard() noexcept
{
    // A direct output has nothing to remove; it is closed only if owned.
    if (temporaryPath_.empty()) {
        if (ownsFile_ && file_ != nullptr)
            std::fclose(file_); // a device or pipe: what was written is written
        file_ = nullptr;
        return;
    }
    if (file_ != nullptr)
        std::fclose(file_);
    file_ = nullptr;
    // Only the temporary file is removed, so the target keeps its earlier content.
    RemoveFile(temporaryPath_);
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
        ThrowFileError(name_, "%s: Schreiben fehlgeschlagen: %s", LastError());
    buffer_.clear();
    // Flushing on every call lets the records already written reach the reader before a later
    // failure.
    if (std::fflush(file_) != 0)
        ThrowFileError(name_, "%s: Schreiben fehlgeschlagen: %s", LastError());
}

void TOutputSink::Commit()
{
    Flush();
    if (temporaryPath_.empty()) {
        if (ownsFile_) {
            // A failed close can mean lost data, so it is reported as a write error.
            const bool closed = std::fclose(file_) == 0;
            file_ = nullptr;
            if (!closed)
                ThrowFileError(name_, "%s: Schreiben fehlgeschlagen: %s", LastError());
        }
        return;
    }
    putInPlace_(*this);
}

void TOutputSink::PutInPlace(TOutputSink& sink)
{
    // The file is renamed only after a successful close. On failure, Discard removes the temporary
    // file, and it will not close the file again because file_ is already null.
    const bool closed = std::fclose(sink.file_) == 0;
    sink.file_ = nullptr;
    const std::error_code error = closed ? MoveFileOver(sink.temporaryPath_, sink.targetPath_) : LastError();
    if (error) {
        sink.Discard();
        ThrowFileError(sink.name_, "%s: Schreiben fehlgeschlagen: %s", error);
    }
    ForgetOnInterrupt();
    // With the temporary path cleared, the destructor's Discard takes the direct branch and does
    // nothing, so the renamed file stays.
    sink.temporaryPath_.clear();
}
