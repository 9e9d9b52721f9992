#include "explorer/rootsfactors.h"
