/*
 * Pins the text of the property keys used in stored drawing files. A table pairs each constant
 * with its literal spelling, and one loop compares them, so a changed constant fails here before
 * it can make existing files unreadable.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "drawing/DrawingObjectsCommon.h"

using namespace TUML::DrawingObjectsCommon;

// The keys as the stored files spell them, in their order.
TEST(DrawingObjectsCommon, TheFortyNineKeys) {
  // Spellings such as "AlignHolizon" and "RerationshipKind" are part of the stored format and must
  // stay. Correcting a constant would make the program look for a key that existing files do not
  // contain, and write one that they do not use.
  const struct {
    const char* constant;
    const char* text;
  } keys[] = {
      {PROP_ObjectType, "ObjectType"},
      {PROP_ClassName, "ClassName"},
      {PROP_PackageName, "PackageName"},
      {PROP_Width, "Width"},
      {PROP_Height, "Height"},
      {PROP_Stereotype, "Stereotype"},
      {PROP_ViewFlags, "ViewFlags"},
      {PROP_ViewPackage, "ViewPackage"},
      {PROP_ViewAttr, "ViewAttr"},
      {PROP_ViewAttrType, "ViewAttrType"},
      {PROP_ViewOper, "ViewOper"},
      {PROP_ViewOperArg, "ViewOperArg"},
      {PROP_ViewOperRet, "ViewOperRet"},
      {PROP_ActorName, "ActorName"},
      {PROP_MemoContent, "MemoContent"},
      {PROP_AlignHolizon, "AlignHolizon"},
      {PROP_AlignVertical, "AlignVertical"},
      {PROP_RerationshipKind, "RerationshipKind"},
      {PROP_LineKind, "LineKind"},
      {PROP_AssociationName, "AssociationName"},
      {PROP_Visibility, "Visibility"},
      {PROP_CnctID, "CnctID"},
      {PROP_ObjectName, "ObjectName"},
      {PROP_ConnectPointNumber, "ConnectPointNumber"},
      {PROP_MultiplicityFrom, "MultiplicityFrom"},
      {PROP_MultiplicityTo, "MultiplicityTo"},
      {PROP_Role, "Role"},
      {PROP_AboutTerminalX, "AboutTerminalX"},
      {PROP_AboutTerminalY, "AboutTerminalY"},
      {PROP_MiddlePoint, "MiddlePoint"},
      {PROP_x, "x"},
      {PROP_y, "y"},
      {PROP_LabelInfo, "LabelInfo"},
      {PROP_LabelID, "LabelID"},
      {PROP_LabelString, "LabelString"},
      {PROP_LabelRevisionX, "LabelRevisionX"},
      {PROP_LabelRevisionY, "LabelRevisionY"},
      {PROP_TemplateArgValList, "TemplateArgValList"},
      {PROP_TemplateArgVal, "TemplateArgVal"},
      {PROP_ServiceName, "ServiceName"},
      {PROP_ActorBoxName, "ActorBoxName"},
      {PROP_ActivityName, "ActivityName"},
      {PROP_SignalName, "SignalName"},
      {PROP_SwimlaneName, "SwimlaneName"},
      {PROP_ViewPackagePos, "ViewPackagePos"},
      {PROP_ObjectInfo, "ObjectInfo"},
      {PROP_AboutTerminalPos, "AboutTerminalPos"},
      {PROP_StateName, "StateName"},
      {PROP_Text, "Text"},
  };
  // Guards the table itself, so that a row dropped or added by accident is noticed. A new constant
  // has to be entered here by hand, with the count raised.
  EXPECT_EQ(49u, std::size(keys));
  // Compares characters, not addresses. The expected text comes first, so a failure message shows
  // the two the right way round.
  for (const auto& key : keys) EXPECT_STREQ(key.text, key.constant);
}
