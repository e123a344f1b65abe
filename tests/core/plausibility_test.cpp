#include "core/plausibility.h"
