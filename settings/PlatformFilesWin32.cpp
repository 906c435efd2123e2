#include "settings/PlatformFiles.h"
#include "settings/PathText.h"

#include <algorithm>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

std::wstring wide(const std::string& path) {
    const std::u16string units = utf16FromPath(path);
    const std::wstring given(units.begin(), units.end());
    if (given.size() < MAX_PATH)
        return given;
    // A temporary file's name is longer than that of the file it replaces: past MAX_PATH
    // only the long form of the full path ("\\?\C:\...", "\\?\UNC\host\share\...")
    // reaches the file. That form is taken literally, so the path is made full first.
    const DWORD size = GetFullPathNameW(given.c_str(), 0, nullptr, nullptr);
    std::wstring full(size, L'\0');
    const DWORD length = size == 0 ? 0 : GetFullPathNameW(given.c_str(), size, &full[0], nullptr);
    if (length == 0 || length >= size)
        return given;
    full.resize(length);
    if (full.compare(0, 4, L"\\\\?\\") == 0)
        return full;
    return full.compare(0, 2, L"\\\\") == 0 ? L"\\\\?\\UNC\\" + full.substr(2) : L"\\\\?\\" + full;
}

std::string narrow(const wchar_t* name) {
    const std::wstring_view units(name);
    return pathFromUtf16(std::u16string(units.begin(), units.end()));
}

// The byte that WriterFile locks: far past any data, so that the lock, which Windows
// enforces on reads and writes, never meets a reader of the file once it is in place.
constexpr DWORD writerLockOffsetHigh = 0x100;  // 2^40

bool lockWriterByte(HANDLE file) {
    OVERLAPPED at = {};
    at.OffsetHigh = writerLockOffsetHigh;
    return LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) != 0;
}

// The path the system gives for an open file ("\\?\C:\dir\name", "\\?\UNC\host\share\name")
// in the usual form that the program's own paths take.
std::string usualForm(const std::wstring& final) {
    constexpr std::wstring_view longUnc = L"\\\\?\\UNC\\";
    constexpr std::wstring_view longPrefix = L"\\\\?\\";
    if (final.compare(0, longUnc.size(), longUnc) == 0)
        return narrow((L"\\\\" + final.substr(longUnc.size())).c_str());
    if (final.compare(0, longPrefix.size(), longPrefix) == 0)
        return narrow(final.c_str() + longPrefix.size());
    return narrow(final.c_str());
}

const DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

}  // namespace

std::vector<std::string> listMatchingFiles(const std::string& pattern) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW entry;
    HANDLE search = FindFirstFileW(wide(pattern).c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    const DWORD skipped = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    do {
        if ((entry.dwFileAttributes & skipped) == 0)
            names.push_back(narrow(entry.cFileName));
    } while (FindNextFileW(search, &entry));
    FindClose(search);
    return names;
}

bool replaceFile(const std::string& from, const std::string& to) {
    // Windows replaces no file that is open, however it was shared: while a reader, or
    // another writer that has just put its own file there, holds it for a moment, ask
    // again, for at most about half a second.
    for (DWORD wait = 1;; wait *= 2) {
        if (MoveFileExW(wide(from).c_str(), wide(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        const DWORD error = GetLastError();
        if ((error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) || wait > 256)
            return false;
        Sleep(wait);
    }
}

std::string fileBehindLinks(const std::string& path) {
    // Opening follows every link, a Windows one and a Unix one under Wine alike; the open
    // file's final name is then the file they lead to.
    HANDLE file = CreateFileW(wide(path).c_str(), 0, shareAll, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return path;
    // A device or a pipe is no file to replace: the write replaces the link.
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        return path;
    }
    std::wstring final(1024, L'\0');
    DWORD length = GetFinalPathNameByHandleW(file, &final[0], static_cast<DWORD>(final.size()), 0);
    if (length >= final.size()) {
        final.resize(length + 1);
        length = GetFinalPathNameByHandleW(file, &final[0], static_cast<DWORD>(final.size()), 0);
    }
    CloseHandle(file);
    if (length == 0 || length >= final.size())
        return path;
    final.resize(length);
    return usualForm(final);
}

WriterFile::Created WriterFile::create(const std::string& path) {
    close();
    // Shared for deletion, so that the file can be put in place while it is still held.
    HANDLE file =
        CreateFileW(wide(path).c_str(), GENERIC_WRITE, shareAll, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ? Created::nameTaken : Created::failed;
    }
    if (!lockWriterByte(file)) {
        CloseHandle(file);
        DeleteFileW(wide(path).c_str());
        return Created::failed;
    }
    handle_ = reinterpret_cast<intptr_t>(file);
    return Created::yes;
}

bool WriterFile::writeAll(const std::string& bytes) {
    HANDLE file = reinterpret_cast<HANDLE>(handle_);
    for (size_t done = 0; done < bytes.size();) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1 << 20));
        if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0)
            return false;
        done += written;
    }
    return FlushFileBuffers(file) != 0;
}

void WriterFile::close() {
    if (handle_ != -1)
        CloseHandle(reinterpret_cast<HANDLE>(handle_));
    handle_ = -1;
}

bool removeAbandonedFile(const std::string& path) {
    HANDLE file = CreateFileW(wide(path).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, shareAll, nullptr,
                              OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER size = {};
    FILETIME written = {}, now = {};
    GetSystemTimeAsFileTime(&now);
    const auto ticks = [](const FILETIME& time) {
        return static_cast<unsigned long long>(time.dwHighDateTime) << 32 | time.dwLowDateTime;
    };
    constexpr unsigned long long minute = 60ULL * 10000000;  // in 100 ns
    FILE_DISPOSITION_INFO removal = {TRUE};
    const bool removed = GetFileSizeEx(file, &size) && GetFileTime(file, nullptr, nullptr, &written) &&
                         (size.QuadPart > 0 || ticks(now) - ticks(written) > minute) && lockWriterByte(file) &&
                         SetFileInformationByHandle(file, FileDispositionInfo, &removal, sizeof removal);
    CloseHandle(file);
    return removed;
}

uint32_t currentProcessId() {
    return GetCurrentProcessId();
}

std::string pathPartOfText(const std::string& text) {
    std::wstring units(text.size(), L'\0');
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), &units[0],
                                           static_cast<int>(units.size()));
    units.resize(length > 0 ? length : 0);
    return narrow(units.c_str());
}

std::string textOfPath(const std::string& path) {
    const std::wstring units = wide(path);
    const int size =
        WideCharToMultiByte(CP_ACP, 0, units.data(), static_cast<int>(units.size()), nullptr, 0, "?", nullptr);
    std::string text(size > 0 ? size : 0, '\0');
    if (size > 0)
        WideCharToMultiByte(CP_ACP, 0, units.data(), static_cast<int>(units.size()), &text[0], size, "?", nullptr);
    return text;
}

bool fileExists(const std::string& path) {
    return GetFileAttributesW(wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool removeFile(const std::string& path) {
    return DeleteFileW(wide(path).c_str()) != 0;
}

FILE* openForReading(const std::string& path) {
    // Shared for deletion too, so that a reader never keeps a writer from putting a new
    // file in place.
    HANDLE handle = CreateFileW(wide(path).c_str(), GENERIC_READ, shareAll, nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return nullptr;
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        CloseHandle(handle);
        return nullptr;
    }
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (descriptor == -1) {
        CloseHandle(handle);
        return nullptr;
    }
    FILE* file = _fdopen(descriptor, "rb");
    if (file == nullptr)
        _close(descriptor);
    return file;
}

namespace {

// The volume and the number of the file at path on it.
bool fileIdentity(const std::string& path, BY_HANDLE_FILE_INFORMATION& identity) {
    HANDLE file =
        CreateFileW(wide(path).c_str(), 0, shareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const bool known = GetFileInformationByHandle(file, &identity) != 0;
    CloseHandle(file);
    return known;
}

}  // namespace

bool sameFile(const std::string& a, const std::string& b) {
    BY_HANDLE_FILE_INFORMATION first, second;
    return fileIdentity(a, first) && fileIdentity(b, second) &&
           first.dwVolumeSerialNumber == second.dwVolumeSerialNumber && first.nFileIndexHigh == second.nFileIndexHigh &&
           first.nFileIndexLow == second.nFileIndexLow;
}
