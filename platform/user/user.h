// The window system: include this for all of it.
#pragma once

#include "platform/user/input.h"
#include "platform/user/messages.h"
#include "platform/user/metrics.h"
#include "platform/user/paint.h"
#include "platform/user/queue.h"
#include "platform/user/timers.h"
#include "platform/user/window.h"
#include "platform/user/hooks.h"
