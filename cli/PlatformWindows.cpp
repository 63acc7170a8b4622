/*
 * Windows implementation of the same platform layer. It converts the program's UTF-8 paths to
 * UTF-16 for _wfopen, CreateFileW and related calls. C runtime failures come back through
 * LastError, Win32 failures through LastWindowsError in the system category. The path to remove on
 * interrupt sits in a fixed wide-character buffer, watched for SIGINT and SIGTERM. Temporary files
 * are named from the process id and a counter, created exclusively, and retried on a name clash.
 */
#include "Platform.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <system_error>

#include "WideText.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <shellapi.h>

namespace {

wchar_t interruptedOutput[4096]; // what the signal handler removes; empty for nothing

std::wstring Wide(const std::string& utf8) { return WideFromUtf8(utf8); }

// GetLastError codes belong to the system category, not to the C library's errno category.
std::error_code LastWindowsError() noexcept { return {static_cast<int>(GetLastError()), std::system_category()}; }

extern "C" void RemoveOutputAndStop(int signal)
{
    if (interruptedOutput[0] != L'\0')
        DeleteFileW(interruptedOutput);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

std::string FolderOf(const std::string& path)
{
    // Both '/' and '\' separate folders here; the separator is kept, as in "C:\out\" for
    // "C:\out\a.csv".
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

HANDLE OpenForIdentity(const std::string& path)
{
    // Access 0 opens only for querying attributes and identity. FILE_FLAG_BACKUP_SEMANTICS lets
    // directories open too, which ExamineOutputTarget needs in order to report is_a_directory, and
    // the broad sharing flags avoid failing on files others hold open.
    return CreateFileW(Wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

} // namespace

// The arguments as the user typed them, in UTF-8 (argv would hold them in the ANSI code page);
// the console shows our UTF-8 messages.
std::vector<std::string> CommandLineArguments(int, char**)
{
    SetConsoleOutputCP(CP_UTF8);
    int count = 0;
    // CommandLineToArgvW splits the wide command line by Windows quoting rules; index 0 is the
    // program and is skipped, and the array is one allocation freed with LocalFree.
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back(Utf8FromWide(wide[i]));
    LocalFree(wide);
    return arguments;
}

std::string ExecutableFolder()
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    // A length equal to MAX_PATH means the name was cut short, so that case counts as unknown too.
    if (length == 0 || length == MAX_PATH)
        return {};
    return FolderOf(Utf8FromWide(std::wstring_view(path, length)));
}

std::string SystemLanguage()
{
    wchar_t name[LOCALE_NAME_MAX_LENGTH];
    // Turns the user interface language id into a locale name such as "hr-HR".
    if (LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0) == 0)
        return {};
    std::string language = Utf8FromWide(name);
    for (char& c : language)
        c = c == '-' ? '_' : c; // "hr-HR" as gettext names it
    return language;
}

std::FILE* OpenForReading(const std::string& path, std::error_code& error)
{
    std::FILE* file = _wfopen(Wide(path).c_str(), L"rb");
    error = file != nullptr ? std::error_code() : LastError();
    return file;
}

TOutputTarget ExamineOutputTarget(const std::string& path, std::error_code& error)
{
    error.clear();
    const HANDLE handle = OpenForIdentity(path);
    // Any failure to open, not only a missing path, yields NewFile with no error set.
    if (handle == INVALID_HANDLE_VALUE)
        return {TOutputKind::NewFile, path};
    BY_HANDLE_FILE_INFORMATION info{};
    // File information is fetched only for disk handles; a failed query also makes the target
    // Direct.
    const bool disk = GetFileType(handle) == FILE_TYPE_DISK && GetFileInformationByHandle(handle, &info);
    CloseHandle(handle);
    if (!disk)
        return {TOutputKind::Direct, path}; // NUL, CON, a pipe
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        error = std::make_error_code(std::errc::is_a_directory);
        return {};
    }
    // Only the read-only attribute is checked, and the path is kept as given, without the link
    // resolution done on POSIX.
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0) {
        error = std::make_error_code(std::errc::permission_denied);
        return {};
    }
    return {TOutputKind::RegularFile, path};
}

std::FILE* OpenForWriting(const std::string& path, std::error_code& error)
{
    std::FILE* file = _wfopen(Wide(path).c_str(), L"wb");
    error = file != nullptr ? std::error_code() : LastError();
    return file;
}

TFileBeside CreateFileBeside(const std::string& path, std::error_code& error)
{
    // A name of our own: the process id and a counter, created only if it does not exist yet.
    static std::atomic<unsigned> counter = 0;
    // The atomic counter keeps names distinct across calls and threads; after 100 clashing names
    // in a row the result is file_exists.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate =
            FolderOf(path) + ".monvera-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(counter++);
        int descriptor = -1;
        // _O_CREAT with _O_EXCL fails with EEXIST when the name is taken, so an existing file is
        // never opened; _SH_DENYNO lets others open it meanwhile.
        if (_wsopen_s(&descriptor, Wide(candidate).c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _SH_DENYNO,
                      _S_IREAD | _S_IWRITE) != 0) {
            // Only a name clash retries; any other error ends the search at once.
            if (errno == EEXIST)
                continue;
            error = LastError();
            return {};
        }
        std::FILE* file = _fdopen(descriptor, "wb");
        if (file == nullptr) {
            error = LastError();
            // When _fdopen fails, the descriptor is still open, so it is closed and the empty file
            // deleted.
            _close(descriptor);
            DeleteFileW(Wide(candidate).c_str());
            return {};
        }
        error.clear();
        return {file, candidate};
    }
    error = std::make_error_code(std::errc::file_exists);
    return {};
}

std::error_code MoveFileOver(const std::string& from, const std::string& to)
{
    // MOVEFILE_REPLACE_EXISTING allows overwriting the target, and MOVEFILE_WRITE_THROUGH returns
    // only after the move has reached the disk.
    if (MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return {};
    return LastWindowsError();
}

void RemoveFile(const std::string& path) noexcept { DeleteFileW(Wide(path).c_str()); }

void RemoveOnInterrupt(const std::string& path) noexcept
{
    const std::wstring wide = Wide(path);
    // The limit counts wide characters, not bytes.
    if (wide.size() >= sizeof interruptedOutput / sizeof interruptedOutput[0])
        return;
    std::memcpy(interruptedOutput, wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
    for (int signal : {SIGINT, SIGTERM})
        std::signal(signal, RemoveOutputAndStop);
}

void ForgetOnInterrupt() noexcept { interruptedOutput[0] = L'\0'; }

// Without _O_BINARY the C runtime turns "\n" into "\r\n" on output and back on input.
void UseBinaryMode(std::FILE* file) noexcept { _setmode(_fileno(file), _O_BINARY); }

std::optional<std::uint64_t> RegularFileSize(std::FILE* file)
{
    struct _stat64 status;
    // _fstat64 gives a 64-bit size, so files over 4 GiB are measured correctly; anything other
    // than a regular file gives nothing.
    if (_fstat64(_fileno(file), &status) != 0 || (status.st_mode & _S_IFMT) != _S_IFREG)
        return std::nullopt;
    return static_cast<std::uint64_t>(status.st_size);
}

bool IsTerminal(std::FILE* file) { return _isatty(_fileno(file)) != 0; }

bool SameFile(const std::string& left, const std::string& right)
{
    const HANDLE a = OpenForIdentity(left);
    const HANDLE b = OpenForIdentity(right);
    BY_HANDLE_FILE_INFORMATION infoA{}, infoB{};
    // The same file means the same volume serial number and the same file index, split into two
    // 32-bit halves; any open or query failure gives false.
    const bool same = a != INVALID_HANDLE_VALUE && b != INVALID_HANDLE_VALUE && GetFileInformationByHandle(a, &infoA) &&
                      GetFileInformationByHandle(b, &infoB) &&
                      infoA.dwVolumeSerialNumber == infoB.dwVolumeSerialNumber &&
                      infoA.nFileIndexHigh == infoB.nFileIndexHigh && infoA.nFileIndexLow == infoB.nFileIndexLow;
    // Each handle is closed on its own, since either may have failed to open.
    if (a != INVALID_HANDLE_VALUE)
        CloseHandle(a);
    if (b != INVALID_HANDLE_VALUE)
        CloseHandle(b);
    return same;
}
