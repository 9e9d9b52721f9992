#include "explorer/plotsampling.h"
