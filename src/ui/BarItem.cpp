#include "ui/BarItem.h"

namespace Quillo::UI {

void BarItem::SetFillZone(float fillPercent) { _fillPercent = fillPercent; }

}  // namespace Quillo::UI
