#include "explorer/numbertext.h"
