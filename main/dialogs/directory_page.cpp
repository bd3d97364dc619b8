#include "main/dialogs/directory_page.h"

#include <cstring>

#include "main/dialogs/dialog_ids.h"
#include "util/records/field_text.h"

BEGIN_MESSAGE_MAP(CDirectoryPage, CPrefsPage)
  ON_BN_CLICKED(IDC_SOUND_FOLDER_BROWSE, OnBrowseSound)
  ON_BN_CLICKED(IDC_VOICE_FOLDER_BROWSE, OnBrowseVoice)
  ON_BN_CLICKED(IDC_ANIMATION_FOLDER_BROWSE, OnBrowseAnimation)
END_MESSAGE_MAP()

void CDirectoryPage::Load(AppPrefs& prefs) {
  SetDlgItemText(IDC_SOUND_FOLDER, FieldText(prefs.soundFolder).c_str());
  SetDlgItemText(IDC_VOICE_FOLDER, FieldText(prefs.voiceFolder).c_str());
  SetDlgItemText(IDC_ANIMATION_FOLDER, FieldText(prefs.animationFolder).c_str());
}

void CDirectoryPage::Store(AppPrefs& prefs) {
  ReadText(IDC_SOUND_FOLDER, prefs.soundFolder, sizeof prefs.soundFolder);
  ReadText(IDC_VOICE_FOLDER, prefs.voiceFolder, sizeof prefs.voiceFolder);
  ReadText(IDC_ANIMATION_FOLDER, prefs.animationFolder, sizeof prefs.animationFolder);
}

std::string CDirectoryPage::SoundFolder() {
  char text[MAX_PATH] = {};
  ReadText(IDC_SOUND_FOLDER, text, sizeof text);
  return text;
}
