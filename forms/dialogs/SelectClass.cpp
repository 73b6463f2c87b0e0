/*
 * Lets the user pick a package and then one of its classes. The constructor builds the controls
 * and places the form, FormCreate fills the package box, and cmbPackageChange refills the class
 * box from whatever the package box holds. The names are looked up through g_ProjectData with
 * m_dictionaryID, so g_ProjectData must be set before the form is created.
 */
#include "forms/dialogs/SelectClass.h"

#include "app/core/IProjectData.h"
#include "base/log/ZelGuard.h"
#include "forms/dialogs/ClassChoiceControls.h"
#include "forms/dialogs/SelectClassRules.h"

TfrmSelectClass::TfrmSelectClass(TComponent* Owner, const TUML::CPrjDataNameID& dictionaryID,
                                 const TPoint* position, AnsiString className, AnsiString packageName)
    : TForm(Owner), m_dictionaryID(dictionaryID), m_className(className), m_packageName(packageName) {
  SetCaption("クラス・モデル選択");
  SetClientWidth(353);
  SetClientHeight(141);
  SetBorderStyle(bsToolWindow);
  SetPosition(poDesigned);
  GetFont()->SetName("ＭＳ Ｐゴシック");
  GetFont()->SetHeight(-12);
  OnCreate = [this](TObject* sender) { FormCreate(sender); };

  Label1 = NewChoiceLabel(this, this, 8, 8, "クラス・モデルを選択してください");
  Label2 = NewChoiceLabel(this, this, 16, 35, "パッケージ名");
  Label3 = NewChoiceLabel(this, this, 16, 59, "クラス名");
  cmbPackage = NewNameBox(this, this, 32, 0);
  cmbPackage->OnChange = [this](TObject* sender) { cmbPackageChange(sender); };
  // Leaving the box runs the same refill as a change, so the class list matches the final package
  // text.
  cmbPackage->OnExit = [this](TObject* sender) { cmbPackageChange(sender); };
  cmbClass = NewNameBox(this, this, 56, 1);
  btnOK = NewChoiceButton(this, this, TRect(144, 103, 233, 128), "ＯＫ(&O)", 2);
  btnOK->SetDefault(true);
  btnOK->OnClick = [this](TObject* sender) { btnOKClick(sender); };
  btnCancel = NewChoiceButton(this, this, TRect(248, 103, 337, 128), "キャンセル(&C)", 3);
  btnCancel->SetCancel(true);
  btnCancel->SetModalResult(mrCancel);

  ZEL_GUARD_BEGIN("TfrmSelectClass::TfrmSelectClass")
    const auto* owner = dynamic_cast<const TCustomForm*>(Owner);
    const TRect ownerBounds = owner ? owner->GetBoundsRect() : TRect();
    // Runs after the client size and border style are set, because the outer width and height used
    // for centring depend on both. Without an owner form a null pointer goes in, not the empty
    // rectangle, so that the two cases stay distinct.
    const TPoint origin =
        TUML::SelectClassOrigin(position, owner ? &ownerBounds : nullptr, GetWidth(), GetHeight());
    SetLeft(origin.x);
    SetTop(origin.y);
  ZEL_HANDLER_GUARD_END()
}

// Handlers use the members: they must not outlive them.
TfrmSelectClass::~TfrmSelectClass() { BeforeDestruction(); }

void TfrmSelectClass::FormCreate(TObject*) {
  ZEL_GUARD_BEGIN("TfrmSelectClass::FormCreate")
    const std::deque<AnsiString> packages = TUML::PackageNames(*g_ProjectData, m_dictionaryID);
    ReplaceComboBoxNames(*cmbPackage, packages);
    cmbPackage->SetItemIndex(TUML::PreselectedPackage(packages));
    // Setting the index from code raises no OnChange, so the class list gets its first fill by
    // this direct call.
    cmbPackageChange(cmbPackage);
  ZEL_HANDLER_GUARD_END()
}

void TfrmSelectClass::cmbPackageChange(TObject* Sender) {
  ZEL_GUARD_BEGIN("TfrmSelectClass::cmbPackageChange")
    auto* packageBox = dynamic_cast<TComboBox*>(Sender);
    // The package is read from the sender, so a caller has to pass the combo box itself.
    if (!packageBox) return;
    const AnsiString package = packageBox->GetText();
    ReplaceComboBoxNames(*cmbClass, TUML::ClassNames(*g_ProjectData, m_dictionaryID, &package));
  ZEL_HANDLER_GUARD_END()
}

void TfrmSelectClass::btnOKClick(TObject*) {
  ZEL_GUARD_BEGIN("TfrmSelectClass::btnOKClick")
    SetModalResult(mrOk);
  ZEL_HANDLER_GUARD_END()
}
