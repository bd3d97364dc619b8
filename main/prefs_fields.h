// The fields of the application and data-file preferences that the main program reads and
// writes, by their offsets in the stored records. Both records are kept by the data library
// and are packed; each field is read and written through a copy, never through a pointer
// into the record, so that no misaligned access is made.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

template <class T>
struct PrefsField {
  size_t offset;
};

// A fixed text field: `size` bytes including its terminating zero.
struct PrefsText {
  size_t offset;
  size_t size;
};

template <class T>
T GetPrefs(const void* prefs, PrefsField<T> field) {
  T value;
  std::memcpy(&value, static_cast<const char*>(prefs) + field.offset, sizeof value);
  return value;
}

template <class T, class V>
void SetPrefs(void* prefs, PrefsField<T> field, V value) {
  T stored = static_cast<T>(value);
  std::memcpy(static_cast<char*>(prefs) + field.offset, &stored, sizeof stored);
}

inline char* PrefsTextAt(void* prefs, PrefsText field) { return static_cast<char*>(prefs) + field.offset; }
inline const char* PrefsTextAt(const void* prefs, PrefsText field) {
  return static_cast<const char*>(prefs) + field.offset;
}

// The application preferences (`AppPrefs`).
namespace app_prefs {
inline constexpr PrefsText kUserName{4, 32};
inline constexpr PrefsText kDataFileName{978, 260};  // without folder and extension
inline constexpr PrefsText kDataFolder{1238, 260};   // ends in a separator
inline constexpr PrefsField<int16_t> kAutoSave{1498};
inline constexpr PrefsField<int16_t> kAutoSaveMinutes{1500};
inline constexpr PrefsField<uint16_t> kTrashSound{2546};
inline constexpr PrefsField<uint16_t> kTrashSoundKind{2548};  // 0 wave resource, 1 file
inline constexpr PrefsText kTrashSoundName{2550, 260};
inline constexpr PrefsField<uint16_t> kTrashAnimation{2810};
inline constexpr PrefsField<uint8_t> kFrameless{3343};
inline constexpr PrefsField<uint8_t> kMapLinkChoice{3344};
inline constexpr PrefsField<uint16_t> kDesign{3345};
inline constexpr PrefsField<uint16_t> kStartupEffect{3347};
inline constexpr PrefsField<uint16_t> kEffectSet{3349};
inline constexpr PrefsField<uint16_t> kLoadModulesAtStart{3609};
inline constexpr PrefsField<uint16_t> kFunctionCount{3613};
inline constexpr PrefsField<uint32_t> kFunctions{3615};  // movable block of FunctionDefRecord
inline constexpr PrefsField<int32_t> kWindowLeft{3619};
inline constexpr PrefsField<int32_t> kWindowTop{3623};
inline constexpr PrefsField<int32_t> kWindowRight{3627};
inline constexpr PrefsField<int32_t> kWindowBottom{3631};
inline constexpr PrefsField<int32_t> kMaximized{3635};
inline constexpr PrefsField<int32_t> kMarginLeft{3639};
inline constexpr PrefsField<int32_t> kMarginTop{3643};
inline constexpr PrefsField<int32_t> kMarginRight{3647};
inline constexpr PrefsField<int32_t> kMarginBottom{3651};
inline constexpr size_t kRecentFiles = 6643;  // four paths of 260 bytes
inline constexpr size_t kRecentFileSize = 260;
inline constexpr int kRecentFileCount = 4;
inline constexpr PrefsText kTitle{7683, 64};
inline constexpr PrefsField<int16_t> kNetworkProtocol{7751};

inline PrefsText RecentFile(int index) { return {kRecentFiles + kRecentFileSize * size_t(index), kRecentFileSize}; }
}  // namespace app_prefs

// The data-file preferences (`DataPrefs`).
namespace data_prefs {
inline constexpr PrefsField<int32_t> kShowSecret{84};
inline constexpr PrefsField<uint16_t> kActiveFunction{100};  // a Screen
inline constexpr PrefsField<uint16_t> kInitialSplit{102};    // the split partner with no function
inline constexpr PrefsField<uint16_t> kScheduleKinds{106};   // the data-kind mask of each screen
inline constexpr PrefsField<uint16_t> kScheduleView{108};
inline constexpr PrefsField<uint16_t> kScheduleSplit{838};  // the split partner of each screen
inline constexpr PrefsField<int16_t> kScheduleSplitPosition{840};
inline constexpr PrefsField<uint16_t> kToDoKinds{842};
inline constexpr PrefsField<uint16_t> kToDoView{846};
inline constexpr PrefsField<uint16_t> kToDoSplit{1116};
inline constexpr PrefsField<int16_t> kToDoSplitPosition{1118};
inline constexpr PrefsField<uint16_t> kAddressKinds{1120};
inline constexpr PrefsField<uint16_t> kAddressSplit{2816};
inline constexpr PrefsField<int16_t> kAddressSplitPosition{2818};
inline constexpr PrefsField<uint16_t> kAddressEditMode{2920};  // 0 card editing, 1 list editing
inline constexpr PrefsField<uint16_t> kMemoKinds{3008};
inline constexpr PrefsField<uint16_t> kMemoSplit{3744};
inline constexpr PrefsField<int16_t> kMemoSplitPosition{3746};
inline constexpr PrefsField<int32_t> kLoginServer{3792};
inline constexpr PrefsField<int32_t> kLoginAtStart{3796};
inline constexpr PrefsField<uint16_t> kConnectionWord{3800};
inline constexpr PrefsField<uint16_t> kPeriodicSync{3802};
inline constexpr PrefsField<uint16_t> kSyncMinutes{3806};
inline constexpr PrefsField<uint16_t> kGroupCount{3812};
inline constexpr PrefsField<uint32_t> kGroups{3814};  // movable block of 90-byte DivisionInf
inline constexpr PrefsField<uint16_t> kServerCount{3822};
inline constexpr PrefsField<uint32_t> kServers{3824};  // movable block of 98-byte ServerInf
}  // namespace data_prefs
