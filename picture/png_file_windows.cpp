// PNG through Windows' own imaging component (WIC): the bitmap is encoded in memory, then
// written whole.
#include "picture/png_file.h"

#include "platform/win32/win32_api.h"

#include <objbase.h>
#include <wincodec.h>

#include <cstdio>
#include <vector>

#include "picture/output_file_windows.h"
#include "platform/rtl/sysutils.h"

namespace tools {

namespace {

// A COM interface pointer, released with its owner.
template <class T> class Com {
public:
  Com() = default;
  ~Com() {
    if (p_) p_->Release();
  }
  Com(const Com&) = delete;
  Com& operator=(const Com&) = delete;
  T* operator->() const { return p_; }
  T* Get() const { return p_; }
  T** Out() { return &p_; }

private:
  T* p_ = nullptr;
};

// COM for this thread while the picture is encoded; a thread that has it already keeps it.
class ComUse {
public:
  ComUse() : started_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) {}
  ~ComUse() {
    if (started_) CoUninitialize();
  }
  ComUse(const ComUse&) = delete;
  ComUse& operator=(const ComUse&) = delete;

private:
  bool started_;
};

void Check(HRESULT result, const std::string& path, const char* step) {
  if (FAILED(result)) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(result));
    throw rtl::Exception("Cannot write \"" + path + "\": the PNG encoder failed to " + step + " (" +
                         code + ")");
  }
}

std::vector<unsigned char> Encode(const vcl::TBitmap& bitmap, const std::string& path) {
  ComUse com;
  Com<IWICImagingFactory> factory;
  Check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                         IID_IWICImagingFactory, reinterpret_cast<void**>(factory.Out())),
        path, "start");
  Com<IStream> stream;
  Check(CreateStreamOnHGlobal(nullptr, TRUE, stream.Out()), path, "make its stream");
  Com<IWICBitmapEncoder> encoder;
  Check(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.Out()), path, "start");
  Check(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache), path, "start");
  Com<IWICBitmapFrameEncode> frame;
  Com<IPropertyBag2> options;
  Check(encoder->CreateNewFrame(frame.Out(), options.Out()), path, "make a frame");
  Check(frame->Initialize(options.Get()), path, "make a frame");
  Check(frame->SetSize(UINT(bitmap.Width()), UINT(bitmap.Height())), path, "set the size");
  // The bitmap's rows are blue, green, red: the encoder takes them as they are and writes 8-bit
  // RGB. An encoder that asks for another format would change the colours' bytes.
  WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
  Check(frame->SetPixelFormat(&format), path, "take 24-bit pixels");
  if (!IsEqualGUID(format, GUID_WICPixelFormat24bppBGR))
    Check(WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT, path, "take 24-bit pixels");
  const UINT rowBytes = UINT(bitmap.Width()) * 3;
  for (int y = 0; y < bitmap.Height(); ++y)
    Check(frame->WritePixels(1, rowBytes, rowBytes, const_cast<BYTE*>(bitmap.ScanLine(y))), path,
          "take the pixels");
  Check(frame->Commit(), path, "finish the picture");
  Check(encoder->Commit(), path, "finish the picture");

  STATSTG stat;
  Check(stream->Stat(&stat, STATFLAG_NONAME), path, "measure the picture");
  HGLOBAL memory = nullptr;
  Check(GetHGlobalFromStream(stream.Get(), &memory), path, "hand the picture over");
  const auto* bytes = static_cast<const unsigned char*>(GlobalLock(memory));
  std::vector<unsigned char> png(bytes, bytes + stat.cbSize.QuadPart);
  GlobalUnlock(memory);
  return png;
}

} // namespace

void WritePng(const vcl::TBitmap& bitmap, const std::string& path) {
  if (bitmap.Width() <= 0 || bitmap.Height() <= 0)
    throw rtl::Exception("An empty picture cannot be written as PNG");
  const std::vector<unsigned char> png = Encode(bitmap, path);
  WriteWholeFile(path, png.data(), png.size());
}

} // namespace tools
