// The library's one export and its application object. The object's working parts are made at
// the first call, inside the library's own module state: while the library is being loaded its
// module handle cannot be asked for yet.
#include "platform/afx/library_lifetime.h"
#include "platform/afx/module_state.h"
#include "postal/barxlat/barcode_app.h"
#include "postal/barxlat/barxlat.h"

namespace {

CBarcodeApp theApp;
AfxLibraryLifetime lifetime(theApp);

}  // namespace

int AdrsToBarCode(const char* postalCode, const char* address, char* barcode, int trace) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  lifetime.Start();
  return theApp.ConvertAddress(postalCode, address, barcode, trace);
}
