#include "core/compute.h"
