#include "walls/vfx/WallVFXVisualizer.h"
