/*
 * Its one call puts an entry without data in the sink.
 */
#include "analytics/LocalGameAnalyticsSdk.h"

namespace Quillo::Analytics {

void LocalGameAnalyticsSdk::Initialize() { _sink->Write({SdkKinds::GameAnalytics, "Initialize"}); }

}  // namespace Quillo::Analytics
