#pragma once
#include <functional>

#include "system/TObject.h"

namespace Classes {

using TNotifyEvent = std::function<void(System::TObject* Sender)>;

}  // namespace Classes

using Classes::TNotifyEvent;
