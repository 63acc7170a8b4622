/*
 * Checks the ownership rules of TComponent: an owner lists its components in creation order, finds
 * them by name and destroys them along with itself. A component destroyed on its own leaves its
 * owner. A destructor log shows the order of destruction.
 */
#include "Component.h"
#include "Errors.h"
#include "ThrowsWithMessage.h"

#include <string>
#include <vector>

namespace {

// Records its destruction, so the owner's order of destroying can be seen.
class TRecordingComponent : public TComponent {
public:
    TRecordingComponent(TComponent* owner, std::string name, std::vector<std::string>& log)
        : TComponent(owner), log_(log)
    {
        SetName(std::move(name));
    }
    // The name is logged in the derived destructor, which runs before the base destructor destroys
    // the owned components. This is why the owner comes first in the log.
    ~TRecordingComponent() override { log_.push_back(Name()); }

private:
    std::vector<std::string>& log_;
};

TEST(Component, OwnerKeepsItsComponentsInCreationOrderAndDestroysThem)
{
    std::vector<std::string> destroyed;
    auto* owner = new TRecordingComponent(nullptr, "Owner", destroyed);
    auto* first = new TRecordingComponent(owner, "First", destroyed);
    auto* second = new TRecordingComponent(owner, "Second", destroyed);
    ASSERT_EQ(owner->ComponentCount(), 2u);
    EXPECT_EQ(owner->Components(0), first);
    EXPECT_EQ(owner->Components(1), second);
    EXPECT_EQ(owner->FindComponent("Second"), second);
    EXPECT_EQ(owner->FindComponent("Third"), nullptr);
    EXPECT_EQ(first->Owner(), owner);

    delete owner;
    // After the owner, its components go in reverse order of creation.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"Owner", "Second", "First"}));
}

TEST(Component, DestroyingAnOwnedComponentRemovesItFromItsOwner)
{
    std::vector<std::string> destroyed;
    TRecordingComponent owner(nullptr, "Owner", destroyed);
    // Deleted while its owner is still alive, and the owner's count drops back to zero at once.
    delete new TRecordingComponent(&owner, "Gone", destroyed);
    EXPECT_EQ(owner.ComponentCount(), 0u);
}

TEST(Component, WritingAPropertyItDoesNotPublishIsAReadError)
{
    TComponent component(nullptr);
    // A name that the component does not publish raises EReadError, and the message names the
    // property.
    EXPECT_THROW_MSG(component.WriteStoredProperty("Colour", "red"), EReadError, "Eigenschaft Colour existiert nicht");
}

} // namespace
