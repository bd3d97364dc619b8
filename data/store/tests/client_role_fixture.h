// The record calls in the client role, as the main program makes them: the stand-in network
// client lies beside the library, server 5 is current and message boxes are answered by script.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "data/core/library_state.h"
#include "data/server/net_client.h"
#include "data/server/net_state.h"
#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"
#include "platform/base/modules.h"
#include "platform/base/native_path.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/scripted_responder.h"

template <class Base>
class ClientRole : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    std::strcpy(savedFolder_, Library().moduleFolder);
    std::strcpy(Library().moduleFolder, SystemPath(this->scratch_.path()).c_str());
    ASSERT_TRUE(WriteWholeFile(this->scratch_.Path("netsess.so"), ReadWholeFile(NETSESS_STANDIN)));
    HGLOBAL block = GlobalAlloc(GHND, sizeof(AppPrefs));
    static_cast<AppPrefs*>(GlobalLock(block))->protocol = 0;
    GlobalUnlock(block);
    AdoptPrefs(kAppPrefs, block);
    ASSERT_EQ(LockPrefs(kAppPrefs), 1);
    ASSERT_EQ(InitNetworkClient(0, kDataClient), 1);
    ASSERT_TRUE(IsClientNetMode());
    SetCurrentServerID(5);
  }
  void TearDown() override {
    SetCurrentServerID(0);
    TermNetworkClient();
    InitNetworkServerMode();  // the mode a process starts in
    FreePrefs(kAppPrefs);
    std::strcpy(Library().moduleFolder, savedFolder_);
    Base::TearDown();
  }
  // A call of the stand-in network client, by name.
  template <class T>
  T StandIn(const char* name) {
    HMODULE module = GetModuleHandleA(this->scratch_.Path("netsess.so").c_str());
    return module == 0 ? nullptr : reinterpret_cast<T>(GetProcAddress(module, name));
  }

  ScriptedResponder responder_;
  char savedFolder_[MAX_PATH] = {};
};
