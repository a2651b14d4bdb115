#include "platform/base/virtual_keys.h"
