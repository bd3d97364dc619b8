// ActiveX controls placed in windows: CWnd::CreateControl makes the control by class id or
// program id with a window in its parent (a plain one, or the control's own), calls reach it
// by dispatch id, input reaches its window, and the control is released with its window.
#include <gtest/gtest.h>

#include "platform/afx/afx.h"
#include "platform/base/dispatch_object.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"

namespace {

constexpr CLSID kBridgeClass = {0xFC284B71, 0x491F, 0x11D4, {0x99, 0x51, 0x00, 0x00, 0xF4, 0x62, 0x04, 0xF1}};
constexpr CLSID kPictureClass = {0x3A9D2E50, 0x1F4C, 0x4B7E, {0xA1, 0x22, 0x30, 0x44, 0x55, 0x66, 0x77, 0x88}};
constexpr CLSID kBareClass = {0x3A9D2E51, 0x1F4C, 0x4B7E, {0xA1, 0x22, 0x30, 0x44, 0x55, 0x66, 0x77, 0x88}};
constexpr DISPID kConnect = 0x60030000;
constexpr DISPID kClicks = 1;
constexpr COLORREF kPictureBlue = RGB(0x20, 0x40, 0xC0);

int bridgesAlive = 0;

// A control with no window of its own, answering one method.
class Bridge : public DispatchObject {
 public:
  Bridge() {
    ++bridgesAlive;
    AddMethod(kConnect, "Connect", 0, [](DispatchCall& call) {
      call.Result().vt = VT_BOOL;
      call.Result().boolVal = VARIANT_FALSE;  // nothing to connect to here
      return S_OK;
    });
  }
  ~Bridge() override { --bridgesAlive; }
};

LRESULT PictureProcedure(HWND, UINT, WPARAM, LPARAM);

const char* PictureClass() {
  static const char* name = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = PictureProcedure;
    wc.lpszClassName = "VrnTestPictureControl";
    RegisterClassA(&wc);
    return "VrnTestPictureControl";
  }();
  return name;
}

// A control that shows a picture in a window of its own and counts the clicks on it.
class Picture : public DispatchObject, public IControlWindow {
 public:
  LONG clicks = 0;

  Picture() {
    AddProperty(
        kClicks, "Clicks",
        [this](DispatchCall& call) {
          call.Result().vt = VT_I4;
          call.Result().lVal = clicks;
          return S_OK;
        },
        nullptr);
  }
  HRESULT QueryInterface(REFIID iid, void** object) override { return DispatchObject::QueryInterface(iid, object); }
  ULONG AddRef() override { return DispatchObject::AddRef(); }
  ULONG Release() override { return DispatchObject::Release(); }
  HRESULT CreateControlWindow(HWND parent, const RECT& rect, DWORD style, UINT id, HWND* window) override {
    *window = CreateWindowExA(0, PictureClass(), "", style, rect.left, rect.top, rect.right - rect.left,
                              rect.bottom - rect.top, parent, HMENU(uintptr_t(id)), 0, nullptr);
    if (*window == 0) return E_FAIL;
    SetWindowLongPtrA(*window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    return S_OK;
  }

 protected:
  void* FindInterface(REFIID iid) override {
    return iid == IID_IControlWindow ? static_cast<IControlWindow*>(this) : nullptr;
  }
};

LRESULT PictureProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* picture = reinterpret_cast<Picture*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    RECT client;
    GetClientRect(hwnd, &client);
    HBRUSH blue = CreateSolidBrush(kPictureBlue);
    FillRect(dc, &client, blue);
    DeleteObject(blue);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    TextOutA(dc, 8, 8, "画像ｺﾝﾄﾛｰﾙ", int(sizeof "画像ｺﾝﾄﾛｰﾙ" - 1));
    EndPaint(hwnd, &paint);
    return 0;
  }
  if (message == WM_LBUTTONDOWN && picture != nullptr) ++picture->clicks;
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

// An object that answers no IDispatch.
class Bare : public IUnknown {
 public:
  HRESULT QueryInterface(REFIID iid, void** object) override {
    *object = iid == IID_IUnknown ? static_cast<IUnknown*>(this) : nullptr;
    if (*object == nullptr) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++references_; }
  ULONG Release() override {
    ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }
  static HRESULT Create(REFIID iid, void** object) {
    Bare* made = new Bare;
    HRESULT result = made->QueryInterface(iid, object);
    made->Release();
    return result;
  }

 private:
  virtual ~Bare() = default;
  ULONG references_ = 1;
};

const char* HostClass() {
  static const char* name = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hbrBackground = HBRUSH(COLOR_BTNFACE + 1);
    wc.lpszClassName = "VrnAfxControlHost";
    RegisterClassA(&wc);
    return "VrnAfxControlHost";
  }();
  return name;
}

// The control's object, seeing the clicks its window gets before the control does.
class PictureHolder : public CWnd {
 public:
  int presses = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_LBUTTONDOWN) ++presses;
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

void Pump() {
  ProcessQtEvents();
  MSG msg;
  while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

class ControlContainer : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(AfxOleInit());
    ASSERT_TRUE(host_.CreateEx(0, HostClass(), "ｺﾝﾃﾅ", WS_POPUP | WS_VISIBLE, 0, 0, 240, 160, 0, 0));
  }
  void TearDown() override {
    host_.DestroyWindow();
    CoUninitialize();
  }

  // The number of child windows of the host.
  int Children() const {
    int count = 0;
    for (HWND child = GetWindow(host_.m_hWnd, GW_CHILD); child != 0; child = GetWindow(child, GW_HWNDNEXT)) ++count;
    return count;
  }

  ComClassRegistration bridge_{kBridgeClass, "Vrn.TestBridge", CreateDispatchObject<Bridge>};
  ComClassRegistration picture_{kPictureClass, nullptr, CreateDispatchObject<Picture>};
  ComClassRegistration bare_{kBareClass, nullptr, Bare::Create};
  CWnd host_;
};

TEST_F(ControlContainer, AControlNeedsTheContainerEnabled) {
  if (AfxControlContainerEnabled()) GTEST_SKIP() << "enabled by an earlier test of this process";
  CWnd control;
  EXPECT_FALSE(control.CreateControl(kBridgeClass, nullptr, 0, CRect(0, 0, 50, 50), &host_, 0));
  EXPECT_EQ(Children(), 0);
  EXPECT_EQ(bridgesAlive, 0);
}

TEST_F(ControlContainer, AHiddenControlSitsInItsParentAndAnswersByDispatchId) {
  AfxEnableControlContainer();
  auto* control = new CWnd;
  ASSERT_TRUE(control->CreateControl(kBridgeClass, nullptr, 0, CRect(0, 0, 50, 50), &host_, 0));
  EXPECT_EQ(bridgesAlive, 1);
  EXPECT_EQ(::GetParent(control->m_hWnd), host_.m_hWnd);
  EXPECT_FALSE(control->IsWindowVisible());
  CRect rect;
  control->GetWindowRect(&rect);
  EXPECT_EQ(rect.Width(), 50);
  EXPECT_EQ(rect.Height(), 50);
  BOOL connected = TRUE;
  control->InvokeHelper(kConnect, DISPATCH_METHOD, VT_BOOL, &connected, nullptr);
  EXPECT_FALSE(connected);

  control->DestroyWindow();
  EXPECT_EQ(bridgesAlive, 0);  // released with its window
  EXPECT_EQ(control->m_hWnd, 0u);
  EXPECT_THROW(control->InvokeHelper(kConnect, DISPATCH_METHOD, VT_EMPTY, nullptr, nullptr), COleException);
  delete control;

  // An object deleted while its window lives lets its control go too.
  auto* byName = new CWnd;
  ASSERT_TRUE(byName->CreateControl("vrn.testbridge", nullptr, 0, CRect(0, 0, 50, 50), &host_, 0));
  EXPECT_EQ(bridgesAlive, 1);
  delete byName;
  EXPECT_EQ(bridgesAlive, 0);
}

TEST_F(ControlContainer, AControlThatCannotBeMadeLeavesNoWindow) {
  AfxEnableControlContainer();
  const CLSID unknown = {8, 8, 8, {8, 8, 8, 8, 8, 8, 8, 8}};
  CWnd control;
  EXPECT_FALSE(control.CreateControl(unknown, nullptr, 0, CRect(0, 0, 50, 50), &host_, 0));
  EXPECT_FALSE(control.CreateControl(kBareClass, nullptr, 0, CRect(0, 0, 50, 50), &host_, 0));
  EXPECT_FALSE(control.CreateControl("Outlook.Application", nullptr, 0, CRect(0, 0, 50, 50), &host_, 0));
  EXPECT_FALSE(control.CreateControl(kBridgeClass, nullptr, 0, CRect(0, 0, 50, 50), nullptr, 0));
  EXPECT_EQ(Children(), 0);
  EXPECT_EQ(control.m_hWnd, 0u);
  EXPECT_EQ(bridgesAlive, 0);
}

TEST_F(ControlContainer, AControlWithAWindowOfItsOwnShowsItAndTakesClicks) {
  AfxEnableControlContainer();
  PictureHolder picture;
  ASSERT_TRUE(picture.CreateControl(kPictureClass, "画像", WS_VISIBLE, CRect(40, 30, 200, 130), &host_, 7));
  EXPECT_EQ(::GetDlgCtrlID(picture.m_hWnd), 7);
  char className[64] = "";
  GetClassNameA(picture.m_hWnd, className, sizeof className);
  EXPECT_STREQ(className, "VrnTestPictureControl");

  WindowImage image = SnapshotWindow(host_.m_hWnd, "activex_control_in_window");
  EXPECT_GT(image.Count(RECT{40, 30, 200, 130}, kPictureBlue), 160 * 100 / 2);
  EXPECT_EQ(image.Count(RECT{0, 0, 40, 160}, kPictureBlue), 0);
  EXPECT_GT(image.CountOther(RECT{48, 38, 140, 56}, kPictureBlue), 0);  // the caption's glyphs

  ClickAsUser(picture.m_hWnd, 30, 30);
  Pump();
  EXPECT_EQ(picture.presses, 1);
  LONG clicks = 0;
  picture.GetProperty(kClicks, VT_I4, &clicks);
  EXPECT_EQ(clicks, 1);  // the control's own window procedure saw the click after its object
}

}  // namespace
