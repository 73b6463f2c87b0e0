#pragma once
// The VCL's Messages unit: the notifications the layer delivers.
#include "messages/TMessage.h"
