#include "app/simulation_app.h"
#include "resources/resource.h"
