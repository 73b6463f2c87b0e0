/*
 * Declares the enumerations for the standard controls' options and states, and lifts them with
 * their values into the global namespace, so that code can write them unqualified. The enumerators
 * are unscoped, so their prefixes keep them apart.
 */
#pragma once

namespace Stdctrls {

// ssBoth is 3, which equals ssHorizontal (1) and ssVertical (2) combined; reordering would break
// that.
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
// The numbers differ from Qt::CheckState, where partially checked is 1 and checked is 2, so
// convert by name and not by a cast.
enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
enum TScrollBarKind { sbHorizontal, sbVertical };
enum TScrollCode { scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll };
enum TTextLayout { tlTop, tlCenter, tlBottom };

}  // namespace Stdctrls

namespace Classes {

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

}  // namespace Classes

using Classes::taCenter;
using Classes::taLeftJustify;
using Classes::taRightJustify;
using Classes::TAlignment;
using Stdctrls::cbChecked;
using Stdctrls::cbGrayed;
using Stdctrls::cbUnchecked;
using Stdctrls::csDropDown;
using Stdctrls::csDropDownList;
using Stdctrls::csOwnerDrawFixed;
using Stdctrls::csOwnerDrawVariable;
using Stdctrls::csSimple;
using Stdctrls::sbHorizontal;
using Stdctrls::sbVertical;
using Stdctrls::scBottom;
using Stdctrls::scEndScroll;
using Stdctrls::scLineDown;
using Stdctrls::scLineUp;
using Stdctrls::scPageDown;
using Stdctrls::scPageUp;
using Stdctrls::scPosition;
using Stdctrls::scTop;
using Stdctrls::scTrack;
using Stdctrls::ssBoth;
using Stdctrls::ssHorizontal;
using Stdctrls::ssNone;
using Stdctrls::ssVertical;
using Stdctrls::TCheckBoxState;
using Stdctrls::TComboBoxStyle;
using Stdctrls::TScrollBarKind;
using Stdctrls::TScrollCode;
using Stdctrls::TScrollStyle;
using Stdctrls::tlBottom;
using Stdctrls::tlCenter;
using Stdctrls::tlTop;
using Stdctrls::TTextLayout;
