#pragma once
// The component classes a stored description may name, by class name.

#include "Component.h"

#include <functional>
#include <string>
#include <string_view>

using TComponentFactory = std::function<TComponent*(TComponent* owner)>;

void RegisterComponentClass(std::string className, TComponentFactory factory);

template <typename TComponentClass> bool RegisterComponentClass(std::string className)
{
    RegisterComponentClass(std::move(className), [](TComponent* owner) { return new TComponentClass(owner); });
    return true;
}

/// A new component of the named class, owned by `owner`. Throws EReadError
/// "Klasse <name> nicht gefunden" for a class nobody registered.
TComponent* CreateComponentOfClass(std::string_view className, TComponent* owner);
