#pragma once
// The VCL's Forms unit.
#include "Controls.h"
#include "TApplication.h"
#include "TCustomForm.h"
#include "TForm.h"
#include "TScreen.h"
