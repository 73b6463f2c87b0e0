#pragma once

namespace TUML {

// What the save and restore hooks of the figures make of the exception being
// handled (call only inside a catch block): a VCL exception goes to the
// application's exception dialog, a standard one to a message box with its
// text, anything else to "何らかのエラー発生". Always false, the hook's answer.
bool ShowHookFailure();

}  // namespace TUML
