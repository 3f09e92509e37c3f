// The mini-games' full-screen background: the kit's background layer, which
// centres the picture and fill-scales it to the window.
#pragma once

#include "kit/BgLayer.h"

using MiniGameBgLayer = KXBgLayer;
