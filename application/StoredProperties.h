#pragma once
// Applying the stored values of non-visual components from a window's dynamic properties.

#include "Component.h"

class QObject;

/// Creates the components the window's "Components" list names, owned by `owner`.
void CreateStoredComponents(const QObject& window, TComponent& owner);

/// Writes every stored "Name.Property" value of `component` in published order, each write
/// doing what the property's setter does. A failure is raised as EReadError
/// "Fehler beim Lesen von Name.Property: <the error's message>".
void ApplyStoredProperties(const QObject& window, TComponent& component);
