/*
 * Runs the dialog that edits one association: a package box and a class box for each end, and a
 * property grid for the rest. FormCreate fills the package lists, splits the model's two class
 * names into the boxes and loads the grid from the model's property list. Changing or leaving a
 * package box refills the class box of the same end. OK passes grid and boxes to
 * CheckEditedAssociation, which gives either a refusal text, and the dialog stays open, or a new
 * model that replaces m_resultModel.
 */
#include "forms/dialogs/EditAssociation.h"

#include "Dialogs.h"
#include "app/core/IProjectData.h"
#include "base/log/LogEntry.h"
#include "base/log/ZelGuard.h"
#include "forms/dialogs/ClassChoiceControls.h"
#include "forms/dialogs/EditAssociationRules.h"
#include "forms/dialogs/SelectClassRules.h"
#include "model/classes/UmlClassModel.h"
#include "ui/property/ZelGrid.h"
#include "ui/property/ZelPropertyEdit.h"

namespace {

// Both ends share one frame size, so only the top differs: the first ends at 8 + 81 = 89 and the
// second starts at 96.
TGroupBox* NewEndGroup(TComponent* owner, TWinControl* parent, int top, const char* caption, int tabOrder) {
  auto* group = new TGroupBox(owner);
  group->SetParent(parent);
  group->SetBounds(8, top, 353, 81);
  group->SetCaption(caption);
  group->SetTabOrder(tabOrder);
  return group;
}

}  // namespace

// The model is copied into m_resultModel, so the caller's object stays untouched whatever happens
// in the dialog. The boxes and the grid are still empty here; FormCreate fills them.
TfrmEditAssociation::TfrmEditAssociation(TComponent* Owner, const TUML::CUmlAssociation& model,
                                         const TUML::CPrjDataNameID& dictionaryID, bool alwaysCheckName)
    : TForm(Owner), m_dictionaryID(dictionaryID), m_alwaysCheckName(alwaysCheckName), m_resultModel(model) {
  SetCaption("関連・モデルの編集");
  SetClientWidth(372);
  SetClientHeight(457);
  SetBorderStyle(bsDialog);
  SetBorderIcons(TBorderIcons() << biSystemMenu << biMinimize);
  SetPosition(poMainFormCenter);
  GetFont()->SetName("ＭＳ Ｐゴシック");
  GetFont()->SetHeight(-12);
  OnCreate = [this](TObject* sender) { FormCreate(sender); };
  OnShow = [this](TObject* sender) { FormShow(sender); };

  GroupBox1 = NewEndGroup(this, this, 8, "開始クラス・モデル", 0);
  Label1 = NewChoiceLabel(this, GroupBox1, 16, 27, "パッケージ名");
  Label2 = NewChoiceLabel(this, GroupBox1, 16, 51, "クラス名");
  cmbStartPackage = NewNameBox(this, GroupBox1, 24, 0);
  cmbStartPackage->OnChange = [this](TObject* sender) { cmbStartPackageChange(sender); };
  cmbStartPackage->OnExit = [this](TObject* sender) { cmbStartPackageExit(sender); };
  cmbStartClass = NewNameBox(this, GroupBox1, 48, 1);

  GroupBox2 = NewEndGroup(this, this, 96, "終了クラス・モデル", 1);
  Label3 = NewChoiceLabel(this, GroupBox2, 16, 27, "パッケージ名");
  Label4 = NewChoiceLabel(this, GroupBox2, 16, 51, "クラス名");
  // Tab order counts within the parent, so the boxes of this group start at 0 again.
  cmbEndPackage = NewNameBox(this, GroupBox2, 24, 0);
  // The start box's handler: Sender tells which class box follows.
  cmbEndPackage->OnChange = [this](TObject* sender) { cmbStartPackageChange(sender); };
  cmbEndPackage->OnExit = [this](TObject* sender) { cmbEndPackageExit(sender); };
  cmbEndClass = NewNameBox(this, GroupBox2, 48, 1);

  preEditAssociation = new TZelPropertyEdit(this);
  preEditAssociation->SetParent(this);
  preEditAssociation->SetBounds(8, 184, 353, 225);
  preEditAssociation->SetTabStop(false);

  btnOK = NewChoiceButton(this, this, TRect(160, 423, 252, 448), "ＯＫ(&O)", 2);
  btnOK->OnClick = [this](TObject* sender) { btnOKClick(sender); };
  btnCancel = NewChoiceButton(this, this, TRect(264, 423, 356, 448), "キャンセル(&C)", 3);
  // Cancel closes the form through its modal result alone. OK has none, because btnOKClick decides
  // whether the form may close.
  btnCancel->SetModalResult(mrCancel);

  preEditAssociation->SetColWidths(TZelPropertyEdit::colName, 80);
  preEditAssociation->SetColWidths(TZelPropertyEdit::colValue, 145);
}

// Handlers use the members: they must not outlive them.
TfrmEditAssociation::~TfrmEditAssociation() { BeforeDestruction(); }

void TfrmEditAssociation::FormCreate(TObject*) {
  ZEL_GUARD_BEGIN("TfrmEditAssociation::FormCreate")
    const TUML::CPrjDataNameID everyDictionary(m_dictionaryID.GetProjectName(), AnsiString());
    const std::deque<AnsiString> packages = TUML::PackageNames(*g_ProjectData, everyDictionary);
    ReplaceComboBoxNames(*cmbStartPackage, packages);
    ReplaceComboBoxNames(*cmbEndPackage, packages);
    if (!packages.empty()) {
      cmbStartPackage->SetItemIndex(0);
      cmbEndPackage->SetItemIndex(0);
      // Setting the index from code raises no OnChange, so the handler is called directly, with
      // the box standing in as Sender.
      cmbStartPackageChange(cmbStartPackage);
      cmbStartPackageChange(cmbEndPackage);
    }
    AnsiString package, className;
    // "pkg::Item" gives the package "pkg" and the class "Item". Both variables are used again for
    // the other end below.
    TUML::CUmlClassModel::SplitObjectID(m_resultModel._objectName[0], &package, &className);
    cmbStartPackage->SetText(package);
    cmbStartClass->SetText(className);
    TUML::CUmlClassModel::SplitObjectID(m_resultModel._objectName[1], &package, &className);
    cmbEndPackage->SetText(package);
    cmbEndClass->SetText(className);
    // The class lists still belong to the first package of the list, so they are filled again for
    // the model's packages. The class names just set survive, because ReplaceComboBoxNames puts
    // the text back.
    cmbStartPackageChange(cmbStartPackage);
    cmbStartPackageChange(cmbEndPackage);

    const TUML::CDrawSerializeIF::TPropertyListHandle list = m_resultModel.SaveInstance();
    if (!list.Get()) {
      // Without its schema the grid would show nothing OK could read back.
      btnOK->SetEnabled(false);
      zel::PutLogEntry(__FILE__, __LINE__, "TfrmEditAssociation::FormCreate",
                       "関連・モデルのプロパティリストが作れないのでＯＫを使えなくした(%s)",
                       m_resultModel.GetName().c_str());
      return;
    }
    preEditAssociation->SetPropertyDataList(*list.Get());
  ZEL_HANDLER_GUARD_END()
}

void TfrmEditAssociation::FormShow(TObject*) {
  ZEL_GUARD_BEGIN("TfrmEditAssociation::FormShow")
    // The form is not visible yet: its active control gets the focus as it shows.
    SetActiveControl(preEditAssociation->m_pGrid);
    // Row 1 can take the focus only when the grid has more than one row; an empty property list
    // leaves it out.
    if (preEditAssociation->m_pGrid->GetRowCount() > 1) preEditAssociation->SetFocus(1, true);
  ZEL_HANDLER_GUARD_END()
}

void TfrmEditAssociation::cmbStartPackageChange(TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmEditAssociation::cmbStartPackageChange")
    auto* packageBox = dynamic_cast<TComboBox*>(Sender);
    // Calls from this form pass the box itself; any other sender is ignored.
    if (!packageBox) return;
    TComboBox* classBox = packageBox == cmbStartPackage ? cmbStartClass : cmbEndClass;
    // The last argument tells whether a list item is selected in the package box, which its text
    // alone does not show.
    ReplaceComboBoxNames(*classBox,
                         TUML::AssociationClassNames(*g_ProjectData, m_dictionaryID.GetProjectName(),
                                                     packageBox->GetText(), packageBox->GetItemIndex() != -1));
  ZEL_HANDLER_GUARD_END()
}

// Leaving the box fills the class list once more, so that it fits the text finally left there.
void TfrmEditAssociation::cmbStartPackageExit(TObject*) { cmbStartPackageChange(cmbStartPackage); }

void TfrmEditAssociation::cmbEndPackageExit(TObject*) { cmbStartPackageChange(cmbEndPackage); }

void TfrmEditAssociation::btnOKClick(TObject*) {
  ZEL_GUARD_BEGIN("TfrmEditAssociation::btnOKClick")
    TZelPropertyDataList edited;
    preEditAssociation->GetPropertyDataList(edited);
    const TUML::CAssociationEndTexts ends{cmbStartPackage->GetText(), cmbStartClass->GetText(),
                                          cmbEndPackage->GetText(), cmbEndClass->GetText()};
    // Filled apart from m_resultModel, so a refusal changes nothing and the user can correct the
    // entries and press OK again.
    TUML::CUmlAssociation accepted;
    // m_resultModel still has the name from before this edit, and the check gets it beside the
    // edited properties. It must not be overwritten earlier.
    const AnsiString refusal = TUML::CheckEditedAssociation(*g_ProjectData, m_dictionaryID, m_alwaysCheckName,
                                                            m_resultModel.GetName(), edited, ends, accepted);
    if (!refusal.IsEmpty()) {
      Dialogs::ShowMessage(refusal);
      return;
    }
    m_resultModel = accepted;
    // Set last, so the form closes with mrOk only once the accepted model is stored.
    SetModalResult(mrOk);
  ZEL_HANDLER_GUARD_END()
}
