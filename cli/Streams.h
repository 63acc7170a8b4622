#pragma once
// The program's input and output: big buffered reads and writes, and a file output that
// appears only complete, written beside its target and renamed over it at the end (devices and
// pipes are written directly, as they come).

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Input read in large blocks; the unread bytes stay in view until consumed.
class TInputBuffer {
public:
    /// `name` is the file's name in messages ("-" for standard input).
    TInputBuffer(std::FILE* file, std::string name);

    /// The bytes read and not yet consumed.
    std::string_view Available() const noexcept;
    /// True when the input has ended: Available() is all that is left.
    bool AtEnd() const noexcept { return atEnd_; }
    /// Reads more, keeping the available bytes. False at the end of the input. Throws
    /// EInputOutputError when reading fails.
    bool ReadMore();
    void Consume(std::size_t count) noexcept;
    /// Every byte consumed so far.
    std::uint64_t ConsumedBytes() const noexcept { return consumed_; }

private:
    std::FILE* file_;
    std::string name_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool atEnd_ = false;
    std::uint64_t consumed_ = 0;
};

/// Output collected in a buffer and written in large blocks.
class TOutputSink {
public:
    /// Standard output, or the path: a regular file (through symbolic links) or a new one is
    /// written through a temporary file beside it, anything else directly. Throws
    /// EInputOutputError, before any work, for a path that cannot be written.
    static TOutputSink ToStandardOutput(std::FILE* standardOutput);
    static TOutputSink ToPath(const std::string& path);

    TOutputSink(TOutputSink&& other) noexcept;
    TOutputSink& operator=(TOutputSink&&) = delete;
    /// A file output that was not committed is removed: its target stays as it was.
    ~TOutputSink();

    /// The buffer to append to; Flush() writes it when it has grown large.
    std::string& Buffer() noexcept { return buffer_; }
    void FlushIfFull();
    /// Writes everything; for a file output, renames it over its target.
    void Commit();
    /// Writes what is buffered, so that the records before a failure are out (standard output).
    void Flush();
    /// Whether the output goes straight to the records' reader: not into a file put in place
    /// at the end.
    bool WritesDirectly() const noexcept { return temporaryPath_.empty(); }
    std::FILE* File() const noexcept { return file_; }

private:
    TOutputSink(std::FILE* file, std::string name, std::string temporaryPath, std::string targetPath, bool ownsFile);
    void Discard() noexcept;
    /// Renames the temporary file over the target.
    static void PutInPlace(TOutputSink& sink);

    std::FILE* file_;
    std::string name_;
    std::string temporaryPath_; // empty for standard output
    std::string targetPath_;
    std::string buffer_;
    bool ownsFile_;
    /// PutInPlace for a file written beside its target, set by ToPath alone: a host that writes
    /// only to streams (the WebAssembly core) links no renaming.
    void (*putInPlace_)(TOutputSink&) = nullptr;
};
