#include "platform/win32/win32_faces.h"

#include <cwchar>
#include <string>

#include "platform/vcl/graphics.h"
#include "platform/win32/win32_api.h"

namespace win32ws {

namespace {

struct CarriedFace {
  const wchar_t* Name;
  const wchar_t* Files[2]; // in the folder "fonts"; null where the face has one file
};

// Western and Central European strikes: the layouts ask for both character sets.
const CarriedFace kCarried[] = {
    {L"MS Sans Serif", {L"sserife.fon", L"sserifee.fon"}},
    {L"Small Fonts", {L"smalle.fon", L"smallee.fon"}},
    {L"Symbol", {L"symbol.ttf", nullptr}},
};

struct Search {
  const wchar_t* Name;
  bool Found = false;
};

int CALLBACK NoteSameName(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM data) {
  Search& search = *reinterpret_cast<Search*>(data);
  search.Found = _wcsicmp(font->lfFaceName, search.Name) == 0;
  return !search.Found; // on until one is found
}

// A face of that very name, in any character set: a name the system answers with a substitute
// face is not one.
bool SystemHas(const wchar_t* name) {
  LOGFONTW wanted{};
  wanted.lfCharSet = static_cast<BYTE>(vcl::TFontCharset::DEFAULT_CHARSET);
  wcsncpy(wanted.lfFaceName, name, LF_FACESIZE - 1);
  Search search{name};
  const HDC dc = GetDC(nullptr);
  EnumFontFamiliesExW(dc, &wanted, NoteSameName, reinterpret_cast<LPARAM>(&search), 0);
  ReleaseDC(nullptr, dc);
  return search.Found;
}

// The folder of the program's file, with its final backslash.
std::wstring ProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  DWORD length;
  while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) ==
         path.size())
    path.resize(path.size() * 2);
  path.resize(length);
  return path.substr(0, path.find_last_of(L'\\') + 1);
}

} // namespace

void LoadMissingFaces() {
  const std::wstring folder = ProgramFolder() + L"fonts\\";
  for (const CarriedFace& face : kCarried) {
    if (SystemHas(face.Name)) continue;
    for (const wchar_t* file : face.Files)
      if (file) AddFontResourceExW((folder + file).c_str(), FR_PRIVATE, nullptr);
  }
}

} // namespace win32ws
