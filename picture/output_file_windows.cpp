#include "picture/output_file_windows.h"

#include "platform/win32/win32_api.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/rtl/sysutils.h"

namespace tools {

namespace {

// The temporary file while it exists, for RemoveTemporaryFileNow, which may not allocate.
wchar_t temporary[MAX_PATH];

std::string SystemReason(DWORD error) {
  char text[512];
  DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                error, 0, text, sizeof text, nullptr);
  // One line, as strerror gives it: no line end, no full stop.
  while (length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r' ||
                        text[length - 1] == ' ' || text[length - 1] == '.'))
    --length;
  if (length == 0) return "system error " + std::to_string(error);
  return std::string(text, length);
}

[[noreturn]] void Fail(const std::string& path, DWORD error) {
  throw rtl::Exception("Cannot write \"" + path + "\": " + SystemReason(error));
}

std::wstring Wide(const std::string& text) {
  const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), int(text.size()), nullptr, 0);
  std::wstring wide(std::size_t(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), int(text.size()), wide.data(), length);
  return wide;
}

// The name as a full path with backslashes, which every call below takes alike.
std::wstring FullPath(const std::string& path) {
  const std::wstring wide = Wide(path);
  const DWORD size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  std::wstring full(size, L'\0');
  const DWORD length = size ? GetFullPathNameW(wide.c_str(), size, full.data(), nullptr) : 0;
  if (length == 0 || length >= size) Fail(path, GetLastError());
  full.resize(length);
  return full;
}

bool WriteAll(HANDLE file, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    DWORD written = 0;
    const DWORD chunk = DWORD(std::min<std::size_t>(size, 1u << 30));
    if (!WriteFile(file, bytes, chunk, &written, nullptr)) return false;
    bytes += written;
    size -= written;
  }
  return true;
}

// Through the C library, whose standard output PreparePictureOutput (picture_output.h) made
// binary.
void WriteStandardOutput(const std::string& path, const void* data, std::size_t size) {
  if (std::fwrite(data, 1, size, stdout) != size || std::fflush(stdout) != 0)
    throw rtl::Exception("Cannot write \"" + path + "\": " + std::strerror(errno));
}

// Writes the temporary file whole; false with the error set when it cannot.
bool WriteTemporary(const void* data, std::size_t size) {
  const HANDLE file = CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const bool written = WriteAll(file, data, size) && FlushFileBuffers(file);
  const DWORD error = GetLastError();
  CloseHandle(file);
  SetLastError(error);
  return written;
}

// Puts the temporary file in the name's place.
bool PutInPlace(const std::wstring& target) {
  if (ReplaceFileW(target.c_str(), temporary, nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                   nullptr))
    return true;
  // No file at the name yet, or the old one gone and the new one left under its own name.
  const DWORD error = GetLastError();
  if (error != ERROR_FILE_NOT_FOUND && error != ERROR_UNABLE_TO_MOVE_REPLACEMENT) return false;
  return MoveFileExW(temporary, target.c_str(), MOVEFILE_WRITE_THROUGH);
}

} // namespace

void WriteWholeFile(const std::string& path, const void* data, std::size_t size) {
  if (path == "-") return WriteStandardOutput(path, data, size);
  const std::wstring target = FullPath(path);
  // A folder is never put aside for a picture (Wine's ReplaceFileW would rename it).
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
    throw rtl::Exception("Cannot write \"" + path + "\": it is a folder");
  const std::wstring folder = target.substr(0, target.find_last_of(L'\\') + 1);
  // Makes a new empty file of a unique name in the folder, or fails as writing there would.
  if (!GetTempFileNameW(folder.c_str(), L"qvr", 0, temporary)) {
    temporary[0] = L'\0';
    Fail(path, GetLastError());
  }
  if (!WriteTemporary(data, size) || !PutInPlace(target)) {
    const DWORD error = GetLastError();
    RemoveTemporaryFileNow();
    Fail(path, error);
  }
  temporary[0] = L'\0';
}

void RemoveTemporaryFileNow() {
  if (temporary[0] != L'\0') DeleteFileW(temporary);
  temporary[0] = L'\0';
}

} // namespace tools
