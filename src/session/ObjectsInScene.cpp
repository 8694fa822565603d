#include "session/ObjectsInScene.h"
