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

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

wchar_t interruptedOutput[4096]; // what the signal handler removes; empty for nothing
DWORD lastError = 0;             // the last failure of a Windows call, for SystemReason

std::wstring Wide(const std::string& utf8)
{
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
    return wide;
}

extern "C" void RemoveOutputAndStop(int signal)
{
    if (interruptedOutput[0] != L'\0')
        DeleteFileW(interruptedOutput);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

std::string FolderOf(const std::string& path)
{
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

HANDLE OpenForIdentity(const std::string& path)
{
    return CreateFileW(Wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

} // namespace

std::FILE* OpenForReading(const std::string& path) { return _wfopen(Wide(path).c_str(), L"rb"); }

TFileBeside CreateFileBeside(const std::string& path)
{
    // A name of our own: the process id and a counter, created only if it does not exist yet.
    static std::atomic<unsigned> counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate =
            FolderOf(path) + ".monvera-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(counter++);
        int descriptor = -1;
        if (_wsopen_s(&descriptor, Wide(candidate).c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _SH_DENYNO,
                      _S_IREAD | _S_IWRITE) != 0) {
            if (errno == EEXIST)
                continue;
            return {};
        }
        std::FILE* file = _fdopen(descriptor, "wb");
        if (file == nullptr) {
            _close(descriptor);
            DeleteFileW(Wide(candidate).c_str());
            return {};
        }
        return {file, candidate};
    }
    return {};
}

bool MoveFileOver(const std::string& from, const std::string& to)
{
    if (MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    lastError = GetLastError();
    errno = 0;
    return false;
}

void RemoveFile(const std::string& path) noexcept { DeleteFileW(Wide(path).c_str()); }

void RemoveOnInterrupt(const std::string& path) noexcept
{
    const std::wstring wide = Wide(path);
    if (wide.size() >= sizeof interruptedOutput / sizeof interruptedOutput[0])
        return;
    std::memcpy(interruptedOutput, wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
    for (int signal : {SIGINT, SIGTERM})
        std::signal(signal, RemoveOutputAndStop);
}

void ForgetOnInterrupt() noexcept { interruptedOutput[0] = L'\0'; }

void UseBinaryMode(std::FILE* file) noexcept { _setmode(_fileno(file), _O_BINARY); }

std::optional<std::uint64_t> RegularFileSize(std::FILE* file)
{
    struct _stat64 status;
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
    const bool same = a != INVALID_HANDLE_VALUE && b != INVALID_HANDLE_VALUE && GetFileInformationByHandle(a, &infoA) &&
                      GetFileInformationByHandle(b, &infoB) &&
                      infoA.dwVolumeSerialNumber == infoB.dwVolumeSerialNumber &&
                      infoA.nFileIndexHigh == infoB.nFileIndexHigh && infoA.nFileIndexLow == infoB.nFileIndexLow;
    if (a != INVALID_HANDLE_VALUE)
        CloseHandle(a);
    if (b != INVALID_HANDLE_VALUE)
        CloseHandle(b);
    return same;
}

std::string SystemReason()
{
    if (errno == 0 && lastError != 0)
        return std::system_category().message(static_cast<int>(lastError));
    return std::strerror(errno);
}
