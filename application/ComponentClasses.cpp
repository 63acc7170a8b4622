/*
 * Keeps a name-to-factory registry for the component classes a stored description may name.
 * Registering a name again replaces its factory, and looking up an unregistered name throws
 * EReadError.
 */
#include "ComponentClasses.h"

#include "Errors.h"

#include <map>

namespace {

std::map<std::string, TComponentFactory, std::less<>>& Registry()
{
    static std::map<std::string, TComponentFactory, std::less<>> registry;
    return registry;
}

} // namespace

void RegisterComponentClass(std::string className, TComponentFactory factory)
{
    Registry()[std::move(className)] = std::move(factory);
}

TComponent* CreateComponentOfClass(std::string_view className, TComponent* owner)
{
    const auto found = Registry().find(className);
    if (found == Registry().end())
        throw EReadError("Klasse " + std::string(className) + " nicht gefunden");
    return found->second(owner);
}
