// The frame's throw-away effect when a module has deleted records on its trash can: the
// dust-chute sound and the can's clip, each when the preferences ask for it.
#include <cstring>
#include <string>

#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "main/main_wnd.h"
#include "platform/ui/animate_control.h"
#include "platform/ui/sounds.h"

namespace {

constexpr char kBuiltInSound[] = "TRASH.WAV";
constexpr uint16_t kResourceSound = 0;

}  // namespace

LRESULT CMainWnd::OnTrashed(WPARAM, LPARAM) {
  const auto* app = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  if (app == nullptr) return 1;
  if (app->trashSound != 0) {
    std::string name(app->trashSoundFile, strnlen(app->trashSoundFile, sizeof app->trashSoundFile));
    constexpr DWORD kFlags = SND_ASYNC | SND_NODEFAULT;
    if (app->trashSoundType == kResourceSound) {
      PlaySoundA(name.empty() ? kBuiltInSound : name.c_str(), AfxGetResourceHandle(), kFlags | SND_RESOURCE);
    } else {
      PlaySoundA(name.c_str(), 0, kFlags | SND_FILENAME);
    }
  }
  if (app->trashAnimation != 0 && m_animation.m_hWnd != 0) m_animation.SendMessage(ACM_PLAY, 1, MAKELPARAM(0, -1));
  return 1;
}
