#include "ui/collection/WallSkinItem.h"
