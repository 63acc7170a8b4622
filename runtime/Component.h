#pragma once
// The base of every component: ownership, a name, a tag, and the list of published properties
// through which a stored window description writes the component's stored values.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TComponent;

/// A published property as a stored description sees it: its name and how to write its value
/// from the stored text.
struct TPublishedProperty {
    std::string_view Name;
    void (*WriteStoredText)(TComponent& component, std::string_view storedText);
};

class TComponent {
public:
    /// With an owner, the new component is added to the owner's components and is destroyed
    /// by it.
    explicit TComponent(TComponent* AOwner);
    virtual ~TComponent();

    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const noexcept { return owner_; }
    const std::string& Name() const noexcept { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::intptr_t Tag() const noexcept { return tag_; }
    void SetTag(std::intptr_t tag) noexcept { tag_ = tag; }

    /// The owned components, in the order they were created.
    std::size_t ComponentCount() const noexcept { return components_.size(); }
    TComponent* Components(std::size_t index) const { return components_.at(index); }
    /// The owned component with that name, or nullptr.
    TComponent* FindComponent(std::string_view name) const noexcept;

    /// The published properties in the order a stored description writes them.
    virtual std::span<const TPublishedProperty> PublishedProperties() const noexcept { return {}; }

    /// The published property of that name, or nullptr.
    const TPublishedProperty* FindPublishedProperty(std::string_view name) const noexcept;

    /// Writes one published property from its stored text: the one write path of stored
    /// descriptions. Throws NoSuchPropertyError when the component has no such property;
    /// whatever the write itself raises passes through.
    void WriteStoredProperty(std::string_view propertyName, std::string_view storedText);

private:
    void RemoveComponent(TComponent* component) noexcept;

    TComponent* owner_;
    std::vector<TComponent*> components_;
    std::string name_;
    std::intptr_t tag_ = 0;
};
