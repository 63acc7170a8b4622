/*
 * Keeps an ownership tree: a component registers with its owner when built, and the owner deletes
 * its components when destroyed; stored texts are written through the property list each subclass
 * publishes, looked up by name.
 */
#include "Component.h"

#include "Errors.h"

#include <algorithm>

TComponent::TComponent(TComponent* AOwner) : owner_(AOwner)
{
    if (owner_ != nullptr)
        owner_->components_.push_back(this);
}

TComponent::~TComponent()
{
    // Newest first, so a component never outlives one created before it by the same owner.
    while (!components_.empty()) {
        TComponent* last = components_.back();
        components_.pop_back();
        // Cleared before the delete, so the child's destructor does not call RemoveComponent on
        // the list being emptied here.
        last->owner_ = nullptr;
        delete last;
    }
    // A component deleted directly, not by its owner, takes itself off the owner's list.
    if (owner_ != nullptr)
        owner_->RemoveComponent(this);
}

TComponent* TComponent::FindComponent(std::string_view name) const noexcept
{
    // The first match wins, so with duplicate names the earliest created is found.
    const auto found = std::find_if(components_.begin(), components_.end(),
                                    [name](const TComponent* component) { return component->Name() == name; });
    return found == components_.end() ? nullptr : *found;
}

void TComponent::RemoveComponent(TComponent* component) noexcept { std::erase(components_, component); }

const TPublishedProperty* TComponent::FindPublishedProperty(std::string_view name) const noexcept
{
    const auto properties = PublishedProperties();
    const auto found = std::find_if(properties.begin(), properties.end(),
                                    [name](const TPublishedProperty& property) { return property.Name == name; });
    // Points into the span that PublishedProperties returns.
    return found == properties.end() ? nullptr : &*found;
}

void TComponent::WriteStoredProperty(std::string_view propertyName, std::string_view storedText)
{
    const TPublishedProperty* property = FindPublishedProperty(propertyName);
    if (property == nullptr)
        throw NoSuchPropertyError(propertyName);
    property->WriteStoredText(*this, storedText);
}
