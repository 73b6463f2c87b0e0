/*
 * Gives the stored property keys one definition each, as character arrays shared by all
 * translation units. The texts are part of the saved format: after a change here, lists already
 * stored no longer answer to the key. SavedDiagramCheck.cpp spells the keys it reads as wide
 * literals of its own, so a changed key has to be changed there too.
 */
#pragma once

// Keys of the stored property lists of the shapes and the connection line,
// spelled once for the savers and the restorers alike ("AlignHolizon" and
// "RerationshipKind" are the stored spellings). Constant data, so they exist
// before any code that runs at start-up reads them.
namespace TUML::DrawingObjectsCommon {

// CDrawUMLBase refuses a list without this key, and the connection check tells a line from the
// other objects by its value.
inline constexpr char PROP_ObjectType[] = "ObjectType";
inline constexpr char PROP_ClassName[] = "ClassName";
inline constexpr char PROP_PackageName[] = "PackageName";
inline constexpr char PROP_Width[] = "Width";
inline constexpr char PROP_Height[] = "Height";
inline constexpr char PROP_Stereotype[] = "Stereotype";
inline constexpr char PROP_ViewFlags[] = "ViewFlags";
inline constexpr char PROP_ViewPackage[] = "ViewPackage";
inline constexpr char PROP_ViewAttr[] = "ViewAttr";
inline constexpr char PROP_ViewAttrType[] = "ViewAttrType";
inline constexpr char PROP_ViewOper[] = "ViewOper";
inline constexpr char PROP_ViewOperArg[] = "ViewOperArg";
inline constexpr char PROP_ViewOperRet[] = "ViewOperRet";
inline constexpr char PROP_ActorName[] = "ActorName";
inline constexpr char PROP_MemoContent[] = "MemoContent";
inline constexpr char PROP_AlignHolizon[] = "AlignHolizon";
inline constexpr char PROP_AlignVertical[] = "AlignVertical";
// The connection check accepts 0 to 8.
inline constexpr char PROP_RerationshipKind[] = "RerationshipKind";
// The connection check accepts 0 to 3.
inline constexpr char PROP_LineKind[] = "LineKind";
inline constexpr char PROP_AssociationName[] = "AssociationName";
inline constexpr char PROP_Visibility[] = "Visibility";
// Number of a line's end: the connection check takes 0 and 1, each at most once.
inline constexpr char PROP_CnctID[] = "CnctID";
// Holds the ID of the object at a line's end; the connection check looks it up among the object
// IDs.
inline constexpr char PROP_ObjectName[] = "ObjectName";
// Counted from 0 and below the object's number of connection points; an end entry may lack it.
inline constexpr char PROP_ConnectPointNumber[] = "ConnectPointNumber";
// The connection check skips an end entry that lacks either multiplicity or the role, even if its
// ID and object are there.
inline constexpr char PROP_MultiplicityFrom[] = "MultiplicityFrom";
inline constexpr char PROP_MultiplicityTo[] = "MultiplicityTo";
inline constexpr char PROP_Role[] = "Role";
inline constexpr char PROP_AboutTerminalX[] = "AboutTerminalX";
inline constexpr char PROP_AboutTerminalY[] = "AboutTerminalY";
inline constexpr char PROP_MiddlePoint[] = "MiddlePoint";
// DrawUMLBase.cpp spells the position keys itself, so both places must agree.
inline constexpr char PROP_x[] = "x";
inline constexpr char PROP_y[] = "y";
inline constexpr char PROP_LabelInfo[] = "LabelInfo";
inline constexpr char PROP_LabelID[] = "LabelID";
inline constexpr char PROP_LabelString[] = "LabelString";
inline constexpr char PROP_LabelRevisionX[] = "LabelRevisionX";
inline constexpr char PROP_LabelRevisionY[] = "LabelRevisionY";
inline constexpr char PROP_TemplateArgValList[] = "TemplateArgValList";
inline constexpr char PROP_TemplateArgVal[] = "TemplateArgVal";
inline constexpr char PROP_ServiceName[] = "ServiceName";
inline constexpr char PROP_ActorBoxName[] = "ActorBoxName";
inline constexpr char PROP_ActivityName[] = "ActivityName";
inline constexpr char PROP_SignalName[] = "SignalName";
inline constexpr char PROP_SwimlaneName[] = "SwimlaneName";
inline constexpr char PROP_ViewPackagePos[] = "ViewPackagePos";
// Its values are the entries of a line's ends, each a group with keys of its own.
inline constexpr char PROP_ObjectInfo[] = "ObjectInfo";
inline constexpr char PROP_AboutTerminalPos[] = "AboutTerminalPos";
inline constexpr char PROP_StateName[] = "StateName";
inline constexpr char PROP_Text[] = "Text";

}  // namespace TUML::DrawingObjectsCommon
