#pragma once
// The property editor interface of a visual design environment: one editor stands behind one
// entry of the environment's property list. The environment calls these operations; a
// derived editor replaces those it needs. Standard C++ only.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

class TComponent;

enum TPropertyAttribute : std::uint8_t {
    paValueList,     ///< offers a list of values
    paSubProperties, ///< has sub-properties to expand
    paDialog,        ///< shows an edit button that calls Edit
    paMultiSelect,   ///< may be edited for several components at once
    paAutoUpdate,    ///< SetValue on every change, not only on confirmation
    paSortList,      ///< the value list is sorted
    paReadOnly,      ///< the value cannot be typed
    paRevertable,    ///< may be reset to the inherited value
};

/// A set of TPropertyAttribute.
class TPropertyAttributes {
public:
    constexpr TPropertyAttributes() noexcept = default;
    constexpr TPropertyAttributes(std::initializer_list<TPropertyAttribute> attributes) noexcept
    {
        for (TPropertyAttribute attribute : attributes)
            bits_ = static_cast<std::uint16_t>(bits_ | (1u << attribute));
    }
    constexpr bool Contains(TPropertyAttribute attribute) const noexcept { return (bits_ >> attribute) & 1u; }
    constexpr bool operator==(const TPropertyAttributes&) const noexcept = default;

private:
    std::uint16_t bits_ = 0;
};

class TPropertyEditor {
public:
    /// The editor of the property `propertyName` of `component`.
    TPropertyEditor(TComponent* component, std::string propertyName);
    virtual ~TPropertyEditor() = default;

    // The operations, in the order of the environment's table.

    /// The entry has been selected.
    virtual void Activate();
    /// Whether every selected component has the same value.
    virtual bool AllEqual();
    /// Whether the environment may complete typed text from the value list.
    virtual bool AutoFill();
    /// The entry's edit button was pressed, or the entry double-clicked.
    virtual void Edit();
    /// How the environment presents the entry.
    virtual TPropertyAttributes GetAttributes();
    /// The longest text that may be typed as the value.
    virtual int GetEditLimit();
    /// The entry's name: the property's name.
    virtual std::string GetName();
    /// Hands an editor for each sub-property to `add`.
    virtual void GetProperties(const std::function<void(TPropertyEditor*)>& add);
    /// The text shown as the entry's value.
    virtual std::string GetValue();
    /// Hands each value of the value list to `add`.
    virtual void GetValues(const std::function<void(const std::string&)>& add);
    /// Called once the editor has been created for its component.
    virtual void Initialize();
    /// The developer typed or picked a value.
    virtual void SetValue(const std::string& value);

    TComponent* Component() const noexcept { return component_; }

private:
    TComponent* component_;
    std::string propertyName_;
};
