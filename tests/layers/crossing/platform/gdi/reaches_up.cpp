#include "platform/user/window.h"
