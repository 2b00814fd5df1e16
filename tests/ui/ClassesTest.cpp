#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/base/Classes.h"

namespace {

// Records its name in a shared log when it is freed.
class TLogged : public TComponent {
public:
    TLogged(TComponent* AOwner, const std::string& AName, std::vector<std::string>& Log)
        : TComponent(AOwner), FLog(Log) {
        Name = AName;
    }
    ~TLogged() override { FLog.push_back(Name); }

private:
    std::vector<std::string>& FLog;
};

// Records what its owner is told.
class TWatcher : public TComponent {
public:
    using TComponent::TComponent;
    std::vector<TComponent*> Told;

protected:
    void ComponentRemoved(TComponent* AComponent) override { Told.push_back(AComponent); }
};

}  // namespace

TEST(Component, OwnerFreesOwnedInReverseOrderOfCreation) {
    std::vector<std::string> log;
    auto owner = std::make_unique<TLogged>(nullptr, "Owner", log);
    new TLogged(owner.get(), "A", log);
    auto* b = new TLogged(owner.get(), "B", log);
    new TLogged(b, "B1", log);
    new TLogged(owner.get(), "C", log);
    ASSERT_EQ(owner->ComponentCount(), 3);

    owner.reset();
    // The owner's own destructor body runs first, then what it owns goes, newest first,
    // each with what it owns in turn.
    EXPECT_EQ(log, (std::vector<std::string>{"Owner", "C", "B", "B1", "A"}));
}

TEST(Component, OwnedFreedFirstLeavesItsOwner) {
    std::vector<std::string> log;
    TWatcher owner(nullptr);
    auto* a = new TLogged(&owner, "A", log);
    auto* b = new TLogged(&owner, "B", log);
    new TLogged(&owner, "C", log);

    TComponent* const freed = b;
    delete b;
    ASSERT_EQ(owner.ComponentCount(), 2);
    EXPECT_EQ(owner.Components(0), a);
    EXPECT_EQ(owner.Components(1)->Name, "C");
    ASSERT_EQ(owner.Told.size(), 1u);
    EXPECT_TRUE(owner.Told[0] == freed);

    owner.DestroyComponents();
    // Each is freed once: B is not in the log a second time.
    EXPECT_EQ(log, (std::vector<std::string>{"B", "C", "A"}));
    EXPECT_EQ(owner.ComponentCount(), 0);
}

TEST(Component, IndexOutOfRangeThrowsAndNamesAreFoundIgnoringCase) {
    TComponent owner(nullptr);
    auto* panel = new TComponent(&owner);
    panel->Name = "GrInP";
    panel->Tag = 9999;
    new TComponent(&owner);

    EXPECT_EQ(owner.FindComponent("grinp"), panel);
    EXPECT_EQ(owner.FindComponent("GrOutP"), nullptr);
    EXPECT_EQ(owner.FindComponent(""), nullptr);  // the unnamed one is not found by no name
    EXPECT_EQ(panel->Tag, 9999);
    EXPECT_THROW(owner.Components(2), std::out_of_range);
    EXPECT_THROW(owner.Components(-1), std::out_of_range);
}
