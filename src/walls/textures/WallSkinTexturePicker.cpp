#include "walls/textures/WallSkinTexturePicker.h"
