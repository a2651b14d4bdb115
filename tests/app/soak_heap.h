// The bytes of heap the process has in use, counted exactly.
#pragma once

#include <cstddef>

std::size_t HeapInUse();
