/*
 * Gives each property editor operation its default behaviour, which a derived editor overrides
 * where it needs more: most operations do nothing, AutoFill allows completion, GetAttributes
 * allows multi-select and revert, the edit limit is 255, and GetValue returns a fixed placeholder
 * rather than the property's value.
 */
#include "PropertyEditor.h"

TPropertyEditor::TPropertyEditor(TComponent* component, std::string propertyName)
    : component_(component), propertyName_(std::move(propertyName))
{
}

void TPropertyEditor::Activate() {}

bool TPropertyEditor::AllEqual() { return false; }

bool TPropertyEditor::AutoFill() { return true; }

void TPropertyEditor::Edit() {}

TPropertyAttributes TPropertyEditor::GetAttributes() { return {paMultiSelect, paRevertable}; }

int TPropertyEditor::GetEditLimit() { return 255; }

std::string TPropertyEditor::GetName() { return propertyName_; }

void TPropertyEditor::GetProperties(const std::function<void(TPropertyEditor*)>&) {}

std::string TPropertyEditor::GetValue() { return "(unbekannt)"; }

void TPropertyEditor::GetValues(const std::function<void(const std::string&)>&) {}

void TPropertyEditor::Initialize() {}

void TPropertyEditor::SetValue(const std::string&) {}
