#pragma once
// What the command-line program asks of the operating system: its arguments, files by UTF-8
// name, what an output path names, a file beside another one, replacing a file by another,
// terminals, and removing an unfinished output when the run is interrupted. One implementation
// for POSIX, one for Windows. Failures come back as std::error_code; nothing here throws.

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

/// The arguments after the program's name, in UTF-8.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

/// The folder the running program lies in, in UTF-8; empty when the system does not say.
std::string ExecutableFolder();
/// The user interface's language where the system has one beside the environment's locale
/// ("hr_HR" on a Croatian Windows); empty on POSIX systems, where the environment says it.
std::string SystemLanguage();

/// Opens a file for reading bytes; null with `error` set when it cannot be opened.
std::FILE* OpenForReading(const std::string& path, std::error_code& error);

/// What an output path names, and so how it is written.
enum class TOutputKind {
    NewFile,     ///< nothing yet: written beside it and renamed into place
    RegularFile, ///< a regular file (through symbolic links): likewise, over `Path`
    Direct       ///< a device, a pipe or a terminal: opened and written as it is
};
struct TOutputTarget {
    TOutputKind Kind = TOutputKind::NewFile;
    std::string Path; ///< for a regular file the file's own path, symbolic links followed
};

/// Looks at an output path before any work; `error` is set for what cannot be written (a
/// directory, a file without write permission).
TOutputTarget ExamineOutputTarget(const std::string& path, std::error_code& error);

/// Opens a path for writing bytes directly; null with `error` set on failure.
std::FILE* OpenForWriting(const std::string& path, std::error_code& error);

/// A new, empty file for writing bytes beside `path` (in its folder), under a name of its own;
/// it gets the permissions of the file at `path`, or those a new file would get. The file is
/// null, with `error` set, when it cannot be made.
struct TFileBeside {
    std::FILE* File = nullptr;
    std::string Path;
};
TFileBeside CreateFileBeside(const std::string& path, std::error_code& error);

/// Puts `from` in the place of `to`, replacing it, in one step.
std::error_code MoveFileOver(const std::string& from, const std::string& to);
void RemoveFile(const std::string& path) noexcept;

/// Removes `path` should the process be interrupted (Ctrl+C, a termination signal) before
/// ForgetOnInterrupt. One path at a time.
void RemoveOnInterrupt(const std::string& path) noexcept;
void ForgetOnInterrupt() noexcept;

/// Reads and writes the stream's bytes as they are (no line-ending translation).
void UseBinaryMode(std::FILE* file) noexcept;
/// The size of a regular file open as `file`; nothing for a pipe, a terminal and the like.
std::optional<std::uint64_t> RegularFileSize(std::FILE* file);
/// Whether the stream is a terminal.
bool IsTerminal(std::FILE* file);
/// Whether two paths name the same existing file.
bool SameFile(const std::string& left, const std::string& right);

/// The C library's errors (errno values), each told by strerror. The standard library's
/// generic_category() says the same, but libc++'s brings formatted printing with it, which the
/// page's WebAssembly core is the smaller without. Nothing compares these codes with std::errc.
class TCLibraryErrors : public std::error_category {
public:
    const char* name() const noexcept override { return "C library"; }
    std::string message(int value) const override { return std::strerror(value); }
};

inline const std::error_category& CLibraryErrors() noexcept
{
    static const TCLibraryErrors category;
    return category;
}

/// The error of the C library's last failure (errno).
inline std::error_code LastError() noexcept { return {errno, CLibraryErrors()}; }
