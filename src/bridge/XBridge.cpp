#include "bridge/XBridge.h"
