#include "binding/Forward.h"
