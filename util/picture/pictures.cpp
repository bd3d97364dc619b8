/*
 * Runs each picture operation through a short-lived hidden imaging control. An exported function
 * makes a Control, checks made(), puts a picture in from a file, memory, a DIB or a device
 * context, then resizes, recolours or draws it and takes out a new block where it has a result.
 * The control holds the picture between calls, so loading must come first and the result last.
 * COleException is caught inside each export and ends as 0 or as nothing drawn.
 */
#include "util/picture/pictures.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "data/store/update_times.h"
#include "platform/afx/common_dialogs.h"
#include "platform/afx/cwnd.h"
#include "platform/afx/ole_dispatch_driver.h"
#include "platform/afx/ole_exceptions.h"
#include "platform/afx/wait_cursor.h"
#include "platform/base/global_memory.h"
#include "platform/base/message_box.h"
#include "platform/base/native_path.h"
#include "platform/ui/device_context.h"
#include "platform/ui/dib.h"
#include "platform/ui/gdi_bitmaps.h"
#include "platform/ui/gdi_drawing.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/window_paint.h"
#include "platform/ui/window_styles.h"
#include "util/main_window_box.h"
#include "util/picture/camera_file.h"
#include "util/picture/imaging_control.h"
#include "util/picture/memo_picture_block.h"
#include "util/picture/dib_depth.h"

namespace {

constexpr char kCaption[] = "エラー";
constexpr char kInitFailed[] = "LeadToolsの初期化に失敗しました。";
constexpr char kConvertInitFailed[] = "LeadToolsの初期化に失敗しました。(内部ｺｰﾄﾞ=CNV001)";
constexpr char kRenderInitFailed[] = "LeadToolsの初期化に失敗しました。(内部ｺｰﾄﾞ=RND001)";
constexpr char kFileFailed[] = "画像ﾌｧｲﾙの読み込みに失敗しました。";
constexpr char kDataFailed[] = "画像ﾃﾞｰﾀの変換に失敗しました。";

// CFileDialog reads label and pattern pairs separated by "|", with "||" ending the list. A new
// type needs its own pair and a place in the first entry's patterns.
constexpr char kFilter[] =
    "画像ﾌｧｲﾙ(全て)|*.bmp;*.cal;*.cam;*.cmp;*.eps;*.fax;*.fpx;*.fxs;*.ica;*.img;*.jpg;*.mac;*.msp;*.pcd;"
    "*.pct;*.pcx;*.png;*.psd;*.ras;*.rle;*.tga;*.tif;*.wmf;*.wpg|"
    "ﾋﾞｯﾄﾏｯﾌﾟﾌｧｲﾙ(*.bmp)|*.bmp|CALS ﾗｽﾀ ﾌｧｲﾙ(*.cal)|*.cal|Fenzo FX-10 ﾌｧｲﾙ(*.cam)|*.cam|"
    "LEADTOOL ﾌｧｲﾙ(*.cmp)|*.cmp|PostScript ﾌｧｲﾙ(*.eps)|*.eps|Raw FAX(CCITT) ﾌｧｲﾙ(*.fax)|*.fax|"
    "Flash Pix G ﾌｧｲﾙ(*.fpx)|*.fpx|WinFax(CCITT) ﾌｧｲﾙ(*.fxs)|*.fxs|IOCA(CCITT) ﾌｧｲﾙ(*.ica)|*.ica|"
    "GEM image ﾌｧｲﾙ(*.img)|*.img|JPEG ﾌｧｲﾙ(*.jpg)|*.jpg|MacPaint ﾌｧｲﾙ(*.mac)|*.mac|"
    "Microsoft Paint ﾌｧｲﾙ(*.msp)|*.msp|Kodak Photo-CD ﾌｧｲﾙ(*.pcd)|*.pcd|MacPict ﾌｧｲﾙ(*.pct)|*.pct|"
    "ZSoft PCX ﾌｧｲﾙ(*.pcx)|*.pcx|ﾎﾟｰﾀﾌﾞﾙ ﾈｯﾄﾜｰｸ ｸﾞﾗﾌｨｸｽ ﾌｧｲﾙ(*.png)|*.png|"
    "Adobe Photoshop 3.0 ﾌｧｲﾙ(*.psd)|*.psd|Sun ﾗｽﾀ ﾌｧｲﾙ(*.ras)|*.ras|ﾋﾞｯﾄﾏｯﾌﾟ(RLE) ﾌｧｲﾙ(*.rle)|*.rle|"
    "TARGA ﾌｧｲﾙ(*.tga)|*.tga|TIFF(CCITT) ﾌｧｲﾙ(*.tif)|*.tif|Windows ﾒﾀ ﾌｧｲﾙ(*.wmf)|*.wmf|"
    "Word Perfect ﾌｧｲﾙ(*.wpg)|*.wpg||";

// AskForFile writes up to this many bytes into the caller's path buffer, so it must not exceed the
// size promised to callers.
constexpr size_t kPathBytes = 260;
constexpr int kCameraWidth = 320;
constexpr int kCameraHeight = 240;

void ShowError(const char* text) {
  MessageBeep(MB_ICONHAND);
  MessageBoxA(TopLevelAboveMainWindow(), text, kCaption, MB_OK | MB_ICONHAND);
}

bool DepthAccepted(int bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// The imaging control of one call: a hidden child of the owner (the frame by default, else a
// hidden window of its own), made on entry and destroyed on every way out.
class Control {
 public:
  // The default owner is looked up anew at each construction. If no owner can be had or the
  // control cannot be created, made_ stays false, and callers must test made() before using any
  // other method.
  explicit Control(int width = 50, int height = 50, HWND owner = TopLevelAboveMainWindow()) {
    RECT rect{0, 0, width, height};
    if (owner == 0 && holder_.CreateEx(0, nullptr, "", WS_POPUP, rect, nullptr, 0)) owner = holder_.m_hWnd;
    if (owner == 0) return;
    made_ = window_.CreateControl(CLSID_ImagingControl, nullptr, WS_CHILD, rect, CWnd::FromHandle(owner), 0) != FALSE;
  }
  ~Control() {
    // The control goes before the holder window, which may be its parent; destroying the parent
    // first would take the child window with it.
    if (made_) window_.DestroyWindow();
    if (holder_.m_hWnd != 0) holder_.DestroyWindow();
  }
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  bool made() const { return made_; }

  float Width() { return Property(kImagingBitmapWidth); }
  float Height() { return Property(kImagingBitmapHeight); }
  void Load(const char* path) {
    LONG r;
    // InvokeHelper reads its variable arguments by the VTS list, so types and count must match it
    // exactly. The returned code is not passed on: callers learn of failure from a COleException
    // or from a 0 out of GetBitmap.
    window_.InvokeHelper(kImagingLoad, DISPATCH_METHOD, VT_I4, &r, reinterpret_cast<const BYTE*>(VTS_BSTR VTS_I4 VTS_I4 VTS_I4),
                         path, 0, 0, -1);
  }
  void LoadMemory(HGLOBAL block, DWORD length) {
    LONG r;
    window_.InvokeHelper(kImagingLoadMemory, DISPATCH_METHOD, VT_I4, &r, reinterpret_cast<const BYTE*>(VTS_I4 VTS_I4 VTS_I4 VTS_I4),
                         LONG(block), 0, 0, LONG(length));
  }
  void SetBitmap(HGLOBAL block) {
    LONG r;
    window_.InvokeHelper(kImagingSetBitmap, DISPATCH_METHOD, VT_I4, &r, reinterpret_cast<const BYTE*>(VTS_I4), LONG(block));
  }
  HGLOBAL GetBitmap() {
    // Starts at 0 so that a call which delivers no block reads as failure.
    LONG block = 0;
    window_.InvokeHelper(kImagingGetBitmap, DISPATCH_METHOD, VT_I4, &block, reinterpret_cast<const BYTE*>(VTS_NONE));
    return HGLOBAL(block);
  }
  void Size(float width, float height) {
    LONG r;
    window_.InvokeHelper(kImagingSize, DISPATCH_METHOD, VT_I4, &r, reinterpret_cast<const BYTE*>(VTS_R4 VTS_R4 VTS_I4),
                         width, height, 1);
  }
  void ColorRes(int bits, int palette, int dither) {
    LONG r;
    window_.InvokeHelper(kImagingColorRes, DISPATCH_METHOD, VT_I4, &r, reinterpret_cast<const BYTE*>(VTS_I4 VTS_I4 VTS_I4 VTS_I4),
                         LONG(bits), LONG(palette), LONG(dither), LONG(0));
  }
  void Render(HDC dc, float left, float top, float width, float height) {
    LONG r;
    window_.InvokeHelper(kImagingRender, DISPATCH_METHOD, VT_I4, &r, reinterpret_cast<const BYTE*>(VTS_I4 VTS_R4 VTS_R4 VTS_R4 VTS_R4),
                         LONG(dc), left, top, width, height);
  }
  void Capture(HDC dc, int width, int height) {
    LONG r;
    window_.InvokeHelper(kImagingCapture, DISPATCH_METHOD, VT_I4, &r, reinterpret_cast<const BYTE*>(VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4),
                         LONG(dc), LONG(0), LONG(0), LONG(width), LONG(height));
  }
  void StretchIntensity() {
    LONG r;
    window_.InvokeHelper(kImagingStretchIntensity, DISPATCH_METHOD, VT_I4, &r, reinterpret_cast<const BYTE*>(VTS_NONE));
  }
  HGLOBAL SaveJpeg(DWORD* length) {
    LONG block = 0, bytes = 0;
    LONG r;
    // The control writes the block and its byte count through the two VTS_PI4 pointers. If the
    // call throws, *length keeps the caller's value.
    window_.InvokeHelper(kImagingSaveMemory, DISPATCH_METHOD, VT_I4, &r, reinterpret_cast<const BYTE*>(VTS_PI4 VTS_I4 VTS_I4 VTS_I4 VTS_PI4),
                         &block, LONG(kImagingFormatJpeg), LONG(24), LONG(30), &bytes);
    *length = DWORD(bytes);
    return HGLOBAL(block);
  }

  // Fits the picture into the maximums keeping its proportions.
  void FitInto(int maxWidth, int maxHeight) {
    float width = Width(), height = Height();
    // An empty picture has no proportions, and the divisions below need sizes above zero.
    if (width <= 0 || height <= 0) return;
    // The full width is tried first and the height follows; if that is too tall, the height rules
    // instead. 800 x 600 into 400 x 200 first gives 400 x 300, then about 267 x 200. Small
    // pictures are enlarged: 100 x 50 into 400 x 400 becomes 400 x 200.
    float w = float(maxWidth);
    float h = float(maxWidth) / width * height;
    if (h > float(maxHeight)) {
      h = float(maxHeight);
      w = width * (float(maxHeight) / height);
    }
    Size(w, h);
  }

 private:
  float Property(DISPID id) {
    float value = 0;
    window_.GetProperty(id, VT_R4, &value);
    return value;
  }

  CWnd holder_;
  CWnd window_;
  bool made_ = false;
};

// The path with its extension replaced by "JPG".
std::string JpegBeside(const std::string& path) {
  size_t slash = path.find_last_of("\\/");
  size_t dot = path.find_last_of('.');
  // A dot counts only after the last slash: "C:\a.b\pic" becomes "C:\a.b\pic.JPG", not "C:\a.JPG".
  std::string stem = dot != std::string::npos && (slash == std::string::npos || dot > slash) ? path.substr(0, dot) : path;
  return stem + ".JPG";
}

bool IsCameraFile(const std::string& path) {
  size_t slash = path.find_last_of("\\/");
  size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return false;
  std::string ext = path.substr(dot);
  // Only a to z are raised, whatever the locale, so ".cam" and ".Cam" both match.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](char c) { return char(c >= 'a' && c <= 'z' ? c - 32 : c); });
  return ext == ".CAM";
}

// Leaves `path` untouched on Cancel. The buffer must hold kPathBytes bytes.
bool AskForFile(char* path) {
  HWND frame = TopLevelAboveMainWindow();
  CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kFilter, CWnd::FromHandle(frame));
  char folder[kPathBytes * 2] = {};
  // The dialog structure keeps only the pointer, so `folder` has to live until DoModal returns.
  if (GetSaveFolder(folder) > 0 && folder[0] != '\0') dialog.m_ofn.lpstrInitialDir = folder;
  if (dialog.DoModal() != IDOK) return false;
  CString chosen = dialog.GetPathName();
  std::snprintf(path, kPathBytes, "%s", static_cast<const char*>(chosen));
  // Repaints the area the dialog covered at once, because the load that follows does not return to
  // the message loop first.
  if (frame != 0) RedrawWindow(frame, nullptr, 0, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  return true;
}

}  // namespace

HGLOBAL U_File2Bmp(char* path, int ask) {
  if (path == nullptr) return 0;
  if (ask == 1 && !AskForFile(path)) return 0;
  // An empty path gives 0 without a message, as Cancel does.
  if (path[0] == '\0') return 0;
  // Made after the dialog has closed, so the wait cursor covers only the load; its destructor
  // restores the old cursor.
  CWaitCursor wait;
  Control control;
  if (!control.made()) {
    ShowError(kInitFailed);
    return 0;
  }
  std::string source(path);
  std::string temporary;
  HGLOBAL result = 0;
  try {
    if (IsCameraFile(source)) {
      // Named before the conversion runs, so that the removal below also covers a conversion or
      // load that fails.
      temporary = JpegBeside(source);
      CameraFileResult kind = ConvertCameraFile(source.c_str(), temporary.c_str());
      if (kind != kCameraNothing) {
        control.Load(temporary.c_str());
        // Only kCameraPicture results are brought to 320 x 240; other kinds keep the size they
        // load with. kCameraNothing skips the load and leaves 0, which shows the file error.
        if (kind == kCameraPicture) control.Size(kCameraWidth, kCameraHeight);
        result = control.GetBitmap();
      }
    } else {
      control.Load(source.c_str());
      result = control.GetBitmap();
    }
  } catch (const COleException&) {
    result = 0;
  }
  // Comes after GetBitmap, when the control no longer needs the file, and is reached after a
  // caught exception too.
  if (!temporary.empty()) std::remove(NativePath(temporary.c_str()).c_str());
  if (result == 0) ShowError(kFileFailed);
  return result;
}

HGLOBAL U_mem2Bmp(const BYTE* data, DWORD* length, int maxWidth, int maxHeight) {
  if (data == nullptr || length == nullptr || *length == 0) {
    ShowError(kDataFailed);
    return 0;
  }
  // The control takes a block handle rather than a pointer, so the caller's bytes are copied into
  // a movable block.
  HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, *length);
  if (copy == 0) {
    ShowError(kDataFailed);
    return 0;
  }
  std::memcpy(GlobalLock(copy), data, *length);
  GlobalUnlock(copy);
  HGLOBAL result = 0;
  {
    // The inner scope destroys the control before the block it loaded from is freed.
    Control control;
    if (!control.made()) {
      GlobalFree(copy);
      ShowError(kInitFailed);
      return 0;
    }
    try {
      control.LoadMemory(copy, *length);
      // Both maximums must be positive; with either at 0 the picture keeps its size.
      if (maxWidth > 0 && maxHeight > 0) control.FitInto(maxWidth, maxHeight);
      result = control.GetBitmap();
    } catch (const COleException&) {
      result = 0;
    }
  }
  GlobalFree(copy);
  if (result == 0) ShowError(kDataFailed);
  return result;
}

HGLOBAL U_DIB2JPG(HGLOBAL bitmap, DWORD* length, int maxWidth, int maxHeight) {
  if (length == nullptr) return 0;
  Control control;
  if (!control.made()) {
    ShowError(kInitFailed);
    return 0;
  }
  HGLOBAL result = 0;
  try {
    control.SetBitmap(bitmap);
    if (maxWidth > 0 && maxHeight > 0) control.FitInto(maxWidth, maxHeight);
    // *length is written only here, so after any earlier failure it still holds the caller's
    // value.
    result = control.SaveJpeg(length);
  } catch (const COleException&) {
    result = 0;
  }
  if (result == 0) ShowError(kDataFailed);
  return result;
}

HGLOBAL U_BitmapConvert(int bits, HGLOBAL bitmap) {
  if (!DepthAccepted(bits) || bitmap == 0) return 0;
  const void* header = GlobalLock(bitmap);
  if (header == nullptr) return 0;
  DibLayout layout;
  // A header that cannot be read counts as not 16-bit and is left to the control to judge. The
  // block is unlocked before ConvertDibDepth locks it again.
  bool sixteen = ReadDibLayout(header, GlobalSize(bitmap), &layout) && layout.bitCount == 16;
  GlobalUnlock(bitmap);
  // 16 to 24 bits is done here, by the header's masks, without the control.
  if (sixteen && bits == 24) return ConvertDibDepth(bitmap, 24);
  Control control(500, 250);
  if (!control.made()) {
    ShowError(kConvertInitFailed);
    return 0;
  }
  try {
    control.SetBitmap(bitmap);
    // Depths with a palette are asked for with dithering, deeper ones without.
    if (bits > 8) {
      control.ColorRes(bits, 4, 0);
    } else {
      control.ColorRes(bits, 1, 1);
    }
    return control.GetBitmap();
  } catch (const COleException&) {
    return 0;
  }
}

void U_RenderDIB(HDC dc, HGLOBAL bitmap, int left, int top, int right, int bottom, int) {
  if (bitmap == 0 || right <= left || bottom <= top) return;
  Control control;
  if (!control.made()) {
    ShowError(kRenderInitFailed);
    return;
  }
  try {
    control.SetBitmap(bitmap);
    // The target device decides the depth: above 8 bits per pixel the picture is drawn at 24 bits,
    // otherwise as a dithered 8-bit one.
    if (GetDeviceCaps(dc, BITSPIXEL) > 8) {
      control.ColorRes(24, 4, 0);
    } else {
      control.ColorRes(8, 1, 1);
    }
    float width = control.Width(), height = control.Height();
    if (width <= 0 || height <= 0) return;
    float areaWidth = float(right - left), areaHeight = float(bottom - top);
    // The smaller ratio keeps both sides inside. A 200 x 100 picture in a 300 x 300 area gets 1.5,
    // is drawn 300 x 150 and starts 75 below the top.
    float scale = std::min(areaWidth / width, areaHeight / height);
    float w = width * scale, h = height * scale;
    control.Render(dc, float(left) + (areaWidth - w) / 2, float(top) + (areaHeight - h) / 2, w, h);
  } catch (const COleException&) {
  }
}

HGLOBAL U_Memo2Bitmap(int maxWidth, int maxHeight, int bits, const BYTE* block, int fit, int extra) {
  if (maxWidth <= 0 || maxHeight <= 0 || !DepthAccepted(bits) || block == nullptr) return 0;
  // The block carries no size of its own: it is checked against the movable block it lies in.
  HGLOBAL holder = GlobalHandle(block);
  if (holder == 0) return 0;
  // The lock serves only to find the start and size of the block. `block` is used after the
  // unlock, so the caller must keep its own lock during the call.
  const BYTE* start = static_cast<const BYTE*>(GlobalLock(holder));
  size_t available = GlobalSize(holder);
  GlobalUnlock(holder);
  // The order matters: a pointer before the start is refused before the difference is taken as
  // unsigned.
  if (start == nullptr || block < start || size_t(block - start) > available) return 0;
  available -= size_t(block - start);
  if (available < sizeof(MemoPictureBlock)) return 0;
  MemoPictureBlock head;
  std::memcpy(&head, block, sizeof head);
  if (head.kind == 0 || head.format != kMemoPicturePackedDib) return 0;
  const BYTE* dib = block + sizeof head;
  size_t dibSize = available - sizeof head;
  DibLayout layout;
  if (!ReadDibLayout(dib, dibSize, &layout)) return 0;
  size_t table = layout.headerBytes + layout.colorCount * layout.paletteBytes;
  // Testing the table first keeps dibSize - table from wrapping, and subtracting avoids a sum that
  // could overflow.
  if (table > dibSize || layout.imageBytes > dibSize - table) return 0;
  const LONG width = head.width, height = head.height;
  if (width <= 0 || height <= 0 || width > 32768 || height > 32768) return 0;
  // With `fit` 0 the picture is cut, not scaled: 800 wide with a maximum of 320 captures the left
  // 320 columns. With `fit` 1 all of it is captured and scaled afterwards.
  int captureWidth = fit ? width : std::min<int>(width, maxWidth);
  int captureHeight = fit ? height : std::min<int>(height, maxHeight);

  Control control;
  if (!control.made()) return 0;
  HDC screen = GetDC(0);
  HDC memory = CreateCompatibleDC(screen);
  // Made from the screen's context, because a new memory context holds a monochrome bitmap and
  // would give a monochrome canvas.
  HBITMAP canvas = CreateCompatibleBitmap(screen, captureWidth, captureHeight);
  ReleaseDC(0, screen);
  HGDIOBJ old = SelectObject(memory, canvas);
  const BYTE* pixels = dib + table;
  // Source and target sizes are equal, so nothing is scaled; what reaches past the canvas is
  // clipped. The drawn size is the DIB's, the captured size the block head's.
  StretchDIBits(memory, 0, 0, layout.width, layout.height, 0, 0, layout.width, layout.height, pixels,
                reinterpret_cast<const BITMAPINFO*>(dib), DIB_RGB_COLORS, SRCCOPY);
  HGLOBAL result = 0;
  try {
    control.Capture(memory, captureWidth, captureHeight);
    if (fit == 1) control.FitInto(maxWidth, maxHeight);
    if (extra) control.StretchIntensity();
    // The depth is reduced last, so that scaling and intensity work on the captured colours and
    // the palette suits the final picture.
    control.ColorRes(bits, 2, 1);
    result = control.GetBitmap();
  } catch (const COleException&) {
    result = 0;
  }
  // The canvas must be selected out before it is deleted, since GDI does not delete a bitmap still
  // selected into a context.
  SelectObject(memory, old);
  DeleteObject(canvas);
  DeleteDC(memory);
  return result;
}
