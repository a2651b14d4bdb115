#include "platform/gdi/internal/dc.h"
#include "platform/user/internal/window_state.h"
