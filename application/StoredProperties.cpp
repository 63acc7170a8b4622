/*
 * Reads non-visual components and their property values from a window's dynamic properties.
 * CreateStoredComponents makes and names each component listed in "Components" through the class
 * registry. ApplyStoredProperties then writes the component's "Name.Property" values through its
 * published setters, wrapping any failure in an EReadError that names the component and the
 * property.
 */
#include "StoredProperties.h"

#include "ComponentClasses.h"
#include "Errors.h"

#include <QObject>
#include <QStringList>
#include <QVariant>

#include <string>
#include <vector>

namespace {

constexpr char kComponentList[] = "Components";

[[noreturn]] void ThrowReadError(const TComponent& component, std::string_view property, const std::exception& error)
{
    throw EReadError("Fehler beim Lesen von " + component.Name() + "." + std::string(property) + ": " + error.what());
}

std::string Trimmed(const QString& text) { return text.trimmed().toStdString(); }

// The property names stored for one component: "Name.Property" → "Property".
std::vector<std::string> StoredPropertyNames(const QObject& window, const std::string& componentName)
{
    std::vector<std::string> names;
    const std::string prefix = componentName + ".";
    for (const QByteArray& name : window.dynamicPropertyNames()) {
        // The prefix includes the dot, so "Probe1.First" does not match component "Probe", and
        // "Probe1.Third" under "Probe1." gives "Third".
        if (name.startsWith(prefix.c_str()))
            names.push_back(name.mid(static_cast<qsizetype>(prefix.size())).toStdString());
    }
    return names;
}

} // namespace

void CreateStoredComponents(const QObject& window, TComponent& owner)
{
    for (const QString& entry : window.property(kComponentList).toStringList()) {
        // "Probe1: TProbe" splits at the first colon into the name "Probe1" and the class
        // "TProbe", both trimmed; an entry without a colon is an invalid value.
        const qsizetype colon = entry.indexOf(':');
        if (colon < 0)
            throw InvalidPropertyValueError();
        TComponent* component = CreateComponentOfClass(Trimmed(entry.mid(colon + 1)), &owner);
        component->SetName(Trimmed(entry.left(colon)));
    }
}

void ApplyStoredProperties(const QObject& window, TComponent& component)
{
    // All stored names are checked before any write, so an unknown property fails with nothing
    // written.
    for (const std::string& stored : StoredPropertyNames(window, component.Name())) {
        if (component.FindPublishedProperty(stored) == nullptr)
            ThrowReadError(component, stored, NoSuchPropertyError(stored));
    }
    // Writes follow the published order, not the stored order, and a failed write leaves the
    // earlier writes in place.
    for (const TPublishedProperty& property : component.PublishedProperties()) {
        const std::string key = component.Name() + "." + std::string(property.Name);
        const QVariant value = window.property(key.c_str());
        if (!value.isValid())
            continue;
        try {
            component.WriteStoredProperty(property.Name, value.toString().toStdString());
        } catch (const std::exception& error) {
            ThrowReadError(component, property.Name, error);
        }
    }
}
