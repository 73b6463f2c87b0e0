#pragma once
#include "ui/property/GeneralPropertyManager.h"

namespace TUML {

// The settings store of the program (sections and keys of
// "Setting/application.xml"). Both classes add nothing to the property
// store: they name it as the program's settings, so working copies (the
// options dialog, the desktop save) have the same type as the original.
class IAppSetting : public CGeneralPropertyManager {
 public:
  IAppSetting() = default;
  IAppSetting(const IAppSetting&) = default;
  IAppSetting& operator=(const IAppSetting&) = default;
  ~IAppSetting() override = default;
};

class CAppSetting : public IAppSetting {
 public:
  CAppSetting() = default;
  CAppSetting(const CAppSetting&) = default;
  CAppSetting& operator=(const CAppSetting&) = default;
  ~CAppSetting() override = default;
};

}  // namespace TUML

// The settings of the one application object, or null while there is none.
extern TUML::CAppSetting* g_AppSetting;
