#pragma once
// What the command-line program asks of the operating system: files by UTF-8 name, a file
// beside another one, replacing a file by another, terminals, and removing an unfinished
// output when the run is interrupted. One implementation for POSIX, one for Windows.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

/// Opens a file for reading bytes; null with errno set when it cannot be opened.
std::FILE* OpenForReading(const std::string& path);

/// A new, empty file for writing bytes beside `path` (in its folder), under a name of its own;
/// it gets the permissions of the file at `path`, or those a new file would get. The file is
/// null when it cannot be made.
struct TFileBeside {
    std::FILE* File = nullptr;
    std::string Path;
};
TFileBeside CreateFileBeside(const std::string& path);

/// Puts `from` in the place of `to`, replacing it, in one step. False on failure.
bool MoveFileOver(const std::string& from, const std::string& to);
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
/// The system's reason for the last failure.
std::string SystemReason();
