// The outside SDKs' settings as the build was configured with them, hex-encoded; the definitions are
// generated into the build directory (see QUILLO_SDK_SETTINGS_FILE in CMakeLists.txt), never committed.
#pragma once

namespace Quillo::Analytics {

const char* BuildAttributionAppTokenHex();
const char* BuildAdMediationSdkKeyHex();

}  // namespace Quillo::Analytics
