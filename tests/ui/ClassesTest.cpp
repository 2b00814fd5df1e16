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
    std::vector<std::pair<TComponent*, TOperation>> Told;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        Told.emplace_back(AComponent, Operation);
    }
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
    owner.Told.clear();
    delete b;
    ASSERT_EQ(owner.ComponentCount(), 2);
    EXPECT_EQ(owner.Components(0), a);
    EXPECT_EQ(owner.Components(1)->Name, "C");
    ASSERT_EQ(owner.Told.size(), 1u);
    EXPECT_TRUE(owner.Told[0].first == freed && owner.Told[0].second == opRemove);

    owner.DestroyComponents();
    // Each is freed once: B is not in the log a second time.
    EXPECT_EQ(log, (std::vector<std::string>{"B", "C", "A"}));
    EXPECT_EQ(owner.ComponentCount(), 0);
}

TEST(Component, OwnerIsToldOfInsertAndRemoveAndOwnershipMoves) {
    TWatcher first(nullptr), second(nullptr);
    auto* c = new TComponent(&first);
    ASSERT_EQ(first.Told.size(), 1u);
    EXPECT_EQ(first.Told[0], std::make_pair(c, opInsert));
    EXPECT_EQ(c->Owner(), &first);

    second.InsertComponent(c);
    EXPECT_EQ(c->Owner(), &second);
    EXPECT_EQ(first.ComponentCount(), 0);
    EXPECT_EQ(first.Told.back(), std::make_pair(c, opRemove));
    EXPECT_EQ(second.Told.back(), std::make_pair(c, opInsert));

    second.RemoveComponent(c);
    EXPECT_EQ(c->Owner(), nullptr);
    delete c;  // nobody owns it any more
    EXPECT_EQ(second.ComponentCount(), 0);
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
