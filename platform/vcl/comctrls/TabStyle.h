#pragma once
#include <cstdint>

namespace Comctrls {

// The look of a tab bar's tabs.
enum TTabStyle : std::uint8_t { tsTabs = 0, tsButtons = 1, tsFlatButtons = 2 };

}  // namespace Comctrls

using Comctrls::tsButtons;
using Comctrls::tsFlatButtons;
using Comctrls::tsTabs;
using Comctrls::TTabStyle;
