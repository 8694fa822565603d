#include "progression/ColorPalletePicker.h"
