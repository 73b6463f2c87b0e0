#pragma once

// The cell types and check-box states of the typed-cell grid. They live apart
// from the grid so that the property data list can choose its value lists by
// them; the grid derives from this class, so callers write TZelGrid::ctText.
class TZelGridTypes {
 public:
  enum ECellType : unsigned char {
    ctText = 0,
    ctMemo = 1,
    ctIcon = 2,
    ctComboBox = 3,
    ctComboBoxInput = 4,
    ctColorComboBox = 5,
    ctCheckBox = 6,
    ctCheckBox3State = 7,
  };

  enum ECheckBoxStatus : unsigned char {
    cbsChecked = 0,
    cbsUnchecked = 1,
    cbsGrayed = 2,
  };
};
