// The main program vornap4: the application object and the entry of the process.
#include "main/main_app.h"
#include "platform/base/native_path.h"

CMainApp theApp;

int main(int argc, char** argv) {
  // The command line is one data-file path; the frame's start-up checks it.
  if (argc > 1) theApp.m_commandLine = SystemPath(argv[1]);
  return AfxWinMain();
}
